#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Waves, a second apart, of two ice strikes at random points of the enemy army, four ice pieces each; the camera
// jumps to each wave's second strike. The skill ends when the last ice piece has faded.
class Magic551 : public MagicItemBase
{
public:
    // One ice piece: it stands a second, fades and reports its removal to the script.
    class IceControl;

    Magic551();
    ~Magic551() override;

    void OnMoveToGeneralFinish() override;
    // The piece is gone: out of the list, and the skill ends with the last one.
    void OnRemoveIce(IceControl* ice);

    int m_num[3] = {1, 2, 3};
    engine::Vector3 m_offset[4] = {{-20, 0, -20}, {20, 0, 20}, {25, 0, -20}, {-25, 0, 20}};
    engine::Vector3 m_armyCenterPoint;
    // The live pieces; a piece reaches the script only while the script exists.
    std::vector<std::shared_ptr<IceControl>> m_listIces;

private:
    engine::Routine Strikes();
};
