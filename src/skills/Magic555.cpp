/*
 * Sends groups of tubs from high z to low z along lanes set around the enemy centre's x. That
 * centre is read once, so later waves use the same lanes. A routine adds tubs while Update steps
 * them; Step reports a finished tub and Update drops it from the list. Nothing moves until the
 * camera has arrived, where m_state becomes 1.
 */
#include "skills/Magic555.h"

#include "data/DataMagic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

class Magic555::StoneControl
{
public:
    StoneControl(std::string magicID, int side, engine::Vector3 pos)
        : m_magicID(std::move(magicID)), m_side(side), m_pos(pos)
    {
        // Each tub gets its own speed, 96 to 144 a second toward negative z, so a wave spreads as
        // it moves; from z 250 the way to -250 takes about 3.5 to 5.2 seconds.
        m_speed = {0, 0, -120 * Kit::RandomFloat(0.8f, 1.2f)};
        m_tubObject = Kit::RollingAnimation(std::to_string(m_stoneSequeue), pos);
    }

    // One step; true when the tub is done (past the field's edge, or broken on a hit).
    bool Step(float dt, int attack)
    {
        m_pos = m_pos + m_speed * dt;
        Kit::Place(m_tubObject.Get(), m_pos);
        // The edge is tested before the hit, so a tub that has just left the field strikes no one.
        if (m_pos.z < -250) {
            Remove();
            return true;
        }
        if (!Kit::HitRegion(m_side, attack, m_pos, m_region, false)) {
            return false;
        }
        Remove();
        Kit::Shatter(m_breakSequeueStart, m_breakSequeueEnd, m_pos);
        return true;
    }

    void Remove()
    {
        if (m_tubObject) {
            engine::Object::Destroy(m_tubObject.Get());
        }
    }

    std::string m_magicID;
    int m_side = 0;
    int m_stoneSequeue = 38001;
    int m_breakSequeueStart = 38002;
    int m_breakSequeueEnd = 38008;
    engine::Vector3 m_pos;
    engine::Ref<engine::GameObject> m_tubObject;
    engine::Vector3 m_speed;
    int m_region = 120;
};

// Defined after StoneControl because m_listTubs needs the complete type to delete its tubs.
Magic555::Magic555() = default;
Magic555::~Magic555() = default;

void Magic555::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
    m_state = 0;
}

void Magic555::UnInitialize()
{
    MagicItemBase::UnInitialize();
}

void Magic555::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.5f, [this] {
        m_pos = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo(m_pos.x, Kit::Guarded(this, [this] {
                          m_state = 1;
                          StartRoutine(CreateTubs());
                      }));
    });
}

engine::Routine Magic555::CreateTubs()
{
    // The level is the number of waves less one; below zero there is no wave, and the skill ends on its next frame.
    for (int wave = 0; wave <= m_level; ++wave) {
        const float x = m_pos.x;
        // One tub leads at z 250 and four follow 50 behind; for x 100 those four start at 20, 180,
        // -60 and 260.
        for (const engine::Vector3 point : {engine::Vector3(x, 0, 250), engine::Vector3(x - m_step, 0, 300),
                                            engine::Vector3(x + m_step, 0, 300),
                                            engine::Vector3(x - 2 * m_step, 0, 300),
                                            engine::Vector3(x + 2 * m_step, 0, 300)}) {
            m_listTubs.push_back(std::make_unique<StoneControl>(MagicID(), Side(), point));
        }
        co_await engine::WaitForSeconds(0.8);
    }
}

void Magic555::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Walking from the back keeps the indices still to be visited valid when a tub is erased.
    for (size_t i = m_listTubs.size(); i-- > 0;) {
        if (m_listTubs[i]->Step(dt, MagicAttack())) {
            m_listTubs.erase(m_listTubs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (m_listTubs.empty()) {
        m_state = 2;
        UnInitialize();
    }
}
