#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// Projectiles flying from the caster along the battle line at 800 a second, exploding on what they hit; the first
// to pass the enemy general by 200 ends the skill with a last hit at the general.
class Magic550 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    int m_num[3] = {1, 3, 5};
    engine::Vector3 m_offset[5] = {{-30, 0, 0}, {0, 0, -50}, {0, 0, 50}, {30, 0, -100}, {30, 0, 100}};
    float m_speed = 800;
    std::string m_magicSequeue = "11001";
    std::string m_explosionSequeue = "11002";
    // A projectile: where it flies (it flies without its effect too).
    struct Projectile
    {
        engine::Vector3 pos;
        engine::Ref<engine::GameObject> object;
    };
    std::vector<Projectile> m_listObjects;
    // Explosions still playing, oldest first; each finish takes out the oldest, also after the skill's end.
    std::shared_ptr<std::deque<engine::Ref<engine::GameObject>>> m_listExplosion =
        std::make_shared<std::deque<engine::Ref<engine::GameObject>>>();
    // 1 once the projectiles exist.
    int m_state = 0;

protected:
    void Update() override;

private:
    void CreateMagic();
    void Explode(engine::Vector3 at);
    void End();
};
