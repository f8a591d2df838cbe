/*
 * Scatters tubs around the enemy centre and ends the skill when they have burst.
 * OnMoveToGeneralFinish sets m_currentNum to the number of tubs and starts them; each TubControl
 * then waits on its own timer and reports its burst through a callback, which counts down. A tub
 * carries its own position, side and skill record, so the blast reads nothing from the skill
 * object.
 */
#include "skills/Magic505.h"

#include "data/DataMagic.h"
#include "engine/core/GameObject.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "framework/UtilityText.h"
#include "skills/MagicScriptKit.h"

#include <memory>

using Kit = MagicScriptKit;

class Magic505::TubControl
{
public:
    // The burst comes in real time; it does nothing once the tub's effect has gone with the battle's field.
    static void Start(engine::Vector3 pos, int side, std::shared_ptr<DataMagic> magicInfo, Callback<> bombCallback)
    {
        // The timer's closure holds this shared pointer and so keeps the tub alive after Start
        // returns.
        auto tub = std::make_shared<TubControl>();
        tub->m_pos = pos;
        tub->m_side = side;
        tub->m_magicInfo = std::move(magicInfo);
        tub->m_bombCallback = std::move(bombCallback);
        AnimationComponent* effect = Kit::Effect(tub->m_tubSequeue, pos, true);
        tub->m_tubObject = effect != nullptr ? effect->GetGameObject() : nullptr;
        // Tells an effect that could not be made from one destroyed later: the first tub still
        // bursts and is counted, the second does not.
        tub->m_tubMissing = effect == nullptr;
        TimerManager::Instance()->WaitForSeconds(Kit::RandomFloat(0.8f, 1.5f), [tub] {
            if (tub->m_tubObject || tub->m_tubMissing) {
                tub->Bomb();
            }
        });
    }

    std::string m_tubSequeue = "44001";
    std::string m_bombSequeue = "44003";
    int m_breakSequeueStart = 44005;
    int m_breakSequeueEnd = 44011;
    int m_hitRegion = 150;
    int m_side = 0;
    engine::Vector3 m_pos;
    std::shared_ptr<DataMagic> m_magicInfo;
    Callback<> m_bombCallback;
    engine::Ref<engine::GameObject> m_tubObject;

private:
    void Bomb()
    {
        if (m_bombCallback) {
            m_bombCallback();
        }
        // Without a record the blast still takes place, with damage 0.
        const int damage = m_magicInfo ? UtilityText::GetDataInt(m_magicInfo->ATTACK) : 0;
        Kit::HitRegion(m_side, damage, m_pos, m_hitRegion, true);
        if (m_tubObject) {
            engine::Object::Destroy(m_tubObject.Get());
        }
        // 44005 to 44011 gives seven splinters, sent up to 50 units away in x and in y at
        // unchanged z.
        for (int seq = m_breakSequeueStart; seq <= m_breakSequeueEnd; ++seq) {
            AnimationComponent* piece = Kit::Effect(std::to_string(seq), m_pos, false);
            Kit::SetScale(piece, Kit::RandomFloat(0.3f, 0.5f));
            const engine::Vector3 dest{m_pos.x + static_cast<float>(Kit::RandomInt(-50, 50)),
                                       m_pos.y + static_cast<float>(Kit::RandomInt(-50, 50)), m_pos.z};
            Kit::MoveThenDestroy(piece != nullptr ? piece->GetGameObject() : nullptr, dest);
        }
        for (int i = 0; i < 5; ++i) {
            const engine::Vector3 at{m_pos.x + static_cast<float>(Kit::RandomInt(-50, 50)),
                                     m_pos.y + static_cast<float>(Kit::RandomInt(-50, 50)), m_pos.z};
            Kit::SetScale(Kit::EffectOnce(m_bombSequeue, at), Kit::RandomFloat(0.3f, 0.5f));
        }
    }

    bool m_tubMissing = false;
};

void Magic505::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraAt(m_armyCenterPoint.x);
        const int n = AtLevel(m_num);
        const int r = AtLevel(m_region);
        m_currentNum = n;
        for (int i = 0; i < n; ++i) {
            TubControl::Start(Kit::Scatter(m_armyCenterPoint, r, r), Side(), MagicInfo(),
                              Kit::Guarded(this, [this] { OnTubBomb(); }));
        }
    });
}

void Magic505::OnTubBomb()
{
    // With two tubs the count goes 2, 1, 0, so the equality holds just once, at the last burst,
    // and the end is scheduled a single time.
    if (--m_currentNum == 0) {
        Kit::After(this, 0.5f, [this] { UnInitialize(); });
    }
}
