#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Waves, a second apart, of two fields of spears thrusting up out of the ground inside the enemy army, each field
// striking once; the skill ends when the last spear is gone, which can come before the later waves.
class Magic562 : public MagicItemBase
{
public:
    // One spear: it rises, sinks and reports its end to the script.
    class SpearControl;

    Magic562();
    ~Magic562() override;

    void OnMoveToGeneralFinish() override;
    void DestroySpear(SpearControl* spear);

    engine::Vector3 m_armyCenterPoint;
    std::vector<std::shared_ptr<SpearControl>> m_listSpear;
    int m_num[3] = {1, 2, 3};
    int m_row = 5;
    int m_col = 7;
    float m_xStep = 10;
    float m_yStep = 10;

private:
    engine::Routine CreateSpearsEnum();
};
