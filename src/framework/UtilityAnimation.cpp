/*
 * Creates or reuses objects carrying an AnimationComponent and starts a script on them. The battle
 * variant looks up an effect by name, takes its directory and wait script, and passes them to the
 * template variant with the battle's root of men as parent. The functions that create an object
 * return the component, through which the caller can reach and later remove it.
 */
#include "framework/UtilityAnimation.h"

#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityScene.h"
#include "skills/MagicControl.h"

namespace {

// The object under which the running battle places its men; none while no battle scene exists.
engine::GameObject* BattleManRoot()
{
    // The scene reference is tested before use, so outside a battle the callers get null instead
    // of reading through an empty reference.
    const engine::Ref<WarSceneView>& scene = WarControl::Instance().m_warScene;
    return scene ? scene->m_manRoot.Get() : nullptr;
}

} // namespace

AnimationComponent* UtilityAnimation::AddAnimationObject(engine::GameObject* parent, const std::string& directory,
                                                         const std::string& animString, bool isLoop)
{
    engine::GameObject* go = engine::GameObject::Create("New Game Object");
    UtilityScene::SetObjectChild(parent, go);
    auto* animation = go->AddComponent<AnimationComponent>();
    animation->Play(directory, animString, isLoop);
    return animation;
}

AnimationComponent* UtilityAnimation::AddMagicAnimationObject(engine::GameObject* parent, const std::string& directory,
                                                              const std::string& animString, bool isLoop)
{
    engine::GameObject* go = UtilityScene::AddChild(parent, std::string_view(kMagicAnimationPath));
    // Without an instance there is nothing to carry the component, so the null goes on to the
    // caller.
    if (go == nullptr) {
        return nullptr;
    }
    auto* animation = go->AddComponent<AnimationComponent>();
    animation->Play(directory, animString, isLoop);
    return animation;
}

AnimationComponent* UtilityAnimation::AddMagicAnimationObject(const std::string& sequeue, engine::Vector3 position,
                                                              bool isLoop)
{
    auto info = MagicControl::Instance().GetThingsMagicInfo(sequeue);
    engine::GameObject* root = BattleManRoot();
    // Both lookups are checked before anything is created, so a failed call leaves no stray object
    // behind.
    if (info == nullptr || root == nullptr) {
        return nullptr;
    }
    AnimationComponent* animation = AddMagicAnimationObject(root, info->Directory, info->Wait, isLoop);
    if (animation != nullptr) {
        engine::Transform* t = animation->GetTransform();
        // The position is relative to the root of men, not to the world, and the scale replaces
        // whatever the template had.
        t->SetLocalPosition(position);
        t->SetLocalScale({0.4f, 0.4f, 0.4f});
    }
    return animation;
}

void UtilityAnimation::PlayAnimation(engine::GameObject* go, const std::string& directory,
                                     const std::string& animString, bool isLoop)
{
    if (go == nullptr) {
        return;
    }
    // Reusing the component lets repeated calls on one object switch its script without stacking a
    // second player on it.
    go->GetOrAddComponent<AnimationComponent>()->Play(directory, animString, isLoop);
}
