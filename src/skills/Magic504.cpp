/*
 * Sends up water spouts around the enemy centre and strikes the men there. After a delay the
 * centre is fixed and Spouts runs as a routine, starting a spout and striking at the same point in
 * each round. A WaterControl then plays its animations by itself, chained through finish
 * callbacks, and holds no link to the skill.
 */
#include "skills/Magic504.h"

#include "engine/core/GameObject.h"
#include "framework/AnimationComponent.h"
#include "framework/SoundController.h"
#include "skills/MagicScriptKit.h"

#include <memory>

using Kit = MagicScriptKit;

// Kept alive by the finish callback that holds self: one animation's end starts the next, and once
// the last is shown no callback refers to the object any more, so it goes.
class Magic504::WaterControl : public std::enable_shared_from_this<WaterControl>
{
public:
    static void Start(engine::Vector3 point)
    {
        auto water = std::make_shared<WaterControl>();
        AnimationComponent* bubble = Kit::Effect(std::to_string(water->m_paoSeq), point, true);
        // Without a bubble there is no water and no sound, but the strike in Spouts happens all
        // the same.
        if (bubble == nullptr) {
            return;
        }
        water->m_paopao = bubble;
        water->m_currentSeqIndex = water->m_waterSeqStart;
        water->PlayNext();
        SoundController::Instance().PlaySound("M026SND01");
    }

    int m_currentSeqIndex = 0;
    int m_waterSeqStart = 36004;
    int m_warSeqEnd = 36011;
    int m_paoSeq = 36012;
    engine::Ref<AnimationComponent> m_paopao;
    engine::Ref<AnimationComponent> m_animObj;

private:
    void PlayNext()
    {
        if (!m_paopao) {
            return;
        }
        // The numbers run from 36004 to 36011, so eight animations play and the eighth takes the
        // fade branch.
        const bool last = m_currentSeqIndex >= m_warSeqEnd;
        AnimationComponent* water =
            Kit::EffectUnder(m_paopao->GetGameObject(), std::to_string(m_currentSeqIndex), last);
        m_animObj = water;
        if (water != nullptr) {
            water->GetTransform()->SetLocalScale({1, 2, 1});
        }
        if (last) {
            // The last water loops while it fades; the bubble goes with it.
            engine::Ref<engine::GameObject> bubble = m_paopao->GetGameObject();
            Kit::FadeOutThenDestroy(water != nullptr ? water->GetGameObject() : nullptr, 0.5f, [bubble] {
                if (bubble) {
                    engine::Object::Destroy(bubble.Get());
                }
            });
            return;
        }
        auto self = shared_from_this();
        Kit::DestroyOnFinish(water, [self] {
            ++self->m_currentSeqIndex;
            self->PlayNext();
        });
    }
};

void Magic504::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
}

void Magic504::UnInitialize()
{
    MagicItemBase::UnInitialize();
}

void Magic504::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.5f, [this] {
        m_soldierPos = Kit::EnemyCentre(EnemySide());
        Kit::CameraAt(m_soldierPos.x);
        StartRoutine(Spouts());
    });
}

engine::Routine Magic504::Spouts()
{
    co_await engine::WaitForSeconds(0.5);
    // With n = 8 the routine lasts about 0.5 + 8 * 0.15 + 0.5 = 2.2 s.
    const int n = AtLevel(m_effectNumMax);
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 point{m_soldierPos.x + static_cast<float>(Kit::RandomInt(-100, 100)), 0,
                                    m_soldierPos.z + static_cast<float>(Kit::RandomInt(-80, 80))};
        WaterControl::Start(point);
        Kit::HitRegion(Side(), MagicAttack(), point, m_range, false);
        co_await engine::WaitForSeconds(0.15);
    }
    co_await engine::WaitForSeconds(0.5);
    UnInitialize();
}
