#include "battle/HumanEntity.h"
#include "battle/SolidersCreator.h"
#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

namespace {

// Every soldier of the list moved to where `place` puts him, given where he stands.
template <class F> void MoveAll(const WarControl::ManList& soldiers, F place)
{
    for (const WarControl::ManPtr& man : soldiers) {
        engine::GameObject* go = man != nullptr ? man->GetEntityObject() : nullptr;
        if (go != nullptr) {
            man->SetPosition(place(go->GetTransform()->GetLocalPosition()));
        }
    }
}

// Scattered over the side's half: x in [from, to), z across the field.
void Scatter(const WarControl::ManList& soldiers, int from, int to)
{
    MoveAll(soldiers, [from, to](engine::Vector3) {
        const int x = engine::Random::Range(from, to);
        const int z = engine::Random::Range(-150, 150);
        return engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z));
    });
}

void Advance(const WarControl::ManList& soldiers, float dx)
{
    MoveAll(soldiers, [dx](engine::Vector3 pos) { return engine::Vector3(pos.x + dx, pos.y, pos.z); });
}

std::shared_ptr<GeneralInfo> GeneralOf(const std::string& name)
{
    DataManager* store = GamePublic::Instance().DataManager().get();
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

} // namespace

std::string WarControl::FormationOf(int side) const
{
    const WiseControl& wise = WiseControl::Instance();
    const bool isLeft = side == static_cast<int>(Side::Left);
    // A strategist's formation replaces the general's own.
    if (isLeft ? wise.IsBaoHuZhuJiangLeft : wise.IsBaoHuZhuJiangRight) {
        return "圆";
    }
    if (isLeft ? wise.IsTaiGongZhenLeft : wise.IsTaiGongZhenRight) {
        return "玄";
    }
    std::shared_ptr<GeneralInfo> general = GeneralOf(isLeft ? m_generalNameLeft : m_generalNameRight);
    return general != nullptr ? general->UseBattleArray : std::string();
}

void WarControl::CreateSoldiers()
{
    for (Side side : {Side::Left, Side::Right}) {
        // A side without its general has been told of already and gets no men.
        std::shared_ptr<GeneralInfo> general = GeneralOf(side == Side::Left ? m_generalNameLeft : m_generalNameRight);
        if (general != nullptr) {
            SolidersCreator::Instance().SoldiersCreate(FormationOf(static_cast<int>(side)), static_cast<int>(side),
                                                       general->UseForce, general->SoldierCur(), general->KnightCur());
        }
    }
    PlaceSoldiersByStrategists();
}

void WarControl::PlaceSoldiersByStrategists()
{
    const WiseControl& wise = WiseControl::Instance();
    // Chaos throws the enemy's soldiers about his half.
    if (wise.IsArmyChaosLeft) {
        Scatter(*rightSoliders, 100, 800);
    }
    if (wise.IsArmyChaosRight) {
        Scatter(*leftSoliders, -800, -100);
    }
    // The advance starts a side's soldiers 480 nearer the enemy.
    if (wise.IsBiJinDiJunLeft) {
        Advance(*leftSoliders, 480);
    }
    if (wise.IsBiJinDiJunRight) {
        Advance(*rightSoliders, -480);
    }
    // The encircling placement goes last: it needs the enemy general's place.
}
