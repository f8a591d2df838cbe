/*
 * Drives the game's shared GamePublic instance through start-up and the loading of scenarios,
 * using demo content that a test can alter first. StartUp reads the era list, the god list and the
 * hidden cities, so files are written or removed before it is called. LoadTimesInfo then starts a
 * new game of one scenario, and king, alliance and duel queries work on the data it loaded.
 * Several tests put odd values in the game first, so that whatever a load resets, or leaves alone,
 * becomes visible.
 */
#include "framework/StartUpFixture.h"

#include "data/DataManager.h"
#include "data/DataVarnekSystem.h"
#include "data/KingInfo.h"
#include "data/XMLDataFuben.h"
#include "data/XMLDataTable.h"
#include "engine/core/DateTime.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The game started over the demo content, on the start menu; no scenario is loaded yet.
class GamePublicScenarioTest : public StartUpTest
{
protected:
    static GamePublic& Game() { return GamePublic::Instance(); }
};

TEST_F(GamePublicScenarioTest, StartUpReadsTheEraListTheGodsTheEraYearsAndTheHiddenCities)
{
    StartUp();
    EXPECT_EQ(Game().TimesList(), Names{"群雄割据"});
    EXPECT_EQ(Game().ListGod(), Names{"于吉"});
    EXPECT_EQ(Game().ListHideCitys(), Names{"蓬莱"});
    ASSERT_NE(Game().TimesYearData(), nullptr);
    EXPECT_FALSE(Game().TimesYearData()->empty());
    // The settings were read too: the helper is on in a fresh install.
    EXPECT_TRUE(Game().IsHelper);
}

TEST_F(GamePublicScenarioTest, TheRecordsReadTheGamesOwnMembers)
{
    StartUp();
    Game().SetCurrentYear(201);
    Game().SetCurrentKing("曹操");
    // The list is changed in place through the returned reference. The records must see the new
    // entry, which proves they read the game's own list and not a copy taken at start-up.
    Game().ListGod().push_back("左慈");
    Game().FuBenCompleteGenerals().push_back("关羽");
    EXPECT_EQ(RecordsWorld::CurrentYear.Get(), 201);
    EXPECT_EQ(RecordsWorld::CurrentKing.Get(), "曹操");
    EXPECT_TRUE(RecordsWorld::IsGodKing("左慈"));
    EXPECT_EQ(RecordsWorld::FuBenCompleteGenerals.Get(), Names{"关羽"});
    EXPECT_EQ(RecordsWorld::ListHideCitys.Get(), Game().ListHideCitys());
    EXPECT_EQ(RecordsWorld::TimesYear.Get(), Game().TimesYearData());
}

TEST_F(GamePublicScenarioTest, ListFilesKeepTheirNonBlankLinesTrimmedAndUnknownNamesAreLoggedOnce)
{
    // The text mixes padding, an empty line and Windows line ends. Two names remain after
    // trimming, and 无名仙 matches no king of the scenario.
    Write("kqmq2/Config/Extend/God.txt", "\r\n  于吉 \r\n\r\n无名仙\r\n");
    Write("kqmq2/Config/Extend/CityHide.txt", "建业\r\n\t\r\n空城\r\n");
    StartUp();
    EXPECT_EQ(Game().ListGod(), (Names{"于吉", "无名仙"}));
    EXPECT_EQ(Game().ListHideCitys(), (Names{"建业", "空城"}));
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    // The second load meets the same unknown names again, so the counts of one below show that the
    // warning is not repeated.
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    EXPECT_EQ(log.Count("The god list names a king the scenario does not have: 无名仙"), 1u);
    EXPECT_EQ(log.Count("The hidden-city list names a city the scenario does not have: 空城"), 1u);
    EXPECT_EQ(Game().ListGod(), (Names{"于吉", "无名仙"}));
}

