// WorldMapControl: a king's fall and his succession, the end of the game and the end of a dungeon.
#include "campaign/WorldMapControl.h"

#include "campaign/DungeonGains.h"
#include "campaign/GameEndTest.h"
#include "campaign/KingSuccession.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/XMLDataFuben.h"
#include "engine/core/Log.h"
#include "events/HistoricalEventsManager.h"
#include "framework/FadePanel.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/MessageBox.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/StartupSteps.h"

namespace {

// Follows a king's fall to its consequences: the succession, the test for the end of the game and
// the way out of a dungeon. SetKingOver hands the faction on and, on the map, calls
// CheckIsGameOver, which passes an end state to ChangeGameState. That gives it to the scripts in
// the campaign and to OnFubenOverHandle in a dungeon. Both ways out of a dungeon load the
// campaign's backup and end in ReturnFromFuben; only the won one carries gains across the load.
constexpr const char* kFubenLost = "副本挑战失败! 胜败乃兵家常事,请大侠重新再来!";
constexpr const char* kFubenWon = "恭喜您成功挑战副本!";

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

} // namespace

void WorldMapControl::CheckIsKingOver(const std::string& kingName)
{
    if (KingSuccession::HasFallen(kingName)) {
        SetKingOver(kingName);
    }
}

void WorldMapControl::SetKingOver(const std::string& oldKingName)
{
    HistoricalEventsManager& events = HistoricalEventsManager::Instance();
    // The name is set before the check so that the events can see who fell. Both come before
    // HandOver, so the events are tested while the faction has not yet passed on.
    events.KingOverName = oldKingName;
    events.CheckEvents();
    const KingSuccession::Outcome outcome = KingSuccession::HandOver(oldKingName, GamePublic::Instance().CurrentKing());
    if (outcome.successor.empty()) {
        return;
    }
    engine::Log::Info("SetKingOver: " + oldKingName + " falls, his faction passes to " + outcome.successor);
    const bool onMap = IsInWorldMapState();
    if (!outcome.message.empty()) {
        if (onMap) {
            SetIsPauseProperty(true);
            LuaFunctionHelper::CallFunction("DialogueControl.ShowBettleAwardDiaog", outcome.message);
        } else {
            // Off the map the text waits in m_awardString until the map is next entered.
            m_awardString = outcome.message;
        }
    }
    // Off the map the end is not tested here; entering the map tests the kings again.
    if (onMap) {
        CheckIsGameOver();
    }
}

bool WorldMapControl::CheckIsGameOver()
{
    GamePublic& game = GamePublic::Instance();
    const std::string state = GameEndTest::Check(game.CurrentKing(), game.Difficulty());
    if (state.empty()) {
        return false;
    }
    HistoricalEventsManager& events = HistoricalEventsManager::Instance();
    // Any end state other than kGameOver counts as a finished game. The flag is set before
    // CheckEvents so that events tied to the end can see it.
    if (state == GameEndTest::kGameOver) {
        events.SetIsGameOver(true);
    } else {
        events.SetIsGameFinish(true);
    }
    events.CheckEvents();
    ChangeGameState(state);
    return true;
}

void WorldMapControl::ChangeGameState(const std::string& state)
{
    m_isEndHandedOn = true;
    engine::Log::Info("ChangeGameState: " + state);
    if (GamePublic::Instance().FuBenID != 0) {
        OnFubenOverHandle(state);
    } else {
        LuaFunctionHelper::CallFunction("WorldMapState.ChangeGameState", state);
    }
}

void WorldMapControl::OnFubenOverHandle(const std::string& state)
{
    if (state == GameEndTest::kGameOver) {
        MessageBox::Show(kFubenLost, [] { WorldMapControl::Instance().OnQuitFuben(); });
    } else if (state == GameEndTest::kEnd) {
        // The end may be reached inside the army walk or a settlement; the backup replaces the whole store, so it
        // is loaded only once they are over. The map waits for it.
        if (IsInWorldMapState()) {
            SetIsPauseProperty(true);
        }
        TimerManager::Instance()->Yield(1, [] { WorldMapControl::Instance().EndWonFuben(); });
    }
}

