/*
 * Gives skill scripts their shared steps: making and placing effects, chaining fades and moves,
 * steering the camera, drawing random values and landing damage. Steps that take a completion run
 * it at once when they are given nothing to animate, so a missing sprite does not stall a script.
 * Objects awaiting a finish are held through references or queues and tested again before they are
 * destroyed, as they may be gone by then. Both damage methods ask FieldGoing first and report
 * false once the scene is being torn down.
 */
#include "skills/MagicScriptKit.h"

#include "battle/GeneralControl.h"
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "framework/UtilityAnimation.h"
#include "framework/UtilityGeometry.h"
#include "framework/UtilityTweens.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicControl.h"

#include <string_view>

namespace {

// The completion, or nothing, for steps that end at once.
void Run(const Callback<>& then)
{
    if (then) {
        then();
    }
}

// A script's frame can still run in the frame its duel ends; the field being torn down is struck no more.
bool FieldGoing()
{
    const engine::Ref<WarSceneView>& scene = WarControl::Instance().m_warScene;
    // A missing scene counts as going too, and testing it first protects the dereferences that
    // follow.
    return !scene || scene->IsDestroyRequested() || scene->GetGameObject()->IsDestroyRequested();
}

void TellCamera(const char* kind, engine::Vector3 point)
{
    if (MagicScriptKit::cameraObserver) {
        MagicScriptKit::cameraObserver(kind, point);
    }
    // The flag is false only for "place" and true for "to" and "at". The string_view makes this a
    // comparison of text, not of pointers.
    if (MagicScriptKit::watch.camera) {
        MagicScriptKit::watch.camera(point, std::string_view(kind) != "place");
    }
}

void ClearHitByMagic(const std::shared_ptr<HumanEntity>& man)
{
    if (auto* general = dynamic_cast<GeneralControl*>(man.get())) {
        general->m_isHitByMagic = false;
    }
}

} // namespace

engine::GameObject* MagicScriptKit::TakeOldest(const ObjectQueue& queue)
{
    if (queue == nullptr || queue->empty()) {
        return nullptr;
    }
    // Copied out first, because pop_front destroys the element that front() refers to.
    engine::Ref<engine::GameObject> oldest = queue->front();
    queue->pop_front();
    return oldest.Get();
}

engine::GameObject* MagicScriptKit::ManRoot()
{
    const engine::Ref<WarSceneView>& scene = WarControl::Instance().m_warScene;
    return scene ? scene->m_manRoot.Get() : nullptr;
}

AnimationComponent* MagicScriptKit::Effect(const std::string& sequeue, engine::Vector3 point, bool isLoop)
{
    return UtilityAnimation::AddMagicAnimationObject(sequeue, point, isLoop);
}

AnimationComponent* MagicScriptKit::EffectOnce(const std::string& sequeue, engine::Vector3 point, Callback<> then)
{
    AnimationComponent* animation = Effect(sequeue, point, false);
    // The completion has already run when null comes back, so the caller must not run it again.
    if (animation == nullptr) {
        Run(then);
        return nullptr;
    }
    DestroyOnFinish(animation, std::move(then));
    return animation;
}

AnimationComponent* MagicScriptKit::EffectOf(const std::string& directory, const std::string& animString,
                                             engine::Vector3 point, bool isLoop)
{
    engine::GameObject* root = ManRoot();
    if (root == nullptr) {
        return nullptr;
    }
    AnimationComponent* animation = UtilityAnimation::AddMagicAnimationObject(root, directory, animString, isLoop);
    if (animation != nullptr) {
        // This loader takes a parent and no point, so the position and the scale are set here.
        animation->GetTransform()->SetLocalPosition(point);
        SetScale(animation, 0.4f);
    }
    return animation;
}

AnimationComponent* MagicScriptKit::EffectUnder(engine::GameObject* parent, const std::string& sequeue, bool isLoop)
{
    std::shared_ptr<DataThingsMagic> info = MagicControl::Instance().GetThingsMagicInfo(sequeue);
    if (info == nullptr || parent == nullptr) {
        return nullptr;
    }
    return UtilityAnimation::AddMagicAnimationObject(parent, info->Directory, info->Wait, isLoop);
}

