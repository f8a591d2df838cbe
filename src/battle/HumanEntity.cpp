/*
 * Holds what the men of a battle share: placing, state changes by name, burning and the way back
 * from short reactions. CheckLocationState derives the grid cell and goes through SetPosition,
 * which keeps the sprite's sorting order in step with the depth. A reaction hands
 * FinishAfterAnimation one of the finish methods; each compares the current state first, so a late
 * end cannot pull a man out of a newer state.
 */
#include "battle/HumanEntity.h"

#include "battle/HumanFSM.h"
#include "battle/WarControl.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityAnimation.h"
#include "skills/MagicControl.h"

#include <algorithm>

namespace {

const char* const kFireEffect = "16011";
constexpr float kFireSeconds = 1.5f;

// Negated z truncated toward zero, kept inside int for any position.
int SortingOrderOf(float z)
{
    // Clamped before the cast, because converting a float outside the range of int is undefined. A
    // z of -12.7 gives 12.
    return static_cast<int>(std::clamp(-z, -1.0e9f, 1.0e9f));
}

} // namespace

void HumanEntity::SetPosition(engine::Vector3 pos)
{
    Entity::SetPosition(pos);
    if (engine::SpriteRenderer* sprite = GetSprite()) {
        sprite->SetSortingOrder(SortingOrderOf(pos.z));
    }
}

void HumanEntity::InitStatesManager()
{
    auto machine = std::make_shared<HumanFSM>();
    SetStateManager(machine);
    // std::any keeps the exact pointer type, so the cast makes it hold an Entity* and not a
    // HumanEntity*.
    machine->Initialize(static_cast<Entity*>(this));
}

void HumanEntity::CreateEntityObject()
{
    SetEntityObject(nullptr);
}

void HumanEntity::CheckLocationState()
{
    engine::GameObject* go = GetEntityObject();
    if (go == nullptr) {
        return;
    }
    engine::Vector3 pos = go->GetTransform()->GetLocalPosition();
    // The column comes from x and the row from z, the depth. A man without an object keeps his
    // last cell.
    locationX = WarControl::GetLocationPositionX(pos.x);
    locationY = WarControl::GetLocationPositionY(pos.z);
    SetPosition(pos);
}

void HumanEntity::SetIdle()
{
    // Before InitStatesManager there is no machine and the request is dropped; SetRun and
    // SetEscape do the same.
    if (const auto& machine = GetStateManager()) {
        machine->ChangeState("StatesIdle");
    }
}

void HumanEntity::SetRun()
{
    if (const auto& machine = GetStateManager()) {
        machine->ChangeState("StatesRun");
    }
}

void HumanEntity::SetEscape()
{
    if (const auto& machine = GetStateManager()) {
        machine->ChangeState("StatesEscape");
    }
}

std::string HumanEntity::GetStateName() const
{
    const auto& machine = GetStateManager();
    return machine != nullptr && machine->CurrentState() != nullptr ? machine->CurrentState()->Name() : std::string();
}

std::string HumanEntity::GetCurrentAnimationName() const
{
    engine::GameObject* go = GetEntityObject();
    auto* animation = go != nullptr ? go->GetComponentInChildren<engine::Animation>() : nullptr;
    if (animation == nullptr) {
        return {};
    }
    // With several clips playing, the first in the order of GetClipNames wins.
    for (const std::string& name : animation->GetClipNames()) {
        if (animation->IsPlaying(name)) {
            return name;
        }
    }
    return {};
}

void HumanEntity::SetOnFire()
{
    engine::GameObject* go = GetEntityObject();
    if (GetStateName() == "StatesDie" || go == nullptr || m_fireObject) {
        return;
    }
    // When the effect is unknown or cannot be made, m_fireObject stays empty and a later hit tries
    // again.
    auto info = MagicControl::Instance().GetThingsMagicInfo(kFireEffect);
    if (info == nullptr) {
        return;
    }
    AnimationComponent* effect = UtilityAnimation::AddMagicAnimationObject(go, info->Directory, info->Wait, true);
    if (effect == nullptr) {
        return;
    }
    if (auto* sprite = effect->GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
        // One above the man's own order, so the flames draw over him: z -20 gives him 20 and them
        // 21.
        sprite->SetSortingOrder(SortingOrderOf(go->GetTransform()->GetLocalPosition().z) + 1);
    }
    m_fireObject = effect->GetGameObject();
    engine::Object::Destroy(effect->GetGameObject(), kFireSeconds);
}

void HumanEntity::ReturnFromReaction(const char* reactionState)
{
    if (GetStateName() != reactionState) {
        return;
    }
    // Flight outranks running, so a fleeing man hit on the way goes on fleeing.
    ChangeState(isEscape ? "StatesEscape" : isRunning ? "StatesRun" : "StatesIdle");
}

void HumanEntity::OnDefenseFinish()
{
    ReturnFromReaction("StatesDefense");
}

void HumanEntity::OnPainFinish()
{
    ReturnFromReaction("StatesHit");
}

void HumanEntity::OnAttackFinish()
{
    if (GetStateName() != "StatesAttack") {
        return;
    }
    ChangeState(isRunning ? "StatesRun" : "StatesIdle");
    PlayAnimationWait();
}

void HumanEntity::FinishAfterAnimation(void (HumanEntity::*onFinish)())
{
    AnimationComponent* animation = GetAnimationComponent();
    // A looping clip has no end to wait for, so it finishes at once like a missing one.
    if (animation == nullptr || !animation->isPlaying() || animation->IsLoop()) {
        (this->*onFinish)();
        return;
    }
    animation->SetOnFinish(WhileAlive<>(this, onFinish));
}
