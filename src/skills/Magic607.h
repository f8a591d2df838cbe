#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Four fireballs spiral into the enemy army's centre, a fire wall burns there for a second, then four pillars
// spiral out to radius 300, burning where they pass.
class Magic607 : public MagicItemBase
{
public:
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // 1 balls closing in, 2 fire wall, 3 pillars spiralling out.
    int m_state = 0;
    engine::Vector3 m_armyCenterPoint;
    float m_angle = 0;
    float m_angleSpeed = 180;
    float m_ballRadius = 100;
    float m_ballRadiusSpeed = 100;
    float m_effectRadius = 0;
    float m_effectRadiusSpeed = 300;
    engine::Ref<engine::GameObject> m_fireWall;
    std::vector<engine::Ref<engine::GameObject>> m_listFireball;
    std::vector<engine::Ref<engine::GameObject>> m_listZhuzi;
    std::vector<engine::Ref<engine::GameObject>> m_listEffect;
    std::string m_ballSequeue = "41001";
    std::string m_fireWallSequeue = "41005";
    std::string m_zhuziSequeue = "41008";
    std::string m_effectSequeue[2] = {"41009", "41010"};

protected:
    void Update() override;

private:
    void CreateBalls();
    void CreateFireWall();
    void CreateEffects();
    void StepBalls(float dt);
    void StepPillars(float dt);
};