void WorldMapControl::EndWonFuben()
{
    GamePublic& game = GamePublic::Instance();
    // The items, the generals sent, their gains and the slot number are copied into locals first,
    // because loading the backup replaces the store they come from.
    InsertionOrderedMap<std::string, int> items;
    if (auto king = Store().GetKingInfo(game.CurrentKing())) {
        items = king->ObjectsDic;
    }
    const std::vector<std::string> sent = game.FuBenGenerals;
    const std::vector<DungeonGains::Kept> kept = DungeonGains::Keep(sent);
    const std::shared_ptr<XMLDataFuben> row = DungeonGains::FindRow(game.FuBenID);
    const int backup = game.FuBenBackupIndex;
    if (!StartupSteps::LoadFubenBackup()) {
        // The campaign stays in its slot and nothing of the dungeon is carried over; the next entry into the map
        // tries again.
        engine::Log::Error("OnFubenOverHandle: the campaign's backup slot " + std::to_string(backup) +
                           " could not be loaded");
        MessageBox::Show("副本前的存档 (" + std::to_string(backup) + ") 读取失败, 无法返回战役, 副本收获未带回!",
                         [] { WorldMapControl::Instance().SetIsPauseProperty(false); });
        return;
    }
    // The generals sent are entered as done only after a successful load, so a failed one marks
    // nobody and the dungeon can be ended again.
    std::vector<std::string>& complete = game.FuBenCompleteGenerals();
    complete.insert(complete.end(), sent.begin(), sent.end());
    // Without a row for the dungeon the strength award is 0 and no award items follow, but the
    // generals' gains and the king's items are still brought back.
    DungeonGains::Apply(kept, row ? row->Strength : 0);
    // The king is looked up again, since the record read before the load belonged to the replaced
    // store.
    if (auto king = Store().GetKingInfo(game.CurrentKing())) {
        if (row) {
            for (const std::string& item : DungeonGains::AwardItems(*row)) {
                king->ObjectsAdd(item);
            }
        }
        // Items from the dungeon are added with their counts, while award items go in one call
        // each, so an item listed twice in the award is added twice.
        for (const auto& [item, count] : items) {
            king->ObjectsAdd(item, count);
        }
    }
    MessageBox::Show(kFubenWon, [] { WorldMapControl::Instance().OnFubenMessageOK(); });
}

void WorldMapControl::OnFubenMessageOK()
{
    ReturnFromFuben();
}

void WorldMapControl::OnQuitFuben()
{
    GamePublic& game = GamePublic::Instance();
    game.InitGodList();
    // Unlike EndWonFuben, this copies nothing beforehand, so the load discards what was gained. If
    // it fails, the message's OK only resumes the map and the player stays in the dungeon.
    if (!StartupSteps::LoadFubenBackup()) {
        engine::Log::Error("OnQuitFuben: the campaign's backup slot " + std::to_string(game.FuBenBackupIndex) +
                           " could not be loaded");
        MessageBox::Show("副本前的存档 (" + std::to_string(game.FuBenBackupIndex) + ") 读取失败, 无法返回战役!",
                         [] { WorldMapControl::Instance().SetIsPauseProperty(false); });
        return;
    }
    ReturnFromFuben();
}

void WorldMapControl::ReturnFromFuben()
{
    // The function captures nothing, so it can run after the fade when this call is long over. It
    // reads the month only then, from the loaded campaign: month 5 leads to the map, month 0 to
    // internal affairs. The load flag is cleared after ChangeState returns, so whatever runs
    // inside that call still sees it.
    auto back = [] {
        GamePublic& game = GamePublic::Instance();
        game.InitGodList();
        game.GameStatesManager()->ChangeState(game.CurrentMonth() != 0 ? "WorldMapState" : "InternalAffairsState");
        game.SetIsLoadRecord(false);
    };
    if (FadePanel::Instance().IsFading()) {
        // A second fade would be dropped with its callback, and the dungeon would never be left.
        back();
        return;
    }
    FadePanel::Instance().FadeOut(1, back);
}