TEST_F(GamePublicScenarioTest, MissingListFilesLeaveTheListsEmpty)
{
    std::filesystem::remove(content / "kqmq2/Config/Extend/God.txt");
    std::filesystem::remove(content / "kqmq2/Config/Extend/CityHide.txt");
    StartUp();
    EXPECT_TRUE(Game().ListGod().empty());
    EXPECT_TRUE(Game().ListHideCitys().empty());
}

TEST_F(GamePublicScenarioTest, TheEraListNamesEachScenarioByTheSecondFieldOfItsEntryAndKeepsEveryPlace)
{
    StartUp();
    log.Clear();
    auto system = std::make_shared<DataVarnekSystem>();
    // The second field is trimmed and later fields are ignored, so the first entry gives 群雄割据. The
    // entry 短 has no comma, and its whole text is kept as the name.
    system->Times = {"1, 群雄割据 ,190", "2,天下三分,\r", "短", "3,赤壁,208,extra"};
    LuaDataManager::VarnekSystem = system;
    // A name's place in the list stands for its scenario number. Dropping 短 would move 赤壁 from
    // fourth to third and make it name the wrong scenario.
    Game().InitTimesList();
    // The fourth entry still names the fourth scenario.
    EXPECT_EQ(Game().TimesList(), (Names{"群雄割据", "天下三分", "短", "赤壁"}));
    EXPECT_EQ(log.Count("InitTimesList: the era entry \"短\" has no name; it keeps its place"), 1u);
}

TEST_F(GamePublicScenarioTest, LoadingTheFirstScenarioStartsANewGameOfIt)
{
    StartUp();
    // These members are given leftovers of an earlier game, so the checks after the load can tell
    // a real reset from a value that was never touched.
    Game().FuBenID = 3;
    Game().FuBenBackupIndex = 2;
    Game().FuBenGenerals = {"张飞"};
    Game().GeneralMustKillMagic["关羽"] = 7;
    Game().SetCurrentMonth(5);
    Game().SetCanShowAD(0);
    const engine::DateTime loadedAt{2026, 3, 4, 5, 6, 7, 0};
    app.GetManualClock()->SetNow(loadedAt);

    ASSERT_TRUE(Game().LoadTimesInfo(1));
    EXPECT_EQ(Game().CurrentTimes(), 1);
    EXPECT_EQ(Game().CurrentYear(), 190);
    EXPECT_EQ(Game().CurrentMonth(), 0);
    EXPECT_EQ(Game().CanShowAD(), 1);
    // The clock's local date and time as ticks; the manual clock does not move while the load runs.
    EXPECT_EQ(Game().RecordID(), std::to_string(app.GetClock().Now().Ticks()));
    // The id is decimal text, and reading it as a double can round a large tick count, so the
    // comparison allows a margin.
    EXPECT_NEAR(std::stod(Game().RecordID()), static_cast<double>(loadedAt.Ticks()), 10000.0);
    EXPECT_EQ(Game().CurrentKing(), "董卓");
    // A new game starts with the first king of the list, here 董卓, who is not in the god list.
    EXPECT_EQ(Game().CurrentKing(), Game().DataManager()->GetKingList().front());
    EXPECT_EQ(Game().FuBenID, 0);
    EXPECT_EQ(Game().FuBenBackupIndex, 0);
    EXPECT_TRUE(Game().FuBenGenerals.empty());
    EXPECT_TRUE(Game().GeneralMustKillMagic.empty());
    EXPECT_TRUE(Game().DataManager()->Kings().ContainsKey("袁绍"));
    EXPECT_EQ(Game().ListGod(), Names{"于吉"});

    // A later load is a new game with an id of its own.
    app.GetManualClock()->SetNow(loadedAt.AddSeconds(1));
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    EXPECT_NEAR(std::stod(Game().RecordID()), static_cast<double>(loadedAt.AddSeconds(1).Ticks()), 10000.0);
}

