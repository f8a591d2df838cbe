#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Waves of five tubs in a V moving through the enemy army; a tub breaks into pieces on its first hit and leaves
// the field past z -250. The skill ends on the first frame with no tub left, even with waves still to come.
class Magic555 : public MagicItemBase
{
public:
    // One moving tub.
    class StoneControl;

    Magic555();
    ~Magic555() override;

    void Init(const std::string& magicID, int side) override;
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    float m_step = 80;
    engine::Vector3 m_pos;
    std::vector<std::unique_ptr<StoneControl>> m_listTubs;
    // 0 after Init, 1 while the tubs move, 2 at the end.
    int m_state = 0;

protected:
    void Update() override;

private:
    engine::Routine CreateTubs();
};
