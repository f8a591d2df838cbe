/*
 * Checks how historical events are tested and fired, from single comparisons of numbers, names and
 * flags, through the king, city, general, date and chance conditions, up to whole event lists.
 * CheckEvents walks the list, fires an event whose conditions hold, puts it in a queue and hands
 * that queue to the popup hook. Its answer tells whether the queue still holds something. Some
 * tests use up what they look at, such as the fallen king's name or the game-finish flag, so the
 * order of conditions and events matters in many cases. World, game and hook state is global and
 * is put back after each test.
 */
#include "data/RecordsFixture.h"
#include "engine/core/Random.h"
#include "events/EventEntries.h"
#include "events/HistoricalEventsManager.h"
#include "events/HistoricalEventsWorld.h"
#include "framework/startup/GamePublic.h"

namespace {

using HED = HistoricalEventsDefine;
using Manager = HistoricalEventsManager;

using namespace EventEntries;

// Kings 刘备 (成都, the player's), 曹操 (许昌) and 孙权 (建业), the bandits, and the kingless 荒城; the option
// IsShowScene on and a popup that always opens.
class HistoricalEventsChecksTest : public RecordsTest
{
protected:
    HistoricalEventsChecksTest()
    {
        BuildStore();
        RecordsWorld::CurrentKing = std::string("刘备");
        GamePublic::Instance().IsShowScene = true;
        // The hook keeps a pointer to this fixture and stays in global state, so the destructor
        // has to reset it before the next test runs.
        HistoricalEventsWorld::ShowPopup = [this](Manager::EventList&) {
            ++popups;
            return true;
        };
    }
    ~HistoricalEventsChecksTest() override
    {
        GamePublic::Reset();
        HistoricalEventsWorld::Reset();
    }