AnimationComponent* MagicScriptKit::AnimationOf(const std::string& sequeue, engine::GameObject* parent, bool isLoop)
{
    std::shared_ptr<DataThingsMagic> info = MagicControl::Instance().GetThingsMagicInfo(sequeue);
    // A null parent means the man root here, whereas EffectUnder gives up on one. The root can be
    // missing as well, hence the second test.
    if (parent == nullptr) {
        parent = ManRoot();
    }
    if (info == nullptr || parent == nullptr) {
        return nullptr;
    }
    return UtilityAnimation::AddAnimationObject(parent, info->Directory, info->Wait, isLoop);
}

void MagicScriptKit::DestroyOnFinish(AnimationComponent* animation, Callback<> then)
{
    if (animation == nullptr) {
        Run(then);
        return;
    }
    // The callback holds a reference instead of the raw pointer, because a script may destroy the
    // object before its animation ends. The completion runs in either case.
    engine::Ref<engine::GameObject> go = animation->GetGameObject();
    animation->SetOnFinish([go, then = std::move(then)] {
        if (go) {
            engine::Object::Destroy(go.Get());
        }
        Run(then);
    });
}

void MagicScriptKit::FadeOutThenDestroy(engine::GameObject* go, float time, Callback<> then)
{
    // Without a sprite there is nothing to fade, so the object is destroyed at once instead of
    // being left on the field.
    if (go == nullptr || go->GetComponent<engine::SpriteRenderer>() == nullptr) {
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
        Run(then);
        return;
    }
    engine::Ref<engine::GameObject> faded = go;
    UtilityTweens::SetSpriteFadeOutCS(go, time, [faded, then = std::move(then)] {
        if (faded) {
            engine::Object::Destroy(faded.Get());
        }
        Run(then);
    });
}

void MagicScriptKit::DestroyOldestOnFinish(AnimationComponent* animation, const ObjectQueue& queue)
{
    if (animation == nullptr) {
        return;
    }
    queue->emplace_back(animation->GetGameObject());
    // Takes the front of the queue, which need not be the object that has just finished: if A was
    // queued before B and B ends first, A is destroyed now and B at the next finish. Effects
    // sharing a queue should therefore end in the order they were added.
    animation->SetOnFinish([queue] {
        if (engine::GameObject* oldest = TakeOldest(queue)) {
            engine::Object::Destroy(oldest);
        }
    });
}

// Passes an object through two queues: it waits in shown while it plays and in hiding while it
// fades, so a script can tell the two stages apart. As in DestroyOldestOnFinish, the oldest entry
// is taken at each step.
void MagicScriptKit::FinishThenFade(AnimationComponent* animation, const ObjectQueue& shown,
                                    const ObjectQueue& hiding, float time, Callback<> then)
{
    if (animation == nullptr) {
        Run(then);
        return;
    }
    shown->emplace_back(animation->GetGameObject());
    // mutable allows the completion to be moved on into the fade step, so this callback is good
    // for one finish only.
    animation->SetOnFinish([shown, hiding, time, then = std::move(then)]() mutable {
        engine::GameObject* oldest = TakeOldest(shown);
        // An empty queue means the object was already taken elsewhere; the chain ends here and the
        // completion does not run.
        if (oldest == nullptr) {
            return;
        }
        hiding->emplace_back(oldest);
        auto end = [hiding, then = std::move(then)] {
            if (engine::GameObject* faded = TakeOldest(hiding)) {
                engine::Object::Destroy(faded);
            }
            Run(then);
        };
        // No sprite means no fade, so the closing step is called directly and still destroys the
        // object and runs the completion.
        if (oldest->GetComponent<engine::SpriteRenderer>() == nullptr) {
            end();
            return;
        }
        UtilityTweens::SetSpriteFadeOutCS(oldest, time, std::move(end));
    });
}

// Leaves the object in place after the fade; the caller still has to destroy it, unlike with
// FadeOutThenDestroy.
void MagicScriptKit::FadeOut(engine::GameObject* go, float time, Callback<> then)
{
    if (go == nullptr || go->GetComponent<engine::SpriteRenderer>() == nullptr) {
        Run(then);
        return;
    }
    UtilityTweens::SetSpriteFadeOutCS(go, time, [then = std::move(then)] { Run(then); });
}

void MagicScriptKit::FadeIn(engine::GameObject* go, float time, Callback<> then)
{
    if (go == nullptr || go->GetComponent<engine::SpriteRenderer>() == nullptr) {
        Run(then);
        return;
    }
    UtilityTweens::SetSpriteFadeInCS(go, time, [then = std::move(then)] { Run(then); });
}

