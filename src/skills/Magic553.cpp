/*
 * Brings the camera to the enemy army, then spawns swords wave by wave from a routine while Update
 * steps the ones in the list. Timed callbacks carry a sword from showing to flying to removal, and
 * the sword's own m_state tells Step when it may move and strike. m_listSword keeps the swords
 * alive, and emptying it ends the skill.
 */
#include "skills/Magic553.h"

#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

// Must be created through make_shared, since the fade-in callback calls shared_from_this.
class Magic553::SwordControl : public std::enable_shared_from_this<SwordControl>
{
public:
    static std::shared_ptr<SwordControl> Start(int type, int side, int magicAttack, engine::Vector3 pos,
                                               engine::Vector3 speed, Magic553* script)
    {
        auto sword = std::make_shared<SwordControl>();
        sword->m_side = side;
        sword->m_magicAttack = magicAttack;
        sword->m_pos = pos;
        sword->m_speed = speed;
        sword->m_magicControl = script;
        // The type selects both effect and direction: type 3 gives effect 46004 here and
        // m_speeds[3], {170, 0, 30}, in CreateSwords.
        sword->m_swordObject = Kit::ObjectOf(Kit::Effect(std::to_string(sword->m_sequeueStart + type), pos, true));
        Kit::FadeIn(sword->m_swordObject.Get(), 0.5f, Kit::WhileAlive(sword, [](SwordControl& shown) {
                        TimerManager::Instance()->WaitForSeconds(
                            0.5f, Kit::WhileAlive(shown.shared_from_this(), [](SwordControl& s) { s.Fly(); }));
                    }));
        return sword;
    }

    // While flying: one step along its direction and a strike where it is.
    void Step(float dt)
    {
        if (m_state != 1) {
            return;
        }
        m_pos = m_pos + m_speed * dt;
        Kit::Place(m_swordObject.Get(), m_pos);
        // This runs on every frame of the flight, so one sword can strike at many places along its
        // path.
        Kit::HitRegion(m_side, m_magicAttack, m_pos, 50, false);
    }

    int m_side = 0;
    int m_magicAttack = 0;
    engine::Vector3 m_speed;
    engine::Vector3 m_pos;
    engine::Ref<Magic553> m_magicControl;
    // 0 showing, 1 flying.
    int m_state = 0;
    engine::Ref<engine::GameObject> m_swordObject;
    int m_sequeueStart = 46001;

private:
    void Fly()
    {
        m_state = 1;
        // self serves as the key to find the list entry; the script is checked first because the
        // fade can outlast it.
        Kit::FadeOutThenDestroy(m_swordObject.Get(), 1.0f, [script = m_magicControl, self = this] {
            if (script) {
                script->RemoveControl(self);
            }
        });
    }
};

Magic553::Magic553() = default;
Magic553::~Magic553() = default;

void Magic553::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -150}, Kit::Guarded(this, [this] {
                          m_state = 1;
                          StartRoutine(CreateSwords());
                      }));
    });
}

engine::Routine Magic553::CreateSwords()
{
    const int waves = AtLevel(m_times);
    const int n = AtLevel(m_nums);
    for (int wave = 0; wave < waves; ++wave) {
        Kit::CameraPlace({m_armyCenterPoint.x, 0, m_armyCenterPoint.z});
        for (int i = 0; i < n; ++i) {
            // The type indexes m_speeds and must stay within 0 to 15, so m_swordTypeNum has to
            // match the size of that array.
            const int type = Kit::RandomInt(0, m_swordTypeNum);
            const engine::Vector3 pos = Kit::Scatter({m_armyCenterPoint.x, 0, m_armyCenterPoint.z}, 100, 50);
            m_listSword.push_back(SwordControl::Start(type, Side(), MagicAttack(), pos, m_speeds[type], this));
        }
        // A sword lasts about 2 seconds, half fading in, half pausing and one flying, so the list
        // is not yet empty when the next wave comes.
        co_await engine::WaitForSeconds(1.2);
    }
}

void Magic553::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    for (size_t i = m_listSword.size(); i-- > 0;) {
        // A sword's step may not remove it; hold it for the step all the same.
        const std::shared_ptr<SwordControl> sword = m_listSword[i];
        sword->Step(dt);
    }
}

void Magic553::RemoveControl(SwordControl* sword)
{
    if (Kit::RemoveFrom(m_listSword, sword) && !IsDestroyRequested()) {
        UnInitialize();
    }
}