TEST_F(GamePublicScenarioTest, APrunedGodListDoesNotLetAGodBeTheFirstKingOfANewGame)
{
    // 董卓 would normally be the first king chosen, so naming him a god forces the load to pass him
    // over.
    Write("kqmq2/Config/Extend/God.txt", "董卓\n于吉\n");
    StartUp();
    // An earlier game dropped the gods that had vanished.
    Game().ListGod().clear();
    // The load has to restore the god list from the file before it picks a king. With the emptied
    // list, 董卓 would not be recognised as a god and would be chosen.
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    EXPECT_NE(Game().CurrentKing(), "董卓");
    EXPECT_EQ(Game().ListGod(), (Names{"董卓", "于吉"}));
}

TEST_F(GamePublicScenarioTest, AScenarioThatCannotBePlayedLeavesTheRunningGameAsItWas)
{
    // Scenario 2 has sheets but no king; scenario 3 has no sheets at all.
    for (const char* sheet : {"System", "King", "City", "General", "Path"}) {
        Write(std::string("kqmq2/Config/kq02/Times2_") + sheet + ".xml",
              std::string(sheet) == "System" ? "<root><RECORD YEAR=\"200\"/></root>" : "<root/>");
    }
    StartUp();
    // Gives the failing loads a running game that they could damage.
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    struct Case
    {
        int scenario;
        std::string reason;
    };
    const Case cases[] = {{2, "LoadTimesInfo: scenario 2 has no king to play"},
                          {3, "LoadTimesInfo: scenario 3 cannot be read: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Month 4 and an empty god list are states a successful load would not leave, as it sets
        // the month to 0 and refills the list. A load that failed halfway would give itself away
        // here.
        Game().SetCurrentMonth(4);
        Game().ListGod().clear();
        const std::string id = Game().RecordID();
        // The tables in use are remembered and compared after the failure, so a load that swapped
        // any of them before failing is noticed.
        const auto kings = Game().DataManager()->KingsTable();
        const auto kingSheet = LuaDataManager::King;
        const auto system = LuaDataManager::TimesSystem;
        log.Clear();

        EXPECT_FALSE(Game().LoadTimesInfo(c.scenario));
        const auto errors = log.Texts(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix. The message for scenario 3 goes on with details that the case leaves out.
        EXPECT_EQ(errors.front().rfind(c.reason, 0), 0u) << errors.front();
        EXPECT_EQ(Game().CurrentTimes(), 1);
        EXPECT_EQ(Game().CurrentMonth(), 4);
        EXPECT_EQ(Game().CurrentYear(), 190);
        EXPECT_EQ(Game().RecordID(), id);
        EXPECT_EQ(Game().CurrentKing(), "董卓");
        EXPECT_EQ(Game().DataManager()->KingsTable(), kings);
        EXPECT_EQ(LuaDataManager::King, kingSheet);
        EXPECT_EQ(LuaDataManager::TimesSystem, system);
        EXPECT_TRUE(Game().ListGod().empty());
    }
}

TEST_F(GamePublicScenarioTest, AllianceQueriesNeedTwoKingsOfTheStore)
{
    StartUp();
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    std::shared_ptr<KingInfo> dong = Game().DataManager()->GetKingInfo("董卓");
    ASSERT_NE(dong, nullptr);
    // This makes 袁绍 an ally of 董卓. 曹操, named in the next argument, does not become one, as the
    // second case below checks.
    dong->AddAlliance(3, "袁绍", "曹操", "");
    struct Case
    {
        const char* king1;
        const char* king2;
        bool allied;
    };
    const Case cases[] = {{"董卓", "袁绍", true}, {"董卓", "曹操", false}, {"董卓", "无名", false}, {"无名", "袁绍", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.king1) + c.king2);
        EXPECT_EQ(Game().CheckIsAlliance(c.king1, c.king2), c.allied);
    }
    // Naming a king the store does not have changes nothing, so the existing alliance must still
    // stand afterwards.
    Game().RemoveAlliance("无名", "袁绍");
    EXPECT_TRUE(Game().CheckIsAlliance("董卓", "袁绍"));
    Game().RemoveAlliance("董卓", "袁绍");
    EXPECT_FALSE(Game().CheckIsAlliance("董卓", "袁绍"));
}

TEST_F(GamePublicScenarioTest, ACityIsADungeonOnlyWhenTheDungeonTableHasIt)
{
    StartUp();
    EXPECT_FALSE(Game().CheckIsFuben("蓬莱"));
    // 蓬莱 is already a hidden city, but that does not make it a dungeon until the table has a row
    // whose City names it. 仙岛 appears only as ToCity, which does not count.
    LuaDataManager::Fuben = XMLDataTable::Parse("<root><R City='蓬莱' Index='1' Thing='玉符' ToCity='仙岛'/></root>",
                                                "test", XMLDataFuben::TableShape());
    EXPECT_TRUE(Game().CheckIsFuben("蓬莱"));
    EXPECT_FALSE(Game().CheckIsFuben("仙岛"));
}

} // namespace

