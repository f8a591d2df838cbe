#include "campaign/WorldMapFixture.h"

#include "campaign/MyPathfinding.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Random.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UtilityDigest.h"
#include "saves/RecordController.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {

// The demo's first era played by the computer kings alone at the hardest difficulty: the player's king gives no
// order, and the month's scripts are stood in for by the test: each month the generals in their cities recover,
// the kings gather their troops and every city with generals to spare sends an army at a foreign neighbour.
class DemoCampaign : public WorldMapTest
{
public:
    static constexpr int kMaxFrames = 40000;
    static constexpr int kMonthFrames = 300;

    struct Outcome
    {
        int frames = 0;
        std::string end;
        size_t citiesTaken = 0;
        size_t kingsFallen = 0;
        size_t playerMeetings = 0;
        std::string digest;
        // The falls and the end, as the log tells them.
        std::vector<std::string> story;
    };

    void TestBody() override {}

    Outcome Run(uint32_t seed)
    {
        // The real battle dialogue and end of the game, the player answering every dialogue with a fight at once,
        // which the automatic duels settle on the map (the map's run is what is watched, not the battle); the fall
        // and loot messages close at once, the date strip and the menus are not drawn, and the map's
        // month does not end on its own (the test runs the months).
        std::filesystem::copy_file(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua/WorldMapState.lua",
                                   content / "gamelua/WorldMapState.lua",
                                   std::filesystem::copy_options::overwrite_existing);
        Write("gamelua/ZDemoMonth.lua", R"(
DialogueControl.ShowBettleAwardDiaog = function(text)
    import("WorldMapControl")
    WorldMapControl.Instance.IsPause = false
end
DialogueControl.Show = function(line) if line.onClose then line.onClose() end end
DialogueControl.Clear = function() end
WorldMapState.Fight = WorldMapState.SettleByDuels
HistoryTimeControl.Show = function() end
HistoryTimeControl.Hide = function() end
SelectTargetControl.Hide = function() end
PickListView = {Close = function() end}
MarchControl = {SendPending = function() end}
WorldMapState.MonthSeconds = math.huge

function DemoEndState()
    return WorldMapState.EndState or ""
end
)");
        StartScenario(2560);
        GamePublic& game = GamePublic::Instance();
        game.SetDifficulty(2);
        game.SetCurrentKing("刘备");
        game.SetCurrentMonth(1);
        engine::Random::InitState(seed);
        EnterMap();
        Outcome outcome;
        for (; outcome.frames < kMaxFrames && CurrentStateName() == "WorldMapState"; ++outcome.frames) {
            if (outcome.frames % kMonthFrames == 0) {
                Month();
            }
            app.RunFrame();
        }
        RunFrames(2);
        if (CurrentStateName() == "EndState") {
            auto results = LuaFunctionHelper::CallFunction("DemoEndState");
            outcome.end = results && !results->empty() ? results->front().AsText() : std::string();
        }
        outcome.citiesTaken = CountContaining(" takes ");
        outcome.kingsFallen = CountContaining("SetKingOver: ");
        for (const std::string& text : log.Texts()) {
            if (text.find("SetKingOver: ") != std::string::npos ||
                text.find("ChangeGameState: ") != std::string::npos) {
                outcome.story.push_back(text);
            }
        }
        outcome.playerMeetings = CountContaining(": settled by automatic duels");
        outcome.digest = UtilityDigest::GetMD5Hash(RecordController::Instance().BuildPayload());
        return outcome;
    }

private:
    size_t CountContaining(const std::string& part) const
    {
        const std::vector<std::string> texts = log.Texts();
        return static_cast<size_t>(std::count_if(texts.begin(), texts.end(), [&part](const std::string& text) {
            return text.find(part) != std::string::npos;
        }));
    }

    void Month()
    {
        GamePublic& game = GamePublic::Instance();
        game.SetCurrentMonth(game.CurrentMonth() % 12 + 1);
        for (const auto& [name, general] : Store().Generals()) {
            if (!general->City().empty() && general->Prisoner().empty()) {
                general->SetCurHP(general->BaseHP);
                general->SetCurMP(general->BaseMP);
                general->SetSoldierCur(general->SoldierMax);
                general->SetKnightCur(general->KnightMax);
            }
        }
        Map().ConcentrateTroops();
        for (const std::string& kingName : Store().GetKingList()) {
            if (kingName == game.CurrentKing()) {
                continue;
            }
            auto king = Store().GetKingInfo(kingName);
            for (const std::string& cityName : std::vector(king ? king->Citys : std::vector<std::string>())) {
                auto city = Store().GetCityInfo(cityName);
                if (!city || city->Generals.size() < 2) {
                    continue;
                }
                for (const std::string& next :
                     MyPathfinding::Instance().GetNearbyCitys(cityName).value_or(MyPathfinding::Names())) {
                    auto target = Store().GetCityInfo(next);
                    if (target && target->King() != kingName && !game.CheckIsAlliance(target->King(), kingName)) {
                        ArmyControl::SetArmyMoveToCity(cityName, next,
                                                       std::min(5, static_cast<int>(city->Generals.size()) - 1));
                        break;
                    }
                }
            }
        }
    }
};

TEST(DemoCampaignTest, TheComputerKingsPlayTheFirstEraAndTheSameSeedEndsInTheSameStore)
{
    DemoCampaign::Outcome first;
    DemoCampaign::Outcome second;
    {
        DemoCampaign run;
        first = run.Run(7);
    }
    {
        DemoCampaign run;
        second = run.Run(7);
    }
    std::cout << "demo campaign: " << first.frames << " frames, end \"" << first.end << "\", " << first.citiesTaken
              << " cities taken, " << first.kingsFallen << " kings fallen, " << first.playerMeetings
              << " meetings with the player, digest " << first.digest << "\n";
    for (const std::string& line : first.story) {
        std::cout << "  " << line << "\n";
    }
    EXPECT_GT(first.citiesTaken, 3u);
    EXPECT_GT(first.kingsFallen, 0u);
    EXPECT_GT(first.playerMeetings, 0u);
    EXPECT_TRUE(first.end.empty() || first.end == "End" || first.end == "GameOver") << first.end;
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.end, second.end);
    EXPECT_EQ(first.story, second.story);
    EXPECT_EQ(first.digest, second.digest);
}

} // namespace
