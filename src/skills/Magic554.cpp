/*
 * Places columns of wing effects around the enemy centre, spirals them outward each frame and
 * removes them all on one timer. Each WingsControl draws its own start angle, radius and rates,
 * and derives its base, wings and strike from one spiral point per frame. The script's m_state
 * lets Update through only from CreateWings to UnInitialize.
 */
#include "skills/Magic554.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

class Magic554::WingsControl
{
public:
    WingsControl(engine::Vector3 point, int side, int attack) : m_side(side), m_attack(attack), m_point(point)
    {
        // The angle and radius must be drawn before the first SpiralPoint call, which reads them.
        // Starting at 10 to 50 and growing by 30 to 80 a second, the radius ends between 100 and
        // 290 after 3 seconds.
        m_angle = static_cast<float>(Kit::RandomInt(0, 360));
        m_radius = static_cast<float>(Kit::RandomInt(10, 50));
        m_angleStep = static_cast<float>(Kit::RandomInt(100, 300));
        m_radiusStep = static_cast<float>(Kit::RandomInt(30, 80));
        const engine::Vector3 q = SpiralPoint();
        m_wing2Object = Kit::ObjectOf(Kit::Effect(m_wingSequeue2, {q.x, 0, q.z}, true));
        for (int k = 0; k < m_wingNum; ++k) {
            // Wings stand 8 apart, from 8 up to 96, and widen with height: scale 0.2 at the bottom
            // and 0.2 + 11 x 0.08 = 1.08 at the top.
            AnimationComponent* wing = Kit::Effect(m_wingSequeue1, {q.x, m_yOffset * static_cast<float>(k + 1), q.z}, true);
            Kit::SetScale(wing, m_wingScale + m_wingScaleStep * static_cast<float>(k));
            m_wing1Object.emplace_back(Kit::ObjectOf(wing));
        }
    }

    void Step(float dt)
    {
        m_angle += m_angleStep * dt;
        m_radius += m_radiusStep * dt;
        const engine::Vector3 q = SpiralPoint();
        Kit::Place(m_wing2Object.Get(), {q.x, 0, q.z});
        for (const engine::Ref<engine::GameObject>& wing : m_wing1Object) {
            // The jitter is added to the new spiral point, not to the wing's last place, so it
            // does not build up; only the height is read back from the wing.
            const auto ex = static_cast<float>(Kit::RandomInt(-10, 10));
            const auto ez = static_cast<float>(Kit::RandomInt(-10, 10));
            if (wing) {
                Kit::Place(wing.Get(), {q.x + ex, wing->GetTransform()->GetLocalPosition().y, q.z + ez});
            }
        }
        Kit::HitRegion(m_side, m_attack, {q.x, 0, q.z}, 30, false);
    }

    void Destroy()
    {
        for (const engine::Ref<engine::GameObject>& wing : m_wing1Object) {
            if (wing) {
                engine::Object::Destroy(wing.Get());
            }
        }
        m_wing1Object.clear();
        if (m_wing2Object) {
            engine::Object::Destroy(m_wing2Object.Get());
        }
    }

    int m_side = 0;
    int m_attack = 0;
    engine::Vector3 m_point;
    float m_angle = 0;
    float m_radius = 0;
    float m_angleStep = 0;
    float m_radiusStep = 0;
    engine::Ref<engine::GameObject> m_wing2Object;
    std::vector<engine::Ref<engine::GameObject>> m_wing1Object;
    int m_wingNum = 12;
    float m_yOffset = 8;
    engine::Vector3 m_wingScale{0.2f, 0.2f, 0.2f};
    engine::Vector3 m_wingScaleStep{0.08f, 0.08f, 0.08f};
    std::string m_wingSequeue1 = "21001";
    std::string m_wingSequeue2 = "21002";

private:
    engine::Vector3 SpiralPoint() const { return Kit::CirclePoint(m_point, m_radius, m_angle); }
};

// Defined after WingsControl because the list of unique_ptr needs the complete type to delete its
// elements.
Magic554::Magic554() = default;
Magic554::~Magic554() = default;

void Magic554::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -150}, Kit::Guarded(this, [this] { CreateWings(); }));
    });
}

void Magic554::CreateWings()
{
    m_state = 1;
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        engine::Vector3 point = Kit::Scatter(m_armyCenterPoint, 150, 150);
        point.y = 0;
        m_listWings.push_back(std::make_unique<WingsControl>(point, Side(), MagicAttack()));
    }
    Kit::After(this, m_time, [this] { UnInitialize(); });
}

void Magic554::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    for (const std::unique_ptr<WingsControl>& wings : m_listWings) {
        wings->Step(dt);
    }
}

void Magic554::UnInitialize()
{
    m_state = 0;
    for (const std::unique_ptr<WingsControl>& wings : m_listWings) {
        // Deleting a WingsControl does not remove its effects, so Destroy has to run before the
        // list is cleared.
        wings->Destroy();
    }
    m_listWings.clear();
    MagicItemBase::UnInitialize();
}