namespace {

TEST_F(GamePublicScenarioTest, TheDuelOpponentComesFromAGodKingThatStillHasGenerals)
{
    StartUp();
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    std::shared_ptr<KingInfo> yuji = Game().DataManager()->GetKingInfo("于吉");
    std::shared_ptr<KingInfo> yuan = Game().DataManager()->GetKingInfo("袁绍");
    ASSERT_NE(yuji, nullptr);
    ASSERT_NE(yuan, nullptr);
    ASSERT_FALSE(yuan->Generals.empty());
    yuji->Generals.clear();
    // One name without a king, one king whose generals were just removed, and one who still has
    // some: only the last can supply an opponent.
    Game().ListGod() = {"无名", "于吉", "袁绍"};
    // Repeated because one lucky draw could hide a mistake. If the three names were drawn evenly
    // without skipping the unusable ones, a single draw would still land on 袁绍 one time in three.
    for (int draw = 0; draw < 20; ++draw) {
        const std::string opponent = Game().GetGodSoloGeneral("董卓");
        EXPECT_NE(std::find(yuan->Generals.begin(), yuan->Generals.end(), opponent), yuan->Generals.end()) << opponent;
    }

    // With no god king that has a general, another general of the store is the opponent.
    Game().ListGod() = {"于吉"};
    // The dictionary's key is the general's name, so the first entry serves as a fighter known to
    // be in the store.
    const std::string fighter = Game().DataManager()->Generals().At(0).first;
    const std::string other = Game().GetGodSoloGeneral(fighter);
    EXPECT_NE(other, fighter);
    EXPECT_TRUE(Game().DataManager()->Generals().ContainsKey(other));
}

TEST_F(GamePublicScenarioTest, WithoutAnyOtherGeneralThereIsNoOpponent)
{
    StartUp();
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    const std::string fighter = Game().DataManager()->Generals().At(0).first;
    // The store is replaced by one holding just the fighter. With the god list emptied too, both
    // sources of opponents are used up, and the answer is an empty string.
    auto alone = std::make_shared<DataManager::GeneralDictionary>();
    alone->Add(fighter, Game().DataManager()->Generals().At(0).second);
    Game().DataManager()->SetGenerals(alone);
    Game().ListGod().clear();
    EXPECT_EQ(Game().GetGodSoloGeneral(fighter), "");
}

TEST_F(GamePublicScenarioTest, ChoosingTheDuelGeneralMarksTheDuelUnderWay)
{
    StartUp();
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    // A single call must both raise the duel flag and remember the chosen name.
    Game().OnSoloGeneralSelect("董卓");
    EXPECT_TRUE(Game().IsInternalAffairsSolo());
    EXPECT_EQ(Game().m_selectSoloGeneral, "董卓");
}

} // namespace
