/*
 * Plays a two-part sword spell in which callbacks, not a frame update, carry control from step to
 * step. CreateSwordUp puts a ring of swords around the caster, and each one turns, pauses, rises
 * and reports back through OnRemoveSwordUp. When that list is done, the centre is taken, the
 * camera moves and a routine launches the falling swords. These strike on landing, fade and report
 * through OnRemoveSwordDown, which ends the skill. The two lists own the swords, while timers and
 * animations reach them through guarded callbacks.
 */
#include "skills/Magic561.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "framework/UtilityScene.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;


class Magic561::SwordUpControl : public std::enable_shared_from_this<SwordUpControl>
{
public:
    SwordUpControl(Callback<SwordUpControl*> onRemoveSwordUp) : m_onRemoveSwordUp(std::move(onRemoveSwordUp)) {}

    // The sword must already belong to a shared_ptr, since shared_from_this throws without an
    // owner. That is why this work isn't in the constructor.
    void Start(engine::Vector3 pos)
    {
        AnimationComponent* animation = Kit::Effect(m_sequeue, pos, false);
        m_object = Kit::ObjectOf(animation);
        // Without an animation no finish event would come, so the sword goes straight to the pause
        // and still reports its removal; otherwise the skill would wait for it.
        if (animation == nullptr) {
            OnFinish();
            return;
        }
        std::weak_ptr<SwordUpControl> weak = weak_from_this();
        // The animation holds a weak pointer, so it doesn't keep the sword alive after the list
        // has let go of it.
        animation->SetOnEvent([weak](const std::string&) {
            if (auto sword = weak.lock()) {
                sword->OnChange();
            }
        });
        animation->SetOnFinish(Kit::WhileAlive(shared_from_this(), [](SwordUpControl& sword) { sword.OnFinish(); }));
    }

    engine::Ref<engine::GameObject> m_object;
    Callback<SwordUpControl*> m_onRemoveSwordUp;
    std::string m_sequeue = "25003";
    int m_changeIndex = 0;
    engine::Vector3 m_scale[3] = {{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}};

private:
    void OnChange()
    {
        // A frame script with more turns than the sword has scales turns it no further.
        if (m_changeIndex >= static_cast<int>(std::size(m_scale)) || !m_object) {
            return;
        }
        // The table gives just the mirroring and 0.4 gives the size: the second event sets {-0.4,
        // -0.4, 0.4}.
        m_object->GetTransform()->SetLocalScale(m_scale[m_changeIndex] * 0.4f);
        ++m_changeIndex;
    }

    void OnFinish()
    {
        if (m_object) {
            if (auto* animation = m_object->GetComponent<AnimationComponent>()) {
                animation->SetAnimationIndex(0);
            }
        }
        TimerManager::Instance()->WaitForSeconds(0.5f, Kit::WhileAlive(shared_from_this(), [](SwordUpControl& s) { s.OnUp(); }));
    }

    void OnUp()
    {
        engine::GameObject* go = m_object.Get();
        // If the object has gone, the zero vector stands in, so there is still a target to
        // compute.
        const engine::Vector3 at = go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
        Kit::MoveThenDestroy(go, {at.x, 200, at.z}, Kit::WhileAlive(shared_from_this(), [](SwordUpControl& sword) {
                                 if (sword.m_onRemoveSwordUp) {
                                     sword.m_onRemoveSwordUp(&sword);
                                 }
                             }));
    }
};

class Magic561::SwordDownControl : public std::enable_shared_from_this<SwordDownControl>
{
public:
    SwordDownControl(int side, int attack, Callback<SwordDownControl*> removeSwordDown)
        : m_side(side), m_attack(attack), m_removeSwordDown(std::move(removeSwordDown))
    {
    }

    void Start(engine::Vector3 pos)
    {
        AnimationComponent* animation = Kit::Effect(m_sequeue, pos, false);
        Kit::SetScale(animation, Kit::RandomFloat(0.3f, 0.6f));
        m_object = Kit::ObjectOf(animation);
        // The target keeps the start's x and z, so the sword drops straight down. The starting
        // point travels in the callback and OnDownOver works out the landing place from it.
        Kit::MoveThen(m_object.Get(), {pos.x, 0, pos.z},
                      Kit::WhileAlive(shared_from_this(), [pos](SwordDownControl& sword) { sword.OnDownOver(pos); }));
    }

