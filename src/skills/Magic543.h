#pragma once

#include "engine/core/GameObject.h"
#include "skills/MagicItemBase.h"
#include "skills/MagicScriptKit.h"

#include <string>

// Light on the enemy general: an opening flash with a blow of a sixth of the skill's attack, ten ground strikes of
// a twelfth each under a lasting light, and a closing flash that ends the skill when it has faded.
class Magic543 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    std::string m_lightSequeue1 = "42001";
    std::string m_lightSequeue2 = "42002";
    std::string m_lightSequeue3 = "42003";
    std::string m_lightSequeue4 = "42004";
    engine::Ref<engine::GameObject> m_light1;
    engine::Ref<engine::GameObject> m_light2;
    MagicScriptKit::ObjectQueue m_light3 = MagicScriptKit::NewQueue();
    engine::Ref<engine::GameObject> m_light4;

protected:
    void Update() override {}

private:
    void MoveToGeneral();
    engine::Routine CreateLight();
    // A looping light of the sequence at the point, at scale 1.
    static engine::GameObject* Light(const std::string& sequeue, engine::Vector3 point);
};
