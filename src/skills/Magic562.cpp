/*
 * Raises rectangular fields of spears at random places near the enemy centre. The arrival hook
 * fixes the centre and moves the camera, then a routine places two fields per wave, strikes once
 * for each and waits a second. Every spear runs its own course from rising to sinking through
 * guarded callbacks, then asks the skill to remove it. The list owns the spears, and its removal
 * result decides when the skill ends.
 */
#include "skills/Magic562.h"

#include "engine/core/GameObject.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

class Magic562::SpearControl : public std::enable_shared_from_this<SpearControl>
{
public:
    SpearControl(engine::Vector3 point, Magic562* magicControl) : m_point(point), m_magicControl(magicControl) {}

    void Start()
    {
        AnimationComponent* rise = Show(m_sequeue1);
        // The rising effect is destroyed by its own finish, so Down can point m_object at the next
        // effect without leaving the old one behind.
        Kit::DestroyOnFinish(rise, Kit::WhileAlive(shared_from_this(), [](SpearControl& spear) { spear.Down(); }));
    }

    engine::Vector3 m_point;
    engine::Ref<engine::GameObject> m_object;
    engine::Ref<Magic562> m_magicControl;
    std::string m_sequeue1 = "45001";
    std::string m_sequeue2 = "45002";

private:
    // Each call replaces m_object, which therefore refers to the latest effect and is what
    // OnDownOver destroys.
    AnimationComponent* Show(const std::string& sequeue)
    {
        AnimationComponent* animation = Kit::AnimationOf(sequeue, nullptr, false);
        Kit::Place(Kit::ObjectOf(animation), m_point);
        Kit::SetScale(animation, 0.4f);
        m_object = Kit::ObjectOf(animation);
        return animation;
    }

    void Down()
    {
        Show(m_sequeue2);
        // The second effect is cut off by a 0.3 second timer and not by the end of its animation.
        TimerManager::Instance()->WaitForSeconds(0.3f, Kit::WhileAlive(shared_from_this(), [](SpearControl& spear) { spear.OnDownOver(); }));
    }

    void OnDownOver()
    {
        if (m_object) {
            engine::Object::Destroy(m_object.Get());
        }
        if (m_magicControl && !m_magicControl->IsDestroyRequested()) {
            // This comes last because removal drops the list's ownership of the spear.
            m_magicControl->DestroySpear(this);
        }
    }
};

Magic562::Magic562() = default;
Magic562::~Magic562() = default;

void Magic562::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -150}, Kit::Guarded(this, [this] { StartRoutine(CreateSpearsEnum()); }));
    });
}

engine::Routine Magic562::CreateSpearsEnum()
{
    const int waves = AtLevel(m_num);
    const engine::Vector3 c = m_armyCenterPoint;
    for (int wave = 0; wave < waves; ++wave) {
        // Declared outside the group loop so that the camera can use the second field's centre.
        engine::Vector3 q;
        for (int group = 0; group < 2; ++group) {
            q = Kit::Scatter({c.x, 0, c.z}, 150, 80);
            for (int k = 0; k < m_row; ++k) {
                for (int l = 0; l < m_col; ++l) {
                    // The 3 and 2 are half of 7 columns and 5 rows, rounded down: x runs from q.x
                    // - 30 to q.x + 30 and z from q.z - 20 to q.z + 20. Changing m_col or m_row
                    // alone would push the field off its hit centre.
                    const engine::Vector3 point{q.x - 3 * m_xStep + static_cast<float>(l) * m_xStep, 0,
                                                q.z - 2 * m_yStep + static_cast<float>(k) * m_yStep};
                    m_listSpear.push_back(std::make_shared<SpearControl>(point, this));
                    m_listSpear.back()->Start();
                }
            }
            Kit::HitRegion(Side(), MagicAttack(), q, 150, false);
        }
        Kit::CameraPlace({q.x, 0, q.z - 50});
        co_await engine::WaitForSeconds(1.0);
    }
}

void Magic562::DestroySpear(SpearControl* spear)
{
    if (Kit::RemoveFrom(m_listSpear, spear)) {
        UnInitialize();
    }
}
