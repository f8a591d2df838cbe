#pragma once

#include "engine/core/GameObject.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// A fan of projectiles flies from the caster to the midpoint between the generals, converges on the enemy general
// and bursts there; only the flying projectiles strike.
class Magic592 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    // 1 while the projectiles fly, 2 once they burst.
    int m_state = 0;
    int m_num[2] = {3, 5};
    std::vector<engine::Ref<engine::GameObject>> m_listObjects;
    std::vector<engine::Ref<engine::GameObject>> m_listExplosion;
    std::string m_sequeue = "40002";
    std::string m_explosion = "40003";
    int m_speed = 400;

protected:
    void Update() override;

private:
    void CreateMagic();
    void OnStepOneOver();
    void OnStepTwoOver();
    void OnExplosionOver();
    // Where the flight of projectile 0 stands; the caster's place without one.
    engine::Vector3 LeadPosition() const;
};
