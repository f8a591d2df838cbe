/*
 * Binds both hand-back functions to ArmyControl's settlement during static initialization, and
 * again on reset.
 */
#include "battle/BattleHandBack.h"

#include "campaign/ArmyControl.h"

namespace {

void InstallDefaults()
{
    BattleHandBack::ArmyAgainstCity = [](const std::shared_ptr<ArmyInfo>& army, const std::string& cityName,
                                         bool isWin) { ArmyControl::WarResult(army, cityName, isWin); };
    BattleHandBack::ArmyAgainstArmy = [](const std::shared_ptr<ArmyInfo>& winner,
                                         const std::shared_ptr<ArmyInfo>& loser) {
        ArmyControl::WarResult(winner, loser);
    };
}

// Initialized after both function objects, which the included header defines earlier, so the
// assignments land on constructed objects.
const bool installed = (InstallDefaults(), true);

} // namespace

void BattleHandBack::Reset()
{
    (void)installed;
    // Overwrites both functions, even if only one was replaced.
    InstallDefaults();
}
