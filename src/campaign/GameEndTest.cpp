/*
 * Reads the end of play off the king records, testing the player's defeat before his victory.
 */
#include "campaign/GameEndTest.h"

#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"

#include <memory>

std::string GameEndTest::Check(const std::string& playerKing, int difficulty)
{
    std::shared_ptr<KingInfo> player = RecordsWorld::Data().GetKingInfo(playerKing);
    if (!player || !player->Active) {
        return kGameOver;
    }
    if (RecordsWorld::Data().GetKingList().size() != 1) {
        return {};
    }
    // Emptying the list makes this condition fail next time, so a later single-king state reaches
    // "End".
    if (difficulty == 2 && !RecordsWorld::ListGod.Get().empty()) {
        RecordsWorld::ListGod.Get().clear();
        return {};
    }
    return kEnd;
}