    int m_side = 0;
    int m_attack = 0;
    Callback<SwordDownControl*> m_removeSwordDown;
    engine::Ref<engine::GameObject> m_object;
    std::string m_swordParticalName = "Prefabs/Magic/MagicSwordPartical";
    std::string m_sequeue = "25006";

private:
    void OnDownOver(engine::Vector3 pos)
    {
        const engine::Vector3 p{pos.x, 0, pos.z};
        if (engine::GameObject* root = Kit::ManRoot()) {
            if (engine::GameObject* burst = UtilityScene::AddChild(root, m_swordParticalName)) {
                burst->GetTransform()->SetLocalEulerAngles({90, 0, 0});
                burst->GetTransform()->SetLocalPosition(p);
                // The burst is not kept in any field; this delayed destroy removes it after a
                // second.
                engine::Object::Destroy(burst, 1.0f);
            }
        }
        // The sword stays in the owner's list until the fade ends, while the hit below is dealt at
        // the moment of landing.
        Kit::FadeOutThenDestroy(m_object.Get(), 0.5f, Kit::WhileAlive(shared_from_this(), [](SwordDownControl& sword) {
                                    if (sword.m_removeSwordDown) {
                                        sword.m_removeSwordDown(&sword);
                                    }
                                }));
        Kit::HitRegion(m_side, m_attack, p, 150, false);
    }
};

Magic561::Magic561() = default;
Magic561::~Magic561() = default;

void Magic561::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { CreateSwordUp(); });
}

void Magic561::CreateSwordUp()
{
    const int n = AtLevel(m_num);
    const engine::Vector3 g = Kit::PositionOf(GeneralControl());
    for (int i = 0; i < n; ++i) {
        // The half step keeps swords off the zero angle: four swords stand at 45, 135, 225 and 315
        // degrees.
        const float degrees = (static_cast<float>(i) + 0.5f) * 360.0f / static_cast<float>(n);
        engine::Vector3 point = Kit::CirclePoint(g, m_radius, degrees);
        point.y = g.y + 30;
        // The callback captures an engine reference and tests it, so a sword that finishes after
        // the skill is gone or marked for destruction reports to nobody.
        auto sword = std::make_shared<SwordUpControl>(
            [owner = engine::Ref<Magic561>(this)](SwordUpControl* up) {
                if (owner && !owner->IsDestroyRequested()) {
                    owner->OnRemoveSwordUp(up);
                }
            });
        // Listed before Start, so that the list already owns the sword if a callback comes early.
        m_listSwordUp.push_back(sword);
        sword->Start(point);
    }
}

void Magic561::OnRemoveSwordUp(SwordUpControl* swordUp)
{
    // The pointer serves to find the entry to remove. A true result starts the second part, so
    // that happens after the ring is used up and not once for each sword.
    if (Kit::RemoveFrom(m_listSwordUp, swordUp)) {
        MoveToArmyCenter();
    }
}

void Magic561::MoveToArmyCenter()
{
    // Read after the swords have risen, so the fall aims at where the enemy stands by then and not
    // where it stood at the cast.
    m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
    Kit::CameraTo({m_armyCenterPoint.x, 0, -100}, Kit::Guarded(this, [this] { StartRoutine(CreateSwordDownEnum()); }));
}

engine::Routine Magic561::CreateSwordDownEnum()
{
    const int n = AtLevel(m_num);
    // The centre is copied once, so all the swords of this routine scatter around the same point
    // across its waits.
    const engine::Vector3 c = m_armyCenterPoint;
    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<float>(Kit::RandomInt(-150, 150));
        const auto b = static_cast<float>(Kit::RandomInt(-80, 80));
        auto sword = std::make_shared<SwordDownControl>(
            Side(), MagicAttack(), [owner = engine::Ref<Magic561>(this)](SwordDownControl* down) {
                if (owner && !owner->IsDestroyRequested()) {
                    owner->OnRemoveSwordDown(down);
                }
            });
        m_listSwordDown.push_back(sword);
        // With the centre at x 100, z 20 and offsets -150 and 80, the sword starts at {-50, 200,
        // 100} and lands at {-50, 0, 100}.
        sword->Start({c.x + a, 200, c.z + b});
        co_await engine::WaitForSeconds(0.1);
    }
}

void Magic561::OnRemoveSwordDown(SwordDownControl* swordDown)
{
    // A sword remains listed through its 0.5 second fade, longer than the 0.1 second between
    // launches, so at ordinary frame rates the list doesn't run empty while swords are still due.
    if (Kit::RemoveFrom(m_listSwordDown, swordDown)) {
        UnInitialize();
    }
}
