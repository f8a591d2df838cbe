/*
 * Sends a group of oxen across the enemy army and hits the ground under each on every step. After
 * the arrival hook's delay, CreateCows fixes one centre for the whole group, builds the oxen and
 * sets m_state, which opens the gate in Update. From then on Update drives each ox by frame time,
 * drops those that report arrival and ends the skill once none is left.
 */
#include "skills/Magic559.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

class Magic559::CowControl
{
public:
    CowControl(int side, int magicAttack, engine::Vector3 armyCenter) : m_side(side), m_magicAttack(magicAttack)
    {
        AnimationComponent* cow = Kit::AnimationOf(m_cowSequeue, nullptr, true);
        m_cowObject = Kit::ObjectOf(cow);
        const int a = Kit::RandomInt(-50, 50);
        const auto b = static_cast<float>(Kit::RandomInt(-50, 50));
        // The run is centred on x0: for side 1 with the army at x 100 and a = 20, x0 is 120, so
        // the ox starts at -280 and ends at 520. Side 2 runs the same stretch the other way. The
        // end depth also drifts by d, so paths are slightly slanted.
        const int h = m_distance / 2;
        const auto d = static_cast<float>(Kit::RandomInt(-200, 200));
        const auto x0 = armyCenter.x + static_cast<float>(a);
        const auto half = static_cast<float>(h);
        const auto distance = static_cast<float>(m_distance);
        if (side == 1) {
            m_startPoint = {x0 - half, 0, b};
            m_endPoint = {x0 - half + distance, 0, d + b};
        } else {
            m_startPoint = {x0 + half, 0, b};
            m_endPoint = {x0 + half - distance, 0, d + b};
        }
        m_pos = m_startPoint;
        Kit::Place(m_cowObject.Get(), m_startPoint);
        // A negative x scale mirrors the ox for side 1, which runs toward larger x.
        Kit::SetScale(cow, {side == 1 ? -0.4f : 0.4f, 0.4f, 0.4f});
        // The fires hang under the ox, so their places are relative to it and they need no moving
        // of their own. Each is shifted by up to 10 both ways to look less regular.
        for (const engine::Vector3& o : m_fireOffset) {
            AnimationComponent* fire = Kit::EffectUnder(m_cowObject.Get(), m_fireSequeue, true);
            const auto fx = static_cast<float>(Kit::RandomInt(-10, 10));
            const auto fy = static_cast<float>(Kit::RandomInt(-10, 10));
            Kit::Place(Kit::ObjectOf(fire), {o.x + fx, o.y + fy, -15});
        }
    }

    // One step toward the end and a burning hit there; true on arrival, when the ox and its fires are gone.
    bool Step(float dt)
    {
        m_pos = Kit::StepToward(m_pos, m_endPoint, m_speed * dt);
        Kit::Place(m_cowObject.Get(), m_pos);
        // The hit comes before the arrival test, so the last position is struck too.
        Kit::HitRegion(m_side, m_magicAttack, m_pos, 30, true);
        // Squared lengths are compared, so 1e-10 means within 0.00001 of the end.
        if ((m_pos - m_endPoint).SqrMagnitude() >= 1e-10f) {
            return false;
        }
        if (m_cowObject) {
            engine::Object::Destroy(m_cowObject.Get());
        }
        return true;
    }

    int m_side = 0;
    int m_magicAttack = 0;
    engine::Ref<engine::GameObject> m_cowObject;
    engine::Vector3 m_startPoint;
    engine::Vector3 m_endPoint;
    engine::Vector3 m_pos;
    std::string m_cowSequeue = "37001";
    std::string m_fireSequeue = "37002";
    int m_distance = 800;
    float m_speed = 200;
    engine::Vector3 m_fireOffset[2] = {{-30, 40, 0}, {30, 40, 0}};
};

Magic559::Magic559() = default;
// Defined here because the vector's unique_ptr needs the complete CowControl to delete it.
Magic559::~Magic559() = default;

void Magic559::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { CreateCows(); });
}

void Magic559::CreateCows()
{
    m_state = 1;
    const engine::Vector3 c = Kit::EnemyCentre(EnemySide());
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        m_cowControl.push_back(std::make_unique<CowControl>(Side(), MagicAttack(), c));
    }
    Kit::CameraAt({c.x, 0, -150});
}

void Magic559::Update()
{
    // Without the state check, the empty list before CreateCows would end the skill at once.
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Going from the back, an erase shifts only oxen that have already stepped this frame.
    for (size_t i = m_cowControl.size(); i-- > 0;) {
        if (m_cowControl[i]->Step(dt)) {
            m_cowControl.erase(m_cowControl.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (m_cowControl.empty()) {
        UnInitialize();
    }
}