    // A manager of the test's own, apart from the running game's instance, so its list, queue and
    // flags start fresh each time.
    Manager events;
    int popups = 0;
};

TEST(HistoricalEventsItemTest, ItemTestsByType)
{
    struct Case
    {
        int32_t type;
        int32_t given;
        int value;
        bool passes;
    };
    // Each row gives the test's type, its bound and the value held against it. Type 0 passes
    // anything, 1 wants the same number, 2 at least and 3 at most the bound; 4 and -1 fail even on
    // an equal value.
    const Case numbers[] = {{0, 9, 1, true},  {1, 5, 5, true},  {1, 5, 6, false}, {2, 5, 5, true},
                            {2, 5, 6, true},  {2, 5, 4, false}, {3, 5, 5, true},  {3, 5, 4, true},
                            {3, 5, 6, false}, {4, 5, 5, false}, {-1, 5, 5, false}};
    for (const Case& c : numbers) {
        EXPECT_EQ(Manager::CheckNum({c.type, c.given}, c.value), c.passes) << c.type << " " << c.value;
    }
    struct NameCase
    {
        HED::NameData data;
        std::string value;
        bool passes;
    };
    // A missing name is not an empty one: under type 1 nullopt fails against "", while "" matches
    // it. A part of the name is not enough, and types 2 to 4 fail even when the names are equal.
    const NameCase names[] = {{{0, std::nullopt}, "x", true}, {{1, "刘备"}, "刘备", true}, {{1, "刘备"}, "刘", false},
                              {{1, std::nullopt}, "", false}, {{1, ""}, "", true},         {{2, "刘备"}, "刘备", false},
                              {{3, "刘备"}, "刘备", false},   {{4, "刘备"}, "刘备", false}};
    for (const NameCase& c : names) {
        EXPECT_EQ(Manager::CheckName(c.data, c.value), c.passes) << c.data.Type << " " << c.value;
    }
    // Type 0 ignores the fact, 1 wants it true, 2 wants it false, and 3 fails either way.
    for (bool fact : {true, false}) {
        EXPECT_TRUE(Manager::CheckBool({0}, fact));
        EXPECT_EQ(Manager::CheckBool({1}, fact), fact);
        EXPECT_EQ(Manager::CheckBool({2}, fact), !fact);
        EXPECT_FALSE(Manager::CheckBool({3}, fact));
    }
    // Types 1 to 7 and 21 are conditions; the rest of the range are not and can't make an event
    // fire by themselves.
    for (int32_t type = 0; type <= 23; ++type) {
        EXPECT_EQ(Manager::IsCondition(type), (type >= 1 && type <= 7) || type == 21) << type;
    }
}

TEST_F(HistoricalEventsChecksTest, KingTestsSeeCountsTheFallThePlayerAndTheItems)
{
    // Two pieces of one item, while the ObjectsNum test below wants exactly 1: it counts the kinds
    // of item and not the pieces.
    King("刘备").ObjectsAdd("玉玺", 2);
    struct Case
    {
        const char* label;
        HED::KingData data;
        std::string fallen;
        bool passes;
        std::string fallenAfter;
    };
    HED::KingData player;
    player.Name = Named("玩家所选的势力");
    player.IsSelect = {1};
    HED::KingData notPlayer = player;
    notPlayer.Name = Named("曹操");
    HED::KingData counts;
    counts.Name = Named("刘备");
    counts.CityNum = {1, 1};
    counts.GeneralNum = {2, 1};
    counts.PersionNum = {1, 0};
    counts.ObjectsNum = {1, 1};
    counts.HasObject = Named("玉玺");
    HED::KingData tooManyCities = counts;
    // Wants at least two cities where the king has one. This test comes before the one for the
    // fall, so the fallen king's name must survive the failure.
    tooManyCities.CityNum = {2, 2};
    HED::KingData noSuchItem = counts;
    noSuchItem.HasObject = Named("铁剑");
    HED::KingData fell;
    fell.Name = Named("曹操");
    fell.Active = {1};
    HED::KingData notByName;
    // Type 2 with the right name still selects nobody, so the check fails before it reaches the
    // fallen king.
    notByName.Name = {2, "刘备"};
    HED::KingData unknown;
    unknown.Name = Named("董卓");
    const Case cases[] = {
        {"the label stands for the current king", player, "", true, ""},
        {"another king is not the player's", notPlayer, "", false, ""},
        {"counts and items", counts, "", true, ""},
        {"a count failing before the fall leaves it", tooManyCities, "刘备", false, "刘备"},
        {"any king test reaching the fall clears it", counts, "曹操", true, ""},
        {"an item he lacks", noSuchItem, "", false, ""},
        {"the fallen king", fell, "曹操", true, ""},
        {"a king who has not fallen", fell, "", false, ""},
        {"only a particular name selects a king", notByName, "刘备", false, "刘备"},
        {"a king the store lacks", unknown, "董卓", false, "董卓"},
    };
    for (const Case& c : cases) {
        // Set again for each row because the check may clear it. It is cleared even by a passing
        // test of a different king, as the row for counts with 曹操 fallen shows, so a later test
        // for that fall would no longer find it.
        events.KingOverName = c.fallen;
        EXPECT_EQ(events.CheckKingData(c.data), c.passes) << c.label;
        EXPECT_EQ(events.KingOverName, c.fallenAfter) << c.label;
    }
}

TEST_F(HistoricalEventsChecksTest, CityTestsCompareTheKingsNameLiterally)
{
    City("成都").Defense = 80;
    struct Case
    {
        const char* label;
        HED::CityData data;
        bool passes;
    };
    HED::CityData byKing;
    byKing.Name = Named("成都");
    byKing.KingName = Named("刘备");
    byKing.DefenseNum = {1, 80};
    byKing.GeneralNum = {2, 1};
    HED::CityData byLabel = byKing;
    // The same label that stands for the current king in a king test is compared here as plain
    // text, so it matches no city's king.
    byLabel.KingName = Named("玩家所选的势力");
    HED::CityData kingless;
    kingless.Name = Named("荒城");
    // An empty particular name is a real test: it passes only for a city without a king.
    kingless.KingName = Named("");
    HED::CityData poorer = byKing;
    // Wants at most 10 money, and the city has more. The other tests are copied from the passing
    // case, so this one alone makes the difference.
    poorer.MoneyNum = {3, 10};
    HED::CityData unknown;
    unknown.Name = Named("洛阳");
    const Case cases[] = {
        {"the king by name", byKing, true},
        {"the player's label is not replaced", byLabel, false},
        {"a kingless city has the empty king", kingless, true},
        {"money above the bound", poorer, false},
        {"a city the store lacks", unknown, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Manager::CheckCityData(c.data), c.passes) << c.label;
    }
}

TEST_F(HistoricalEventsChecksTest, GeneralTestsFindAThingAmongWeaponHorseAndItem)
{
    // Fills the general's item slot, so that the rows below can find one thing each in the weapon,
    // the horse and the item.
    General("关羽").Thing = "玉玺";
    struct Case
    {
        const char* thing;
        bool passes;
    };
    for (const Case& c : {Case{"青釭剑", true}, Case{"的卢", true}, Case{"玉玺", true}, Case{"铁剑", false}}) {
        HED::GeneralData data;
        data.Name = Named("关羽");
        data.KingName = Named("刘备");
        // Status has to be true and prison false, and strength at least 98. All of these hold for
        // each row, so the thing's name alone decides the result.
        data.IsStatus = {1};
        data.IsPrision = {2};
        data.StrengthNum = {2, 98};
        data.ThingsName = Named(c.thing);
        EXPECT_EQ(Manager::CheckGeneralData(data), c.passes) << c.thing;
    }
    HED::GeneralData missing;
    missing.Name = Named("吕布");
    EXPECT_FALSE(Manager::CheckGeneralData(missing));
}

TEST_F(HistoricalEventsChecksTest, DateTestsReadTheYearAndTheMonth)
{
    RecordsWorld::CurrentYear = 200;
    GamePublic::Instance().SetCurrentMonth(3);
    // Year and month must both pass: 200 is the exact year and 3 is at least 3, while the next
    // line asks for month 4 or later and fails. In the last one the month test passes anything, so
    // the year, 200 against at most 199, fails it.
    EXPECT_TRUE(Manager::CheckHistoryTime({{1, 200}, {2, 3}}));
    EXPECT_FALSE(Manager::CheckHistoryTime({{1, 200}, {2, 4}}));
    EXPECT_FALSE(Manager::CheckHistoryTime({{3, 199}, {0, 0}}));
}

TEST_F(HistoricalEventsChecksTest, AChanceDrawsFromZeroToNinetyNineAndPassesAtOrBelowItsValue)
{
    struct Case
    {
        HED::NameData chance;
        int passing;
    };
    // Over the hundred draws, 30 passes 31 of them and 0 passes one.
    const Case cases[] = {{Named("30"), 31}, {Named("0"), 1}, {Named("99"), 100}, {Named("abc"), 1}};
    for (const Case& c : cases) {
        // The draws are recorded first and the generator is then set back to the same seed, so
        // each check below meets the number already noted for it. This works only if a check takes
        // exactly one draw.
        engine::Random::InitState(7);
        std::vector<int> draws;
        for (int i = 0; i < 500; ++i) {
            draws.push_back(engine::Random::Range(0, 100));
        }
        engine::Random::InitState(7);
        int passed = 0;
        for (int draw : draws) {
            const bool passes = Manager::CheckRandomData({c.chance});
            // For "30" the passing count is 31, so draws 0 to 30 pass. "abc" behaves like "0" and
            // passes on a draw of 0 alone.
            EXPECT_EQ(passes, draw <= c.passing - 1) << c.chance.Text() << " " << draw;
            passed += passes ? 1 : 0;
        }
        // Guards against a sample with no passing draw, which would leave the boundary untested.
        EXPECT_GT(passed, 0);
    }
    // Any other name type passes without a draw.
    engine::Random::InitState(7);
    const int next = engine::Random::Range(0, 100);
    engine::Random::InitState(7);
    EXPECT_TRUE(Manager::CheckRandomData({{2, "0"}}));
    // The generator gives the same number as it does straight after seeding, so the check in
    // between took none.
    EXPECT_EQ(engine::Random::Range(0, 100), next);
}

TEST_F(HistoricalEventsChecksTest, EventsFireOneACallInListOrderAndOnlyWithAConditionTested)
{
    // A dialogue is not a condition. An event that holds nothing else has had no condition tested,
    // so it must never fire, though nothing in it fails.
    HED::DialogueData line;
    line.Message = Named("只有对话");
    HED::HappenEventData afterFirst{Named("第一")};
    // 第二 stands before the event it depends on. In the first call it is tested while 第一 has not
    // happened yet, so it has to wait for the second call.
    events.m_listEvent = {Event("无条件", {Entry(line)}), Event("第二", {Entry(afterFirst)}),
                          Event("第一", {Entry(HED::GameFinishData{})})};
    events.SetIsGameFinish(true);

    EXPECT_TRUE(events.CheckEvents());
    EXPECT_TRUE(events.m_listEvent[2]->IsHappen);
    EXPECT_FALSE(events.m_listEvent[1]->IsHappen);
    // Testing the finish condition uses the flag up, so a second event waiting for it would need
    // it set again.
    EXPECT_FALSE(events.IsGameFinish());
    ASSERT_EQ(events.m_listHappenEvent.size(), 1u);
    const std::vector<std::string> infos = log.Texts(engine::LogType::Log);
    EXPECT_NE(
        std::find(infos.begin(), infos.end(), "HistoricalEventsManager: the event 第一 happens\n【条件】 游戏成功: 无"),
        infos.end());
    // The queue still waits, so the check answers true; the event that needed the first fires now.
    EXPECT_TRUE(events.CheckEvents());
    EXPECT_TRUE(events.m_listEvent[1]->IsHappen);
    EXPECT_EQ(events.m_listHappenEvent.size(), 2u);
    // Nothing new fires this time, but the two queued events are still there, so the answer stays
    // true and the popup is shown a third time.
    EXPECT_TRUE(events.CheckEvents());
    EXPECT_EQ(events.m_listHappenEvent.size(), 2u);
    EXPECT_FALSE(events.m_listEvent[0]->IsHappen);
    EXPECT_EQ(popups, 3);

    // With the queue emptied and no event left that can fire, the answer is finally false.
    events.m_listHappenEvent.clear();
    EXPECT_FALSE(events.CheckEvents());
}

TEST_F(HistoricalEventsChecksTest, AFailedTestLeavesTheFlagsOfTheTestsAfterIt)
{
    // Draws start at 0, so a chance of -1 can't pass. It stands first in its event, which stops
    // the test before the finish condition is reached and its flag used up.
    HED::RandomData never{Named("-1")};
    events.m_listEvent = {Event("终", {Entry(never), Entry(HED::GameFinishData{})}),
                          Event("败", {Entry(HED::GameOverData{})})};
    events.SetIsGameFinish(true);
    events.SetIsGameOver(false);
    EXPECT_FALSE(events.CheckEvents());
    EXPECT_TRUE(events.IsGameFinish());
    EXPECT_FALSE(events.m_listEvent[1]->IsHappen);

    // With the option off nothing is tested and the flags stay.
    GamePublic::Instance().IsShowScene = false;
    // The over flag would fire the second event, so it has to be the option alone that holds it
    // back. Switching the option on again fires it with the same flag, which is then cleared.
    events.SetIsGameOver(true);
    EXPECT_FALSE(events.CheckEvents());
    EXPECT_TRUE(events.IsGameOver());
    GamePublic::Instance().IsShowScene = true;
    EXPECT_TRUE(events.CheckEvents());
    EXPECT_FALSE(events.IsGameOver());
    EXPECT_TRUE(events.m_listEvent[1]->IsHappen);
}

TEST_F(HistoricalEventsChecksTest, AConditionWithoutItsRecordFailsAndAResultWithoutOneIsPassedOver)
{
    // The type promises a record but none is set. As a condition this fails its event; as a result
    // it is skipped, and the event still fires on its game-over condition.
    HED::ConditionData bare;
    bare.Type = static_cast<int32_t>(HED::ConditionType::King);
    HED::ConditionData bareResult;
    bareResult.Type = static_cast<int32_t>(HED::ConditionType::KingUp);
    events.m_listEvent = {Event("空", {bare}), Event("半", {Entry(HED::GameOverData{}), bareResult})};
    events.SetIsGameOver(true);
    EXPECT_TRUE(events.CheckEvents());
    EXPECT_FALSE(events.m_listEvent[0]->IsHappen);
    EXPECT_TRUE(events.m_listEvent[1]->IsHappen);
}

TEST_F(HistoricalEventsChecksTest, ARepeatableEventFiresAgainWhileItsConditionsHold)
{
    // A city that merely has to exist holds on every call and uses up no flag, so nothing but
    // IsRepeat decides whether the event may fire again.
    HED::CityData city;
    city.Name = Named("成都");
    auto repeat = Event("再", {Entry(city)});
    repeat->IsRepeat = true;
    events.m_listEvent = {repeat};
    EXPECT_TRUE(events.CheckEvents());
    EXPECT_TRUE(events.CheckEvents());
    EXPECT_EQ(events.m_listHappenEvent.size(), 2u);
    // Both queue entries point to the same event, not to copies, so a change made through one
    // shows in the other.
    EXPECT_EQ(events.m_listHappenEvent[0], events.m_listHappenEvent[1]);
}

TEST_F(HistoricalEventsChecksTest, APopupThatCannotOpenEmptiesTheQueueAndResumesTheMap)
{
    std::vector<bool> pauses;
    // The map is the current state, so the check pauses it before opening the popup. When the
    // popup refuses, the pause has to be lifted again or the map would stay stopped.
    HistoricalEventsWorld::CurrentStateName = [] { return std::string("WorldMapState"); };
    HistoricalEventsWorld::SetWorldMapPause = [&](bool pause) { pauses.push_back(pause); };
    HistoricalEventsWorld::ShowPopup = [](Manager::EventList&) { return false; };
    events.m_listEvent = {Event("终", {Entry(HED::GameFinishData{})})};
    events.SetIsGameFinish(true);
    EXPECT_FALSE(events.CheckEvents());
    // The event counts as happened although nobody saw it, so it will not be tried again at the
    // next check.
    EXPECT_TRUE(events.m_listEvent[0]->IsHappen);
    EXPECT_TRUE(events.m_listHappenEvent.empty());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(HistoricalEventsChecksTest, EnteringInternalAffairsChecksTheRunningGamesEvents)
{
    // GamePublic asks the shared instance and not the fixture's own manager, so the event has to
    // be placed there.
    Manager& running = Manager::Instance();
    running.ReplaceEvents({Event("终", {Entry(HED::GameFinishData{})})});
    running.SetIsGameFinish(true);
    GamePublic::Instance().CheckHistoricalEvent();
    EXPECT_TRUE(running.m_listEvent[0]->IsHappen);
    EXPECT_EQ(popups, 1);
    // The fixture's destructor doesn't reset this instance, so the test does it itself, or the
    // event would remain for later tests.
    Manager::Reset();
}

TEST_F(HistoricalEventsChecksTest, NamePickersGiveTheNameTypesTheirMeaning)
{
    // Type 1 gives the name as written, 2 the current king or his city whatever is written, and 0
    // nothing.
    EXPECT_EQ(Manager::GetKingName({1, "孙权"}), "孙权");
    EXPECT_EQ(Manager::GetKingName({2, "孙权"}), "刘备");
    EXPECT_EQ(Manager::GetKingName({0, "孙权"}), "");
    EXPECT_EQ(Manager::GetCityName({2, ""}), "成都");
    // Type 3 picks from the other side and may answer differently each time, so it is asked
    // repeatedly. A general must serve a king other than the player's: one with no king at all
    // doesn't count.
    for (int i = 0; i < 20; ++i) {
        const std::string enemy = Manager::GetKingName({3, ""});
        EXPECT_TRUE(enemy == "曹操" || enemy == "孙权") << enemy;
        const std::string general = Manager::GetGeneralName({3, ""});
        EXPECT_NE(General(general).King(), "刘备") << general;
        EXPECT_FALSE(General(general).King().empty()) << general;
        EXPECT_NE(Manager::GetCityName({3, ""}), "成都");
    }
}

} // namespace
