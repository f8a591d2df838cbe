#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Pairs of a fire and a stone circling the caster on a radius that pulses between 50 and 150, burning what they
// touch, for three seconds; the ring follows the caster.
class Magic549 : public MagicItemBase
{
public:
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // centre + (cos(angle), 0, sin(angle)) x radius, the angle in radians.
    static engine::Vector3 GetPoint(float radius, float angle, engine::Vector3 centre);

    int m_num[2] = {4, 8};
    std::string m_fireSequeue = "31001";
    std::string m_storeSequeue = "31002";
    float m_radius = 100;
    float m_radiusStep = 100;
    bool m_isAdd = false;
    float m_angleStep = 14.323944f;
    std::vector<engine::Ref<engine::GameObject>> m_listFire;
    std::vector<engine::Ref<engine::GameObject>> m_listStone;
    std::vector<float> m_listAngle;
    // 1 once the ring exists.
    int m_state = 0;

protected:
    void Update() override;

private:
    void CreateFires();
};
