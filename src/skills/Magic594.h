#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// A circle rises from the caster, a pillar drops on the enemy army's centre, rings spread from it, then twenty
// strikes fall around it, each striking where it lands.
class Magic594 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    engine::Vector3 m_armyCenterPoint;
    engine::Ref<engine::GameObject> m_circle;
    engine::Ref<engine::GameObject> m_zhuzi;
    std::vector<engine::Ref<engine::GameObject>> m_listEffect;
    std::vector<engine::Ref<engine::GameObject>> m_listHitDown;
    std::vector<engine::Ref<engine::GameObject>> m_listHitEffect;
    std::string m_sequeue1 = "39001";
    std::string m_effectsequeue1 = "39012";
    std::string m_effectsequeue2 = "39013";
    std::string m_effectsequeue3 = "39014";
    std::string m_downSequeue1 = "39011";
    std::string m_downSequeue2 = "39002";

private:
    // A falling strike: where it lands, and its effect (none when missing; it lands all the same).
    struct Strike
    {
        engine::Vector3 point;
        engine::Ref<engine::GameObject> object;
    };

    void CreateMagic();
    void CircleUp();
    void OnUpOver();
    void OnZhuziDown();
    void CreateEffect();
    void OnHitDownOver();
    engine::Routine CreateEffectEnum();
    engine::Routine CreateHitDownEnum();
    static void DestroyFirst(std::vector<engine::Ref<engine::GameObject>>& list);

    std::vector<engine::Vector3> m_strikePoints;
};
