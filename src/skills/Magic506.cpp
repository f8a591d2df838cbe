/*
 * Rolls rows of tubs through the enemy army. When the camera has arrived, the Waves routine adds
 * rows to m_listTubs over time while Update moves the tubs, strikes around them and takes out
 * those that hit someone or leave the field. The list is the shared state between the two, and
 * Update ends the skill when it finds it empty.
 */
#include "skills/Magic506.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "framework/SoundController.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

class Magic506::TubControl
{
public:
    TubControl(const std::string& magicID, int side, engine::Vector3 pos) : m_magicID(magicID), m_side(side), m_pos(pos)
    {
        m_tubObject = Kit::RollingAnimation(std::to_string(m_tubSequeue), pos);
        // Gives 96 to 144 units a second; a tub from z 300 needs about 3.8 to 5.7 s to pass -250.
        m_speed = {0, 0, -120 * Kit::RandomFloat(0.8f, 1.2f)};
    }

    void Move(float deltaTime)
    {
        m_pos = m_pos + m_speed * deltaTime;
        if (m_tubObject) {
            m_tubObject->GetTransform()->SetLocalPosition(m_pos);
        }
    }
    void Remove()
    {
        if (m_tubObject) {
            engine::Object::Destroy(m_tubObject.Get());
        }
    }
    // The tub goes to pieces that fly apart and go on arrival.
    void Break()
    {
        Remove();
        Kit::Shatter(m_breakSequeueStart, m_breakSequeueEnd, m_pos);
    }

    std::string m_magicID;
    int m_side = 0;
    int m_tubSequeue = 49001;
    int m_breakSequeueStart = 49002;
    int m_breakSequeueEnd = 49008;
    engine::Vector3 m_pos;
    engine::Ref<engine::GameObject> m_tubObject;
    engine::Vector3 m_speed;
    int m_region = 80;
};

Magic506::Magic506() = default;
Magic506::~Magic506() = default;

void Magic506::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
    m_state = 0;
}

void Magic506::UnInitialize()
{
    MagicItemBase::UnInitialize();
}

void Magic506::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.5f, [this] {
        m_pos = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo(m_pos.x, Kit::Guarded(this, [this] {
                          // From here on Update treats an empty list as the end, so the first row
                          // has to be in the list before Update next runs.
                          m_state = 1;
                          StartRoutine(Waves());
                          SoundController::Instance().PlaySound("M004SND01");
                      }));
    });
}

engine::Routine Magic506::Waves()
{
    const int waves = static_cast<int>(Level(3)) + 1;
    for (int wave = 0; wave < waves; ++wave) {
        // A row has eleven tubs: one in the middle, 50 units ahead, and five to either side in
        // steps of 40, the outermost 200 units from the centre.
        AddTub({m_pos.x, 0, 250});
        for (int i = 1; i <= 5; ++i) {
            AddTub({m_pos.x - m_step * static_cast<float>(i), 0, 300});
            AddTub({m_pos.x + m_step * static_cast<float>(i), 0, 300});
        }
        co_await engine::WaitForSeconds(0.5);
    }
}

void Magic506::AddTub(engine::Vector3 pos)
{
    m_listTubs.push_back(std::make_shared<TubControl>(MagicID(), Side(), pos));
}

void Magic506::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Goes backwards so that erasing entry i does not shift the entries still to be visited. The
    // tub reference must not be used after the erase.
    for (size_t i = m_listTubs.size(); i-- > 0;) {
        TubControl& tub = *m_listTubs[i];
        tub.Move(dt);
        if (tub.m_pos.z < -250) {
            tub.Remove();
            m_listTubs.erase(m_listTubs.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (Kit::HitRegion(Side(), MagicAttack(), tub.m_pos, tub.m_region, false)) {
            tub.Break();
            m_listTubs.erase(m_listTubs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // This holds between waves too: a later row relies on tubs of an earlier one still rolling
    // when it is due.
    if (m_listTubs.empty()) {
        m_state = 2;
        UnInitialize();
    }
}
