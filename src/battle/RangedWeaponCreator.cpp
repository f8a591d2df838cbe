/*
 * Builds a shot from two nested objects: the outer one carries RangedWeapon and flies, the inner
 * one carries the sprite and its animation.
 */
#include "battle/RangedWeaponCreator.h"

#include "battle/RangedWeapon.h"
#include "battle/WarSceneView.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityScene.h"

RangedWeapon* RangedWeaponCreator::SetRangedWeapon(WarControl::Side side, WarControl::Side direction,
                                                   const std::string& force,
                                                   const std::shared_ptr<DataThingsThrownWeapon>& data,
                                                   engine::Vector3 pos)
{
    WarSceneView* view = WarControl::Instance().m_warScene.Get();
    engine::GameObject* root = view != nullptr ? view->m_manRoot.Get() : nullptr;
    engine::GameObject* go = engine::GameObject::Create(force + "_Arrow");
    engine::GameObject* arrow = engine::GameObject::Create("Arrow");
    // Without a scene root the shot is still made, just with no parent.
    if (root != nullptr) {
        UtilityScene::SetObjectChild(root, go);
    }
    // Attached before Init, which moves child 0 to the picture's offset and would find no child
    // otherwise.
    UtilityScene::SetObjectChild(go, arrow);
    auto* weapon = go->AddComponent<RangedWeapon>();
    weapon->Init(side, direction, force, data, pos);
    arrow->AddComponent<engine::SpriteRenderer>();
    auto* animation = arrow->AddComponent<AnimationComponent>();
    // Without data the shot still flies and hits, but no animation is started.
    if (data != nullptr) {
        animation->Play(data->Directory, data->Wait, true);
    }
    return weapon;
}
