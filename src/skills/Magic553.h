#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Waves of swords of sixteen kinds appearing in the enemy army; each shows itself for a second, then flies outward
// along its kind's direction for a second, striking what it passes. The skill ends when the last sword has faded.
class Magic553 : public MagicItemBase
{
public:
    // One sword: it fades in, pauses, then flies while it fades out, and reports its removal to the script.
    class SwordControl;

    Magic553();
    ~Magic553() override;

    void OnMoveToGeneralFinish() override;
    // The sword is gone: out of the list, and the skill ends with the last one.
    void RemoveControl(SwordControl* sword);

    int m_nums[2] = {6, 10};
    int m_times[2] = {1, 3};
    int m_swordTypeNum = 16;
    engine::Vector3 m_speeds[16] = {{0, 0, 200},     {100, 0, 100},  {140, 0, 60},   {170, 0, 30},
                                    {200, 0, 0},     {170, 0, -30},  {140, 0, -60},  {100, 0, -100},
                                    {0, 0, -200},    {-100, 0, -100}, {-140, 0, -60}, {-170, 0, -30},
                                    {-200, 0, 0},    {-170, 0, 30},  {-140, 0, 60},  {-100, 0, 100}};
    engine::Vector3 m_armyCenterPoint;
    std::vector<std::shared_ptr<SwordControl>> m_listSword;
    // 1 from the camera's arrival.
    int m_state = 0;

protected:
    void Update() override;

private:
    engine::Routine CreateSwords();
};
