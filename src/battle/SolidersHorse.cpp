/*
 * Carries a loose horse from its first frame to its own destruction. Start takes the direction
 * from the sign of the x scale; Update moves the horse and, once state is 1, fades it while it
 * still runs.
 */
#include "battle/SolidersHorse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

void SolidersHorse::Start()
{
    m_sprite = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    engine::Transform* t = GetTransform();
    orgPosX = t->GetLocalPosition().x;
    engine::Vector3 scale = t->GetLocalScale();
    // Read before the flip: an x scale of -0.4 gives speed -80, and only then becomes 0.4.
    speed = scale.x < 0 ? -80.0f : 80.0f;
    scale.x = -scale.x;
    t->SetLocalScale(scale);
}

void SolidersHorse::Update()
{
    engine::Transform* t = GetTransform();
    engine::Vector3 pos = t->GetLocalPosition();
    pos.x += speed * engine::Time::deltaTime();
    t->SetLocalPosition(pos);
    if (pos.x >= 800 || pos.x <= -800 || std::fabs(pos.x - orgPosX) > 1000) {
        state = 1;
    }
    if (state != 1) {
        return;
    }
    timeTick += engine::Time::deltaTime();
    if (timeTick < 0.5f) {
        if (engine::SpriteRenderer* sprite = m_sprite.Get()) {
            // Alpha falls from 1 to 0 over the half second: 0.25 s in, it is 0.5.
            sprite->SetColor(engine::Color(1, 1, 1, 1 - 2 * timeTick));
        }
        return;
    }
    engine::Object::Destroy(GetGameObject());
}
