#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Waves of tubs rolling across the enemy army toward the near edge: a tub breaks on the first frame it reaches
// anyone and leaves the field past z -250; the skill ends when no tub is left.
class Magic506 : public MagicItemBase
{
public:
    // One rolling tub.
    class TubControl;

    Magic506();
    ~Magic506() override;

    void Init(const std::string& magicID, int side) override;
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    engine::Vector3 m_pos;
    // 0 before the tubs roll, 1 while they roll, 2 after the end.
    int m_state = 0;
    std::vector<std::shared_ptr<TubControl>> m_listTubs;
    float m_step = 40;

protected:
    void Update() override;

private:
    engine::Routine Waves();
    void AddTub(engine::Vector3 pos);
};
