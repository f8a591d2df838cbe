/*
 * Runs the one-on-one duel side of WarControl, from putting troops aside to carrying the result
 * back to the campaign. Entering solo mode records both generals' soldiers and knights and sets
 * them to zero; leaving it writes them back from the same backup list. An event duel builds a
 * one-man army for each general, fills both sides and hands over to the battle script. The two End
 * methods branch on WarResult, so it has to be settled before they are called.
 */
#include "battle/BattleScripts.h"
#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "data/ArmyInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <algorithm>

namespace {

// One string serves as the key in the item table, the object given to the king and the text shown.
const char* const kPrizeItem = "通天令牌";

DataManager* Store()
{
    return GamePublic::Instance().DataManager().get();
}

// Null for an empty name, a missing store or an unknown general, so callers test the result.
std::shared_ptr<GeneralInfo> Record(const std::string& name)
{
    DataManager* store = Store();
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

// The general is Major, Wise and sole member at once, which gives the duel an army without
// touching his real one.
std::shared_ptr<ArmyInfo> TemporaryArmy(const GeneralInfo& general)
{
    auto army = std::make_shared<ArmyInfo>();
    army->King = general.King();
    army->Major = general.Name;
    army->Wise = general.Name;
    army->Generals = {general.Name};
    return army;
}

void ChangeGameState(const std::string& name)
{
    if (const std::shared_ptr<GameStatesManager>& states = GamePublic::Instance().GameStatesManager()) {
        states->ChangeState(name);
    }
}

} // namespace

bool WarControl::IsEventSolo() const
{
    return HistoricalEventsManager::Instance().IsSoloMode();
}

// Needs a built duel that was halved and has this general on one side; otherwise his counts are
// taken as whole.
bool WarControl::IsHalvedOnField(const std::string& name) const
{
    return m_builtDuel != nullptr && m_builtDuel->halved && (name == m_builtDuel->left || name == m_builtDuel->right);
}

// The two output fields get the counts as they stand, the list entry the full ones: 250 soldiers
// on a halved field give 250 in the field and 500 in the entry. An unknown general yields zeros
// and no entry.
void WarControl::SaveSoloBackup(const std::string& name, int& soldierField, int& knightField)
{
    std::shared_ptr<GeneralInfo> general = Record(name);
    soldierField = general != nullptr ? general->SoldierCur() : 0;
    knightField = general != nullptr ? general->KnightCur() : 0;
    if (general == nullptr) {
        return;
    }
    // Counts taken from a halved field are kept at what its doubling would make of them.
    const bool halved = IsHalvedOnField(name);
    const int factor = halved ? 2 : 1;
    m_soloBackups.push_back({name, soldierField * factor, knightField * factor, halved});
    // Zeroed only after the entry is stored, since the entry is what the restore reads.
    general->SetSoldierCur(0);
    general->SetKnightCur(0);
}

void WarControl::RestoreSoloBackups()
{
    for (const SoloBackup& backup : m_soloBackups) {
        std::shared_ptr<GeneralInfo> general = Record(backup.name);
        if (general == nullptr) {
            continue;
        }
        // On a halved field the doubling at its tear-down makes the counts whole; a general who went through a
        // halved field keeps the halving's rounding.
        const bool onHalvedField = IsHalvedOnField(backup.name);
        // A count saved as 500 goes back as 250 while the field is still halved, and as 500 once
        // it is not.
        const auto give = [&](int full) { return onHalvedField ? full / 2 : backup.halvedOnce ? full / 2 * 2 : full; };
        general->SetSoldierCur(give(backup.soldiers));
        general->SetKnightCur(give(backup.knights));
    }
    // With the list emptied, a second restore changes nobody.
    m_soloBackups.clear();
}

void WarControl::SetSolo(bool isSolo)
{
    // A repeated call must do nothing: a second entry would clear the list and save the zeros left
    // by the first, losing the real counts.
    if (isSolo == m_isSolo) {
        return;
    }
    m_isSolo = isSolo;
    if (isSolo) {
        m_soloBackups.clear();
        SaveSoloBackup(m_generalNameLeft, m_leftSoliderBackup, m_leftKnightBackup);
        SaveSoloBackup(m_generalNameRight, m_rightSoldierBackup, m_rightKnightBackup);
    } else {
        RestoreSoloBackups();
    }
}

// Both generals are looked up before anything changes, so an unknown name leaves the current state
// as it was.
void WarControl::SetEventSolo(const std::string& general1, const std::string& general2)
{
    DataManager* store = Store();
    std::shared_ptr<GeneralInfo> first = store != nullptr ? store->GetGeneralInfo(general1) : nullptr;
    std::shared_ptr<GeneralInfo> second = store != nullptr ? store->GetGeneralInfo(general2) : nullptr;
    if (first == nullptr || second == nullptr) {
        return;
    }
    // A duel mode left on by an earlier special duel gives its counts back first, so this duel's pair is saved.
    SetSolo(false);

    std::shared_ptr<ArmyInfo> firstArmy = TemporaryArmy(*first);
    std::shared_ptr<ArmyInfo> secondArmy = TemporaryArmy(*second);
    for (const auto& general : {first, second}) {
        general->SetCurHP(general->BaseHP);
        general->SetCurMP(general->BaseMP);
    }
    WarResult = WarResultEnum::None;
    m_generalNameRight.clear();

    const std::string& king = GamePublic::Instance().CurrentKing();
    // The current king's general takes the right side. The pair is swapped only when the first is
    // his and the second is not; if both or neither are his, the given order stays.
    const bool firstIsPlayers = first->King() == king && second->King() != king;
    const std::shared_ptr<GeneralInfo>& left = firstIsPlayers ? second : first;
    const std::shared_ptr<GeneralInfo>& right = firstIsPlayers ? first : second;
    WarType = WarTypeEnum::ArmyEncounters;
    LeftArmy = firstIsPlayers ? secondArmy : firstArmy;
    RightArmy = firstIsPlayers ? firstArmy : secondArmy;
    LeftCity.clear();
    RightCity.clear();
    SetGeneralName(left->Name, right->Name, left->BattlePosition, right->BattlePosition, "");
    // Comes after the names are set, because the backup finds its generals by the left and right
    // names.
    SetSolo(true);
    CallBattleScript("BattleReadyControl.Initialize", {engine::Value(left->Name), engine::Value(right->Name)});
}

void WarControl::SetEventSolo(const HistoricalEventsDefine::SoloData& soloData)
{
    SetEventSolo(soloData.Name1.Text(), soloData.Name2.Text());
}

// The comeback flag is up only during the state change, so code run by that change can tell a
// return from a duel. Any result but Win is reported as not won.
void WarControl::EndEventSolo()
{
    HistoricalEventsManager& events = HistoricalEventsManager::Instance();
    events.SetIsSoloMode(false);
    events.SetIsComebackFromSoloMode(true);
    ChangeGameState(events.m_lastState);
    events.SetIsComebackFromSoloMode(false);
    events.OnEventSoloEnd(WarResult == WarResultEnum::Win);
}

void WarControl::EndInternalAffairsSolo()
{
    GamePublic& game = GamePublic::Instance();
    std::shared_ptr<GeneralInfo> chosen = Record(game.m_selectSoloGeneral);
    std::string message;
    if (chosen != nullptr) {
        // The chosen general is spent whether he wins or loses.
        chosen->IsActive = false;
    }
    if (WarResult == WarResultEnum::Win) {
        if (chosen != nullptr) {
            chosen->Strength += 1;
        }
        message = std::string("成功打败神兽，为民除害。") + game.m_selectSoloGeneral + " 武力加1。";
        // Whether the table has the prize is asked, not looked up: a content without it is no error.
        const bool hasItem = LuaDataManager::Item != nullptr && LuaDataManager::Item->Data() != nullptr &&
                             LuaDataManager::Item->Data()->Find(kPrizeItem) != nullptr;
        // The draw is made only when the table has the prize.
        if (hasItem && engine::Random::Range(0, 100) < 50) {
            DataManager* store = Store();
            if (std::shared_ptr<KingInfo> king = store != nullptr ? store->GetKingInfo(game.CurrentKing()) : nullptr) {
                king->ObjectsAdd(kPrizeItem);
            }
            message += std::string("获得物品") + kPrizeItem;
        }
    } else {
        if (chosen != nullptr) {
            // The drawn number replaces his morale; it is not subtracted from it.
            chosen->SetMorale(engine::Random::Range(10, 30));
        }
        message = "我军战败, 士气大降!!!";
    }
    CallBattleScript("DialogueControl.ShowSingleWord",
                     {engine::Value(game.CurrentKing()), engine::Value(message), engine::Value(1)});
    ChangeGameState("InternalAffairsState");
    // Cleared last, so the flag still holds while the state changes.
    game.SetIsInternalAffairsSolo(false);
}

// Restores the right-hand general, unless the duel is already in its death or end state. The cast
// gives null for an empty side or another kind of object, and nothing happens then.
void WarControl::OnADReward()
{
    const std::string current = state();
    if (current == "WarStatesDead" || current == "WarStatesEnd") {
        return;
    }
    if (auto* general = dynamic_cast<GeneralControl*>(rightGeneral.get())) {
        general->OnRestore();
    }
}
