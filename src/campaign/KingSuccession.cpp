/*
 * Tests whether a king has lost his place, picks an heir among his generals and moves the
 * faction's records to that heir or, failing one, to the bandit king. HasFallen and
 * ChooseSuccessor only read the shared store, while HandOver changes it. HandOver needs the old
 * record first, since the new king's is filled from it before the rest of the faction is passed
 * on.
 */
#include "campaign/KingSuccession.h"

#include "data/DataManager.h"
#include "data/FactionTransfer.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"

#include <memory>
#include <utility>

bool KingSuccession::HasFallen(const std::string& kingName)
{
    if (kingName.empty() || kingName == RecordsWorld::Thief() || RecordsWorld::IsGodKing(kingName)) {
        return false;
    }
    std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().GetGeneralInfo(kingName);
    if (!general) {
        return false;
    }
    return general->Status != GeneralInfo::kOnMap || !general->Prisoner().empty() || general->King() != kingName;
}

std::string KingSuccession::ChooseSuccessor(const std::string& oldKingName, const std::string& playerKing)
{
    // The empty name makes HandOver give the player's faction to the bandit king.
    if (oldKingName == playerKing) {
        return {};
    }
    std::shared_ptr<GeneralInfo> candidate;
    for (const auto& [name, general] : RecordsWorld::Data().Generals()) {
        // These conditions are the reverse of HasFallen's last test, so a king who fell by that
        // test cannot be picked as his own heir.
        if (!general || general->King() != oldKingName || general->Status != GeneralInfo::kOnMap ||
            !general->Prisoner().empty()) {
            continue;
        }
        if (general->Blood == oldKingName) {
            return general->Name;
        }
        // The strict comparison keeps the earlier general on a tie: after 80 + 60, a later 70 + 70
        // does not replace him.
        if (!candidate || general->Strength + general->Intellect > candidate->Strength + candidate->Intellect) {
            candidate = general;
        }
    }
    return candidate ? candidate->Name : std::string();
}

KingSuccession::Outcome KingSuccession::HandOver(const std::string& oldKingName, const std::string& playerKing)
{
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<KingInfo> fallen = store.GetKingInfo(oldKingName);
    if (!fallen) {
        engine::Log::Error("SetKingOver: no king " + oldKingName);
        return {};
    }
    Outcome outcome;
    outcome.successor = ChooseSuccessor(oldKingName, playerKing);
    if (outcome.successor.empty()) {
        outcome.successor = RecordsWorld::Thief();
    } else {
        auto king = std::make_shared<KingInfo>();
        king->Name = outcome.successor;
        king->Active = true;
        king->FlagNum = fallen->FlagNum;
        king->Select = fallen->Select;
        king->Type = fallen->Type;
        king->Index = fallen->Index;
        king->Enemy = std::move(fallen->Enemy);
        king->EnemyCity = std::move(fallen->EnemyCity);
        king->Closeness = std::move(fallen->Closeness);
        // A moved-from container has no guaranteed content, so clearing makes the old lists surely
        // empty before PassOn gets the record.
        fallen->Enemy.clear();
        fallen->EnemyCity.clear();
        fallen->Closeness.clear();
        store.SetKingInfo(outcome.successor, king);
        outcome.message = oldKingName + " 势力覆灭，新君主 " + outcome.successor + "登基";
    }
    // The local shared pointer keeps the fallen record alive through this call, even once the
    // store drops it.
    FactionTransfer::PassOn(*fallen, outcome.successor);
    return outcome;
}
