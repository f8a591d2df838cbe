/*
 * Runs one cast as a chain of callbacks: a short wait, a camera move, then a loop that picks a
 * point per bolt, shows the bolt and strikes the region around it. The two kinds of thunder share
 * this code and differ only in the table given to the constructor. PickPoint remembers whom it has
 * struck, which steers the later picks of the same loop.
 */
#include "skills/Magic510.h"

#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

#include <algorithm>

using Kit = MagicScriptKit;

const Magic510::Table Magic510::kNarrow = {{10, 20, 30}, {"15001", "15002", "15003"}, 24, 150, -50};

// Only a reference to the table is kept for later, so the table must outlive the skill, as the
// static ones do.
Magic510::Magic510(const Table& table) : m_table(table)
{
    std::copy(std::begin(table.num), std::end(table.num), m_num);
    std::copy(std::begin(table.lightSequeue), std::end(table.lightSequeue), m_lightSequeue);
}

void Magic510::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
    Kit::After(this, 0.3f, [this] {
        Kit::CameraTo({m_armyCenterPoint.x, 0, m_table.cameraZ}, Kit::Guarded(this, [this] { CreateLightnings(); }));
    });
}

void Magic510::CreateLightnings()
{
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        // The index stays within the three names only while RandomInt leaves out its upper bound.
        AnimationComponent* bolt = Kit::Effect(m_lightSequeue[Kit::RandomInt(0, 3)], {}, false);
        Kit::SetScale(bolt, Kit::RandomFloat(0.3f, 0.5f));
        const engine::Vector3 point = PickPoint();
        if (bolt != nullptr) {
            bolt->GetTransform()->SetLocalPosition(point);
            m_listLightning.emplace_back(bolt->GetGameObject());
        }
        // The blow does not depend on the bolt: when the animation is missing, the region is still
        // struck.
        Kit::HitRegion(Side(), MagicAttack(), point, m_table.region, false);
    }
    Kit::After(this, 0.5f, [this] {
        // The bolts fade on their own after the skill.
        for (const engine::Ref<engine::GameObject>& bolt : m_listLightning) {
            Kit::FadeOutThenDestroy(bolt.Get(), 0.5f);
        }
        m_listLightning.clear();
        UnInitialize();
    });
}

engine::Vector3 Magic510::PickPoint()
{
    // One draw per bolt, with no second try: drawing a man already struck falls through to the
    // general or a random point, even if other men are still unstruck.
    const std::shared_ptr<HumanEntity> soldier = WarControl::Instance().GetRandomSolider(EnemySide());
    if (soldier != nullptr && !AlreadyHit(soldier)) {
        m_soliderHit.push_back(soldier);
        const engine::Vector3 point = Kit::PositionOf(soldier);
        Flash(soldier, point);
        return point;
    }
    if (!m_hitGeneral && Kit::RandomInt(0, 100) < 20) {
        m_hitGeneral = true;
        const std::shared_ptr<HumanEntity> general = EnemyGeneralControl();
        const engine::Vector3 point = Kit::PositionOf(general);
        Flash(general, point);
        return point;
    }
    const int a = Kit::RandomInt(-m_table.spreadX, m_table.spreadX);
    const int b = Kit::RandomInt(-80, 80);
    return {m_armyCenterPoint.x + static_cast<float>(a), 0, m_armyCenterPoint.z + static_cast<float>(b)};
}

void Magic510::Flash(const std::shared_ptr<HumanEntity>& man, engine::Vector3 point)
{
    AnimationComponent* flash = Kit::EffectOnce(m_hitSoldierSequeue, {point.x, 8, point.z});
    engine::GameObject* body = man != nullptr ? man->GetEntityObject() : nullptr;
    if (flash != nullptr && body != nullptr) {
        // It moves with the man it struck.
        flash->GetTransform()->SetParent(body->GetTransform(), true);
    }
}

bool Magic510::AlreadyHit(const std::shared_ptr<HumanEntity>& man) const
{
    // An expired entry locks to null and cannot match, because PickPoint passes only a man that is
    // not null.
    return std::any_of(m_soliderHit.begin(), m_soliderHit.end(),
                       [&](const std::weak_ptr<HumanEntity>& hit) { return hit.lock() == man; });
}
