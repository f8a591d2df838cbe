/*
 * Gives the skill items their shared access to the duel: the controller, both generals' records
 * and the random roll. The generals are looked up by the names WarControl holds at the moment of
 * the call, so those names must be set before an item is constructed.
 */
#include "skills/WiseItemBase.h"

#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/Random.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

namespace {

std::shared_ptr<GeneralInfo> GeneralNamed(const std::string& name)
{
    const std::shared_ptr<DataManager>& store = GamePublic::Instance().DataManager();
    // An unset name or a missing data manager gives null, so items must test the general before
    // using him.
    return store != nullptr && !name.empty() ? store->GetGeneralInfo(name) : nullptr;
}

} // namespace

WiseItemBase::WiseItemBase(int side, int level) : Side(side), Level(level) {}

WiseControl& WiseItemBase::Control()
{
    return WiseControl::Instance();
}

std::shared_ptr<GeneralInfo> WiseItemBase::OwnGeneral() const
{
    const WarControl& war = WarControl::Instance();
    return GeneralNamed(Side == kLeft ? war.m_generalNameLeft : war.m_generalNameRight);
}

std::shared_ptr<GeneralInfo> WiseItemBase::EnemyGeneral() const
{
    const WarControl& war = WarControl::Instance();
    return GeneralNamed(Side == kLeft ? war.m_generalNameRight : war.m_generalNameLeft);
}

int WiseItemBase::Roll()
{
    // The upper bound is excluded: "Roll() >= 50" passes on 50 to 99, exactly half of the values.
    return engine::Random::Range(0, 100);
}