void MagicScriptKit::MoveThen(engine::GameObject* go, engine::Vector3 dest, Callback<> then)
{
    if (go == nullptr) {
        Run(then);
        return;
    }
    UtilityTweens::TweenMoveCS(go, dest, [then = std::move(then)] { Run(then); });
}

void MagicScriptKit::MoveThen(engine::GameObject* go, engine::Vector3 dest, float time, Callback<> then)
{
    if (go == nullptr) {
        Run(then);
        return;
    }
    // Starts from where the object stands now and lasts the given time; the overload without a
    // time leaves the duration to the tween.
    UtilityTweens::TweenMoveCS(go, time, false, go->GetTransform()->GetLocalPosition(), dest, std::move(then));
}

void MagicScriptKit::MoveThenDestroy(engine::GameObject* go, engine::Vector3 dest, Callback<> then)
{
    if (go == nullptr) {
        Run(then);
        return;
    }
    engine::Ref<engine::GameObject> moved = go;
    UtilityTweens::TweenMoveCS(go, dest, [moved, then = std::move(then)] {
        if (moved) {
            engine::Object::Destroy(moved.Get());
        }
        Run(then);
    });
}

void MagicScriptKit::ScaleThen(engine::GameObject* go, float time, engine::Vector3 from, engine::Vector3 to,
                               Callback<> then)
{
    if (go == nullptr) {
        Run(then);
        return;
    }
    UtilityTweens::TweenScaleCS(go, time, false, from, to, std::move(then));
}

void MagicScriptKit::After(engine::Component* owner, float seconds, Callback<> action)
{
    // The timer is shared and not part of the owner, so the action is tied to its owner through
    // Guarded before it is handed over.
    TimerManager::Instance()->WaitForSeconds(seconds, Guarded(owner, std::move(action)));
}

void MagicScriptKit::CameraTo(float x, Callback<> then)
{
    // Only x is chosen by the caller; y is 0 and z is the fixed kCameraZ.
    CameraTo({x, 0, kCameraZ}, std::move(then));
}

void MagicScriptKit::CameraAt(float x)
{
    CameraAt({x, 0, kCameraZ});
}

void MagicScriptKit::CameraTo(engine::Vector3 point, Callback<> then)
{
    // The observers are told before the control acts, and so before the completion can run.
    TellCamera("to", point);
    WarControl::Instance().SetCameraMoveToCS(point, std::move(then));
}

void MagicScriptKit::CameraAt(engine::Vector3 point)
{
    TellCamera("at", point);
    WarControl::Instance().SetCameraMoveTo(point);
}

void MagicScriptKit::CameraPlace(engine::Vector3 point)
{
    TellCamera("place", point);
    WarControl::Instance().SetCameraPosition(point);
}

int MagicScriptKit::RandomInt(int a, int b)
{
    return engine::Random::Range(a, b);
}

float MagicScriptKit::RandomFloat(float a, float b)
{
    return engine::Random::Range(a, b);
}

engine::Vector3 MagicScriptKit::Scatter(engine::Vector3 centre, int dx, int dz)
{
    const int a = RandomInt(-dx, dx);
    const int b = RandomInt(-dz, dz);
    // Shifts x and z by whole numbers and keeps y: centre (100, 0, 20) with draws 7 and -3 gives
    // (107, 0, 17).
    return {centre.x + static_cast<float>(a), centre.y, centre.z + static_cast<float>(b)};
}

engine::Vector3 MagicScriptKit::CirclePoint(engine::Vector3 centre, float radius, float degrees)
{
    return UtilityGeometry::GetCirclePoint(centre, radius, degrees);
}

engine::Vector3 MagicScriptKit::StepToward(engine::Vector3 from, engine::Vector3 to, float maxStep)
{
    return engine::Vector3::MoveTowards(from, to, maxStep);
}

engine::Vector3 MagicScriptKit::PositionOf(const std::shared_ptr<HumanEntity>& man)
{
    engine::GameObject* go = man != nullptr ? man->GetEntityObject() : nullptr;
    // The zero point stands for a missing man or object and looks like a real position, so a
    // caller to whom the difference matters must test the man himself.
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3::zero();
}

void MagicScriptKit::Mirror(engine::GameObject* go, int side)
{
    if (go == nullptr || side != 1) {
        return;
    }
    engine::Transform* t = go->GetTransform();
    engine::Vector3 scale = t->GetLocalScale();
    // Flips the sign and keeps the size, so 0.4 becomes -0.4 and a second call undoes the first.
    // SetScale with a positive value also undoes it, so mirroring comes after scaling.
    scale.x = -scale.x;
    t->SetLocalScale(scale);
}

