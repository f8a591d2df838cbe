#include "skills/MagicScriptKit.h"

#include "battle/GeneralControl.h"
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "framework/UtilityAnimation.h"
#include "framework/UtilityGeometry.h"
#include "framework/UtilityTweens.h"
#include "skills/MagicControl.h"

namespace {

// The completion, or nothing, for steps that end at once.
void Run(const Callback<>& then)
{
    if (then) {
        then();
    }
}

} // namespace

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
    if (animation == nullptr) {
        Run(then);
        return nullptr;
    }
    DestroyOnFinish(animation, std::move(then));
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

void MagicScriptKit::FadeIn(engine::GameObject* go, float time, Callback<> then)
{
    if (go == nullptr || go->GetComponent<engine::SpriteRenderer>() == nullptr) {
        Run(then);
        return;
    }
    UtilityTweens::SetSpriteFadeInCS(go, time, std::move(then));
}

void MagicScriptKit::MoveThen(engine::GameObject* go, engine::Vector3 dest, float time, Callback<> then)
{
    if (go == nullptr) {
        Run(then);
        return;
    }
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
    TimerManager::Instance()->WaitForSeconds(seconds, Guarded(owner, std::move(action)));
}

void MagicScriptKit::CameraTo(float x, Callback<> then)
{
    CameraMoveTo({x, 0, kCameraZ}, std::move(then));
}

void MagicScriptKit::CameraAt(float x)
{
    if (watch.camera) {
        watch.camera({x, 0, kCameraZ}, true);
    }
    WarControl::Instance().SetCameraMoveTo({x, 0, kCameraZ});
}

void MagicScriptKit::CameraMoveTo(engine::Vector3 point, Callback<> then)
{
    if (watch.camera) {
        watch.camera(point, true);
    }
    WarControl::Instance().SetCameraMoveToCS(point, std::move(then));
}

void MagicScriptKit::CameraJump(engine::Vector3 point)
{
    if (watch.camera) {
        watch.camera(point, false);
    }
    WarControl::Instance().SetCameraPosition(point);
}

bool MagicScriptKit::HitGeneral(const std::shared_ptr<HumanEntity>& general, int damage, bool isFire)
{
    auto* target = dynamic_cast<GeneralControl*>(general.get());
    const bool landed = target != nullptr && target->OnDamage(damage, -1, isFire);
    if (watch.generalHit && general != nullptr) {
        watch.generalHit(*general, damage, isFire, landed);
    }
    return landed;
}

void MagicScriptKit::ClearSkillHits(const std::shared_ptr<HumanEntity>& enemyGeneral)
{
    const WarControl& war = WarControl::Instance();
    for (const WarControl::ManPtr& man : {enemyGeneral, war.m_aideLeft, war.m_aideRight}) {
        if (auto* general = dynamic_cast<GeneralControl*>(man.get())) {
            general->m_isHitByMagic = false;
        }
    }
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
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3::zero();
}

void MagicScriptKit::Mirror(engine::GameObject* go, int side)
{
    if (go == nullptr || side != 1) {
        return;
    }
    engine::Transform* t = go->GetTransform();
    engine::Vector3 scale = t->GetLocalScale();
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

bool MagicScriptKit::HitRegion(int side, int damage, engine::Vector3 point, int region, bool isFire)
{
    // A script's frame can still run in the frame its duel ends; the field being torn down is struck no more.
    const engine::Ref<WarSceneView>& scene = WarControl::Instance().m_warScene;
    if (!scene || scene->IsDestroyRequested() || scene->GetGameObject()->IsDestroyRequested()) {
        return false;
    }
    return WarControl::Instance().OnMagicHitChecking(side, damage, point, region, isFire);
}

engine::Vector3 MagicScriptKit::EnemyCentre(int enemySide)
{
    return WarControl::Instance().GetArmyCentrePoint(enemySide);
}
