/*
 * Scores a general for an automatic duel and writes the outcome into both records. DuelValue gives
 * the number to compare, and the loser's number comes back to Settle as the damage. Settle breaks
 * the loser, weighs his escape with EscapeSpeed, rewards the winner and lets AbsorbDamage wear him
 * down.
 */
#include "campaign/GeneralDuel.h"

#include "data/DataItem.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "framework/UtilityText.h"

#include <algorithm>

namespace {

// A troop layer taking `points` a head: the whole damage when it can (damager becomes 0), else all its men go and
// the rest of the damage is left. Returns the men left.
int TakeOnTroops(int men, int points, int& damager)
{
    // Ten men at 6 points against 25 damage lose 25 / 6 = 4 and the remainder is dropped; three
    // men absorb 18, all fall, and 7 is passed on.
    if (men * points >= damager) {
        const int left = men - damager / points;
        damager = 0;
        return left;
    }
    damager -= men * points;
    return 0;
}

} // namespace

int GeneralDuel::DuelValue(GeneralInfo& general, engine::RandomGenerator& random)
{
    return general.SoldierCur() * 3 + general.KnightCur() * 4 + general.Strength * 2 + general.CurHP() +
           general.CurMP() / 2 + random.Range(0, 20);
}

int GeneralDuel::EscapeSpeed(const GeneralInfo& loser)
{
    // A king is known by bearing the name of his own king. Without a city he depends on his horse
    // like anyone else.
    if (loser.Name == loser.King()) {
        std::shared_ptr<KingInfo> king = RecordsWorld::Data().GetKingInfo(loser.King());
        if (king && !king->Citys.empty()) {
            return kKingSpeed;
        }
    }
    if (loser.Horse.empty() || !LuaDataManager::Item || !LuaDataManager::Item->Data()) {
        return 0;
    }
    std::shared_ptr<DataItem> horse = LuaDataManager::Item->Data()->Find(loser.Horse);
    return horse ? UtilityText::GetDataInt(horse->Speed) : 0;
}

void GeneralDuel::Settle(GeneralInfo& winner, GeneralInfo& loser, int damager, engine::RandomGenerator& random)
{
    ++winner.DPWin;
    ++loser.DPLose;
    loser.SetKnightCur(0);
    loser.SetSoldierCur(0);
    loser.SetCurHP(2);
    loser.SetCurMP(2);
    const int speed = EscapeSpeed(loser);
    // Generals of a god king are neither captured nor credited with an escape.
    if (!RecordsWorld::IsGodKing(loser.King())) {
        const int draw = random.Range(0, 100);
        // Speed 0 and no earlier escape give a limit of 50, and each earlier escape lowers it by
        // 20. A king's speed of 6 starts at 110, above any draw.
        if (draw > 10 * speed - 20 * loser.Escape + 50) {
            loser.SetPrisoner(winner.King());
            loser.Escape = 0;
        } else {
            ++loser.Escape;
        }
    }
    // Half the gap between two level thresholds: 100 and 300 would add 100.
    winner.Experience += (winner.GetLevelExperience(winner.Level + 1) - winner.GetLevelExperience(winner.Level)) / 2;
    winner.CheckIsLevelUp();
    AbsorbDamage(winner, damager);
}

void GeneralDuel::AbsorbDamage(GeneralInfo& winner, int damager)
{
    winner.SetKnightCur(TakeOnTroops(winner.KnightCur(), 6, damager));
    if (damager == 0) {
        return;
    }
    winner.SetSoldierCur(TakeOnTroops(winner.SoldierCur(), 3, damager));
    if (damager == 0) {
        return;
    }
    const int magic = winner.CurMP();
    // Magic of 70 covers 35 points, so damage of 30 leaves 70 - 60 = 10.
    if (magic / 2 >= damager) {
        winner.SetCurMP(magic - damager * 2);
        return;
    }
    winner.SetCurMP(0);
    // Magic of 40 covers 20 of 30 points, and health pays the other 10.
    winner.SetCurHP(std::max(kHealthFloor, winner.CurHP() + magic / 2 - damager));
}
