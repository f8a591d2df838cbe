#pragma once

#include "engine/core/GameObject.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Burning arrows shot from the caster one after another, homing on the enemy general and striking whoever they
// reach; from the fourth arrow on the camera follows them toward him (not when the skill joins another's cast).
class Magic546 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    int m_num[3] = {5, 8, 11};
    std::string m_arrowSequeue = "29001";
    std::string m_fireSequeue = "29002";
    float m_speed = 400;
    std::vector<engine::Ref<engine::GameObject>> m_listArrow;
    // 0 before the fourth arrow, 1 from it on, 2 once all arrows are out.
    int m_state = 0;

protected:
    void Update() override;

private:
    engine::Routine Arrows();
    void Shoot();
};
