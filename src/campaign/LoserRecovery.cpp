/*
 * Lifts the listed generals' current health and magic to half of their base values, each judged
 * separately.
 */
#include "campaign/LoserRecovery.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"

#include <memory>

void LoserRecovery::MakeTougher(const std::vector<std::string>& generals, const std::string& king,
                                const std::string& playerKing, int difficulty)
{
    if (difficulty != 2 || king == playerKing) {
        return;
    }
    for (const std::string& name : generals) {
        std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().Generals().Find(name);
        if (!general) {
            continue;
        }
        // The half is a floor, not a bonus: with a base of 200, a general at 60 rises to 100 and
        // one at 130 keeps his 130.
        if (general->CurHP() < general->BaseHP / 2) {
            general->SetCurHP(general->BaseHP / 2);
        }
        if (general->CurMP() < general->BaseMP / 2) {
            general->SetCurMP(general->BaseMP / 2);
        }
    }
}
