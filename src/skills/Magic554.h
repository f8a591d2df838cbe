#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Columns of wings spiralling out from random points of the enemy army at their own rates, striking under them,
// until the common end three seconds after they appear.
class Magic554 : public MagicItemBase
{
public:
    // One column: a base and twelve wings above it on a widening spiral.
    class WingsControl;

    Magic554();
    ~Magic554() override;

    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    int m_num[3] = {1, 3, 5};
    float m_time = 3;
    engine::Vector3 m_armyCenterPoint;
    std::vector<std::unique_ptr<WingsControl>> m_listWings;
    // 1 once the wing columns exist.
    int m_state = 0;

protected:
    void Update() override;

private:
    void CreateWings();
};