void MagicScriptKit::SetScale(AnimationComponent* animation, engine::Vector3 scale)
{
    if (animation != nullptr) {
        animation->GetTransform()->SetLocalScale(scale);
    }
}

void MagicScriptKit::SetScale(AnimationComponent* animation, float scale)
{
    SetScale(animation, {scale, scale, scale});
}

engine::GameObject* MagicScriptKit::ObjectOf(AnimationComponent* animation)
{
    return animation != nullptr ? animation->GetGameObject() : nullptr;
}

void MagicScriptKit::Place(engine::GameObject* go, engine::Vector3 point)
{
    if (go != nullptr) {
        go->GetTransform()->SetLocalPosition(point);
    }
}

engine::GameObject* MagicScriptKit::RollingAnimation(const std::string& sequeue, engine::Vector3 point)
{
    AnimationComponent* animation = AnimationOf(sequeue, nullptr, true);
    if (animation == nullptr) {
        return nullptr;
    }
    // The varied speed makes copies started together drift out of step.
    animation->SetSpeed(RandomFloat(0.8f, 1.2f));
    animation->GetTransform()->SetLocalPosition(point);
    SetScale(animation, 0.4f);
    FadeIn(animation->GetGameObject(), 0.5f);
    return animation->GetGameObject();
}

void MagicScriptKit::Shatter(int first, int last, engine::Vector3 point)
{
    // Both ends are included: 11 and 13 try the names "11", "12" and "13". A missing one is
    // skipped while the others still fly, and a first above last does nothing.
    for (int seq = first; seq <= last; ++seq) {
        AnimationComponent* piece = AnimationOf(std::to_string(seq), nullptr, true);
        if (piece == nullptr) {
            continue;
        }
        piece->GetTransform()->SetLocalPosition(point);
        SetScale(piece, RandomFloat(0.3f, 0.5f));
        // One draw serves all three axes, so the pieces spread along a single diagonal: 20 moves a
        // piece by (20, 20, 20) and -20 the opposite way. The animation loops, so it is the end of
        // the move that removes the piece.
        const auto d = static_cast<float>(RandomInt(-50, 50));
        MoveThenDestroy(piece->GetGameObject(), point + engine::Vector3(d, d, d));
    }
}

bool MagicScriptKit::HitRegion(int side, int damage, engine::Vector3 point, int region, bool isFire)
{
    if (FieldGoing()) {
        return false;
    }
    return WarControl::Instance().OnMagicHitChecking(side, damage, point, region, isFire);
}

bool MagicScriptKit::HitGeneral(const std::shared_ptr<HumanEntity>& general, int damage, bool isFire)
{
    if (general == nullptr || FieldGoing()) {
        return false;
    }
    // This observer hears of the attempt before any damage is dealt; watch.generalHit below is
    // called afterwards with the outcome.
    if (generalHitObserver) {
        generalHitObserver(damage);
    }
    auto* target = dynamic_cast<GeneralControl*>(general.get());
    // A man who is not a GeneralControl takes no damage and counts as not landed, but the hit is
    // still reported.
    const bool landed = target != nullptr && target->OnDamage(damage, -1, isFire);
    if (watch.generalHit) {
        watch.generalHit(*general, damage, isFire, landed);
    }
    return landed;
}

void MagicScriptKit::ClearHitFlags(const std::shared_ptr<HumanEntity>& general)
{
    const WarControl& war = WarControl::Instance();
    // Both aides are cleared together with the given general, whichever side he is on.
    ClearHitByMagic(general);
    ClearHitByMagic(war.m_aideLeft);
    ClearHitByMagic(war.m_aideRight);
}

std::shared_ptr<GeneralInfo> MagicScriptKit::CasterRecord(int side)
{
    const WarControl& war = WarControl::Instance();
    DataManager* store = GamePublic::Instance().DataManager().get();
    // Goes by the name stored for the battle and not by the man on the field, so it does not
    // depend on his still being there. An empty name or a missing store gives null.
    const std::string& name = side == 1 ? war.m_generalNameLeft : war.m_generalNameRight;
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

engine::Vector3 MagicScriptKit::EnemyCentre(int enemySide)
{
    return WarControl::Instance().GetArmyCentrePoint(enemySide);
}
