#include "battle/RangedWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

void RangedWeapon::Init(WarControl::Side s, WarControl::Side direction, const std::string& f,
                        std::shared_ptr<DataThingsThrownWeapon> d, engine::Vector3 pos)
{
    side = s;
    dir = direction;
    force = f;
    data = std::move(d);
    engine::Transform* t = GetTransform();
    t->SetLocalPosition(pos);
    if (t->GetChildCount() > 0) {
        t->GetChild(0)->SetLocalPosition(offset);
    }
    if (direction == WarControl::Side::Left) {
        speed = -speed;
        t->SetLocalScale(WarControl::SCALE_RIGHT());
    } else {
        t->SetLocalScale(WarControl::SCALE_LEFT());
    }
    orgPosX = t->GetLocalPosition().x;
}

void RangedWeapon::Update()
{
    engine::Transform* t = GetTransform();
    engine::Vector3 pos = t->GetLocalPosition();
    const float oldX = pos.x;
    pos.x += speed * engine::Time::deltaTime();
    if (pos.x >= 1000 || pos.x <= -1000 || std::fabs(pos.x - orgPosX) > 1000) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    t->SetLocalPosition(pos);
    WarControl& war = WarControl::Instance();
    const int row = WarControl::GetLocationPositionY(pos.z);
    const int step = speed > 0 ? 1 : -1;
    const int from = WarControl::GetLocationPositionX(oldX);
    const int to = WarControl::GetLocationPositionX(pos.x);
    // Every cell entered since the last frame, in the order of flight: at the speed-up a frame can carry the
    // shot across more than a cell, and an enemy it passed must still be met, whatever the frame rate.
    const int sideValue = static_cast<int>(side);
    for (int column = from == to ? to : from + step;; column += step) {
        if (war.GetLocationIsEnemy(sideValue, column, row)) {
            war.OnSoliderHitChecking(sideValue, force, speed > 0 ? 2 : 1, 1, column, row);
            engine::Object::Destroy(GetGameObject());
            return;
        }
        if (column == to) {
            return;
        }
    }
}
