/*
 * Carries out the internal affairs' duties on entry and the clean-up on exit, working on
 * GamePublic's shared data. The order on entry matters: the god list is pruned before the duel
 * test reads it, and the autosave comes last, so that it follows the other duties.
 */
#include "framework/startup/InternalAffairsState.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/ResourcesManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/StartupSteps.h"

namespace {

// A god duel is offered in one of these many-th years, with this chance in percent.
constexpr int kSoloYears = 3;
constexpr int kSoloChance = 30;

} // namespace

void InternalAffairsState::OnEnter()
{
    GamePublic& game = GamePublic::Instance();
    DataManager& store = *game.DataManager();
    const HistoricalEventsManager& events = HistoricalEventsManager::Instance();

    std::vector<std::string>& gods = game.ListGod();
    // Walks backwards, because an erase shifts only the entries behind it, which are already
    // checked. The test before the decrement also ends an empty list at once.
    for (size_t i = gods.size(); i-- > 0;) {
        if (store.GetKingInfo(gods[i]) == nullptr) {
            gods.erase(gods.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    game.CheckHistoricalEvent();
    if (!game.IsLoadRecord() && !events.IsComebackFromSoloMode() && !game.IsInternalAffairsSolo()) {
        LuaFunctionHelper::CallFunction("OnInternamAffairsEnter.OnInternamAffairsEnter");
    }
    CallHook("OnEnter");
    // The year is noted before the roll, so a failed roll is not repeated on later entries that
    // year. Year 192 divides by 3 and gets one roll, where 0 to 29 bring the offer; 193 gets none.
    if (!game.ListGod().empty() && game.CurrentYear() % kSoloYears == 0 && game.CurrentYear() != game.SoloYear &&
        !events.IsComebackFromSoloMode()) {
        game.SoloYear = game.CurrentYear();
        if (engine::Random::Range(0, 100) < kSoloChance) {
            game.ShowSoloDialogue();
        }
    }
    if (auto general = store.Generals().Find(game.CurrentKing())) {
        general->GetTitle();
    }
    if (game.IsAutoSave && !game.IsLoadRecord()) {
        StartupSteps::SaveAutoRecord();
    }
}

void InternalAffairsState::OnExit()
{
    const GamePublic& game = GamePublic::Instance();
    CallHook("OnExit");
    // Exit tests for a solo under way, where entry tests for the return from one.
    if (!game.IsLoadRecord() && !HistoricalEventsManager::Instance().IsSoloMode() && !game.IsInternalAffairsSolo()) {
        LuaFunctionHelper::CallFunction("OnInternamAffairsExit.OnInternamAffairsExit");
    }
    ResourcesManager::Instance().UnloadUnusedAssets();
}
