/*
 * Plays out a man's fall once, on entry. A soldier gets a tween sequence that bounces and slides
 * his object, whose completion calls SoldierDisappear to fade the sprite and destroy the object. A
 * general's fall is handed to general_conduct.
 */
#include "battle/StatesDie.h"

#include "battle/GeneralConduct.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

namespace {

// Equals the sum of the bounce steps in SoldierDeath, 0.4 + 0.7 + 4 x 0.1, so the slide ends with
// the last bounce; change them together.
constexpr float kBounceSeconds = 1.5f;
constexpr float kBackward = 80;
constexpr float kFadeSeconds = 1;
// Counted from the start of the fade, so the object outlives the one-second fade by 0.1 s.
constexpr float kGoneAfterFade = 1.1f;

} // namespace

StatesDie::StatesDie(Entity* entity)
    : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)), soldier(dynamic_cast<SoldierControl*>(entity))
{}

void StatesDie::OnEnter()
{
    manEntity->PlayAnimationDeath();
    if (soldier != nullptr) {
        SoldierDeath();
    } else {
        GeneralDeath();
    }
}

void StatesDie::SoldierDeath()
{
    engine::GameObject* go = soldier->GetEntityObject();
    if (go == nullptr) {
        return;
    }
    engine::Transform* t = go->GetTransform();
    engine::Vector3 pos = t->GetLocalPosition();
    // The fall starts at height 30, so the first step rises only from 30 to 50.
    pos.y = 30;
    t->SetLocalPosition(pos);
    // Thrown up, down, and two small bounces, while sliding back the way he faces away from.
    struct Bounce
    {
        float to;
        float seconds;
        engine::Ease ease;
    };
    const Bounce bounces[] = {
        {50, 0.4f, engine::Ease::OutQuad}, {0, 0.7f, engine::Ease::InQuad},  {10, 0.1f, engine::Ease::OutQuad},
        {0, 0.1f, engine::Ease::InQuad},   {5, 0.1f, engine::Ease::OutQuad}, {0, 0.1f, engine::Ease::InQuad},
    };
    engine::Ref<engine::Sequence> sequence = engine::Sequence::Create();
    for (const Bounce& b : bounces) {
        sequence->Append(engine::TweenLocalMoveY(t, b.to, b.seconds)->SetEase(b.ease));
    }
    // Men of the Left side have a negative x scale (SCALE_LEFT), so they slide toward negative x,
    // their own side; the others slide the opposite way.
    const float backward = t->GetLocalScale().x < 0 ? -kBackward : kBackward;
    // Inserted at time 0, the slide runs beside the appended bounces instead of after them.
    sequence->Insert(0, engine::TweenLocalMoveX(t, pos.x + backward, kBounceSeconds)->SetEase(engine::Ease::InQuad));
    engine::Ref<engine::GameObject> object = go;
    sequence->SetTarget(go).OnComplete([this, object]() {
        // The object is tested before this state is touched, as it may have been destroyed while
        // the sequence ran.
        if (object) {
            SoldierDisappear();
        }
    });
}

void StatesDie::SoldierDisappear()
{
    engine::GameObject* go = soldier->GetEntityObject();
    if (go == nullptr) {
        return;
    }
    if (engine::SpriteRenderer* sprite = soldier->GetSprite()) {
        engine::TweenColor(sprite, &engine::SpriteRenderer::GetColor, &engine::SpriteRenderer::SetColor,
                           engine::Color(1, 1, 1, 0), kFadeSeconds);
    }
    engine::Object::Destroy(go, kGoneAfterFade);
}

void StatesDie::GeneralDeath()
{
    if (auto* general = dynamic_cast<GeneralControl*>(manEntity)) {
        general_conduct::GeneralDeath(*general);
    }
}
