#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Carts drive across the enemy army in parallel lanes, 800 at 400 a second, striking what they pass; the first
// to arrive ends the skill, and the carts all arrive in the same frame.
class Magic567 : public MagicItemBase
{
public:
    // A cart: where it drives (it drives without its effect too).
    struct Cart
    {
        engine::Vector3 pos;
        engine::Ref<engine::GameObject> object;
    };

    void OnMoveToGeneralFinish() override;

    // 1 while the carts drive.
    int m_state = 0;
    engine::Vector3 m_armyCenterPoint;
    std::vector<Cart> m_listObjects;
    int m_num[2] = {2, 4};
    float m_xOffset = 400;
    float m_yOffset[4] = {50, -50, 100, -100};
    float m_speed = 400;
    std::string m_sequeue = "14001";

protected:
    void Update() override;

private:
    void CreateCar();
};
