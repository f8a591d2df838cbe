#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"
#include "skills/MagicScriptKit.h"

#include <string>
#include <vector>

// A yellow dragon and sparks over the caster, ten flames rising from him, then ten fireballs falling on the enemy
// army, each a burning blow where it lands with explosions stepping away from it.
class Magic526 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    std::string m_particalName1 = "Prefabs/Magic/YellowDragonParticle1";
    engine::Ref<engine::GameObject> m_particalGO;
    std::string m_dragionSequeue = "28001";
    engine::Ref<engine::GameObject> m_yellowDragon;
    std::string m_fireUpSequeue[3] = {"28002", "28003", "28004"};
    std::vector<engine::Ref<engine::GameObject>> m_listFireUp;
    std::string m_fireDownSequeue = "28005";
    MagicScriptKit::ObjectQueue m_listFireDown = MagicScriptKit::NewQueue();
    std::string m_explodeSequeue = "28011";
    MagicScriptKit::ObjectQueue m_listFireExplode = MagicScriptKit::NewQueue();
    std::string m_magicDir = "/MAGIC/018";
    std::string m_explodeSequeue2 =
        "#4, m018E074-5, m018E074-4, m018E074-3, m018E074-2, m018E074-2, @%OM_REMOVE, SCROVER";
    MagicScriptKit::ObjectQueue m_listFireExplode2 = MagicScriptKit::NewQueue();
    engine::Vector3 m_armyCenterPoint;

protected:
    void Update() override {}

private:
    void CreatePartical();
    void ShowDragon();
    void HideDragon();
    engine::Routine CreateFireUp();
    void MoveCameraToArmyCenter();
    engine::Routine CreateFireDown();
    void OnFireDown();
    void CreateExplode(engine::Vector3 point);
    engine::Routine CreateExplode1(engine::Vector3 point);
    void CreateExplode2(engine::Vector3 point);
};
