#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

// Water spouts over the enemy army: one every 0.15 s around its centre, each striking the men around it once.
class Magic504 : public MagicItemBase
{
public:
    // One spout: a bubble with the water's animations played under it one after another; the last fades out
    // and takes the bubble with it. It lives on after the skill.
    class WaterControl;

    void Init(const std::string& magicID, int side) override;
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    int m_effectNum = 0;
    int m_effectNumMax[3] = {3, 5, 8};
    engine::Vector3 m_soldierPos;
    int m_range = 100;

protected:
    void Update() override {}

private:
    engine::Routine Spouts();
};
