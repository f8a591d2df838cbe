/*
 * Builds the record store from small scenario sheets and checks the state that comes out, from the
 * plain fixture scenario to sheets that contradict each other. A test prepares the sheet tables,
 * lets InitDataManager turn them into kings, cities and generals, and then reads the records and
 * the log back. Changes to rows or tables have to come before that build, because the build is
 * what reads them. CheckDataPassTest runs a table of such cases in one test, while the other tests
 * call the store directly, also to check it again, reset it or build it twice.
 */
#include "data/ScenarioFixture.h"

#include <functional>

namespace {

using Strings = std::vector<std::string>;

using DataManagerBuildTest = ScenarioTest;

TEST_F(DataManagerBuildTest, TheFixtureScenarioBuildsEveryKingCityGeneralAndNoArmies)
{
    LoadScenario();
    DataManager& store = Store();
    EXPECT_EQ(store.Kings().Keys(), (Strings{"刘备", "曹操", kThief}));
    EXPECT_EQ(store.GetCityList(), (Strings{"新野", "许昌"}));
    // 关羽 is listed although he is not yet on the map: this list does not filter by status.
    EXPECT_EQ(store.GetAllGeneralList(), (Strings{"刘备", "曹操", "关羽"}));
    EXPECT_TRUE(store.Armys().empty());
    EXPECT_EQ(LuaDataManager::Path->Data()->Count(), 1u);
    EXPECT_EQ(LuaDataManager::TimesSystem->YEAR, "194");

    EXPECT_EQ(King("刘备").Citys, (Strings{"新野"}));
    EXPECT_EQ(King("刘备").Generals, (Strings{"刘备"}));
    EXPECT_EQ(King("曹操").Citys, (Strings{"许昌"}));
    EXPECT_EQ(General("刘备").Status, GeneralInfo::kOnMap);
    EXPECT_EQ(General("刘备").Level, 3);
    EXPECT_EQ(General("曹操").Level, 4);
    EXPECT_EQ(General("关羽").Status, GeneralInfo::kNotYet);
    EXPECT_EQ(General("关羽").King(), "");
    // The message after << is evaluated only when the check fails, that is when the list has an
    // entry, so front() is not called on an empty vector.
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
}

TEST_F(DataManagerBuildTest, TheFixtureScenarioGetsGovernorsAndStrategistsFromItsGarrisons)
{
    LoadScenario();
    EXPECT_EQ(City("新野").Major, "刘备");
    // The garrison is a single general, so both posts fall to the same man; the same goes for 许昌
    // below.
    EXPECT_EQ(City("新野").Wise, "刘备");
    EXPECT_EQ(City("许昌").Major, "曹操");
    EXPECT_EQ(City("许昌").Wise, "曹操");
}

TEST_F(DataManagerBuildTest, TheBanditKingIsAddedLastWithTheTroopFlag)
{
    LoadScenario();
    const KingInfo& bandit = King(kThief);
    EXPECT_TRUE(bandit.Active);
    EXPECT_EQ(bandit.Name, kThief);
    EXPECT_EQ(bandit.FlagNum, 9);
    // Indexes count from 0 in the order the kings are added, so after the two kings of the sheet
    // the bandit gets 2.
    EXPECT_EQ(bandit.Index, 2);
    EXPECT_EQ(bandit.Select, 0);
}

TEST_F(DataManagerBuildTest, AKingSheetWithTheBanditKingGetsNoSecondOneAndKeepsItsIndex)
{
    // The row takes the fourth place, behind the three kings already in kingRows, which gives the
    // index 3 below. Its FLAGNUM of 1 does not last: the bandit ends with flag 9 whether or not
    // the sheet names him.
    kingRows += R"(<R NAME="黄巾" FLAGNUM="1" SELECT="0" Type="0"/>)";
    LoadSheets();
    Store().InitDataManager();
    EXPECT_EQ(Store().Kings().Count(), 4u);
    EXPECT_EQ(King(kThief).Index, 3);
    EXPECT_EQ(King(kThief).FlagNum, 9);
}

// Works on a copy and replaces the first match only. A pattern that is not found is recorded as a
// failure and the text comes back unchanged, so a case whose rows have drifted does not quietly
// test the unedited sheet. EXPECT is used because the ASSERT macros cannot stand in a function
// that returns a value.
std::string WithReplaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One consistency case: the sheet rows changed before the build, and what the store holds after it.
class CheckDataPassTest;
struct CheckDataCase
{
    const char* name;
    // Both steps are plain function pointers, so the lambdas in the case table cannot capture
    // anything. The edit gets the test as its argument, and the check reaches the store through
    // static accessors.
    void (*before)(CheckDataPassTest& test);
    void (*after)();
};

// Opens to the case lambdas what they need of the fixture: record lookups by name for the checks,
// and the row texts by reference for the edits.
class CheckDataPassTest : public RecordsTest
{
public:
    using RecordsTest::City;
    using RecordsTest::General;
    using RecordsTest::King;
    std::string& Cities() { return cityRows; }
    std::string& Generals() { return generalRows; }
    // Each case starts from the same rows and an empty store.
    void Run(const CheckDataCase& c)
    {
        // The edits change these member strings in place, and all cases run inside one test with
        // one fixture object. Without the copies put back at the end, the changes of one case
        // would carry over into the next.
        const std::string kings = kingRows;
        const std::string cities = cityRows;
        const std::string generals = generalRows;
        RecordsWorld::Store.reset();
        // The edit has to precede LoadSheets, which makes the tables from the row texts; a later
        // change to a row would not reach the build.
        c.before(*this);
        LoadSheets();
        Store().InitDataManager();
        c.after();
        kingRows = kings;
        cityRows = cities;
        generalRows = generals;
    }
};

TEST_F(CheckDataPassTest, EachPassRepairsTheStore)
{
    using T = CheckDataPassTest;
    const CheckDataCase cases[] = {
        {"a king whose namesake general is not on the map is dropped; his city and generals go free",
         [](T& self) {
             // 孙权 loses his city, which keeps him off the map and costs him his kingship. 周瑜 is
             // added to 建业 so that the fallen king leaves a general behind to be released.
             self.Generals() =
                 WithReplaced(self.Generals(), R"(CITY="建业" Status="登" TYPE="4")", R"(CITY="" Status="登" TYPE="4")");
             self.Generals() += R"(<R NAME="周瑜" STR="70" INT="95" CITY="建业" Status="登" TYPE="1"/>)";
         },
         [] {
             EXPECT_FALSE(Store().Kings().ContainsKey("孙权"));
             EXPECT_EQ(T::City("建业").King(), "");
             EXPECT_EQ(T::General("周瑜").Status, GeneralInfo::kFree);
             EXPECT_EQ(T::General("周瑜").King(), "");
             EXPECT_EQ(T::General("周瑜").City(), "");
             // The row says 登, but a general with no city does not get onto the map. He ends as
             // not yet there, unlike 周瑜, who had a place, lost his king and is free.
             EXPECT_EQ(T::General("孙权").Status, GeneralInfo::kNotYet);
         }},
        {"a city whose king has no general in it loses its king",
         [](T& self) {
             self.Cities() = WithReplaced(self.Cities(), R"(NAME="荒城" KING="")", R"(NAME="荒城" KING="刘备")");
             // The general whose row names 荒城 is taken out of it as well, so the city has a king
             // on paper and nobody in it.
             self.Generals() = WithReplaced(self.Generals(), R"(CITY="荒城" Status="未")", R"(CITY="" Status="未")");
         },
         [] {
             EXPECT_EQ(T::City("荒城").King(), "");
             // The link is undone on both sides: the city has no king, and the king's own list is
             // back to 成都.
             EXPECT_EQ(T::King("刘备").Citys, (Strings{"成都"}));
         }},
        {"a city with a king and no governor or strategist takes its lone general as both",
         [](T& self) { self.Cities() = WithReplaced(self.Cities(), R"(MAJOR="孙权")", R"(MAJOR="" WISE="")"); },
         [] {
             EXPECT_EQ(T::City("建业").Major, "孙权");
             EXPECT_EQ(T::City("建业").Wise, "孙权");
         }},
        {"a governor who names no general is picked again from the garrison",
         [](T& self) { self.Cities() = WithReplaced(self.Cities(), R"(MAJOR="曹操")", R"(MAJOR="无名" WISE="张辽")"); },
         [] {
             // The strongest of the garrison; the king wins only over those before him.
             EXPECT_EQ(T::City("许昌").Major, "张辽");
             EXPECT_EQ(T::City("许昌").Wise, "张辽");
         }},
        {"a governor named from another city is seated in this one under its king",
         [](T& self) {
             self.Cities() = WithReplaced(self.Cities(), R"(MAJOR="孙权")", R"(MAJOR="张辽" WISE="孙权")");
         },
         [] {
             // Being named governor is enough to move him. He leaves 许昌, whose garrison shrinks to
             // 曹操, and his king changes together with his city.
             EXPECT_EQ(T::General("张辽").City(), "建业");
             EXPECT_EQ(T::General("张辽").King(), "孙权");
             // Seating the strategist after him moves the king behind him in the garrison.
             EXPECT_EQ(T::City("建业").Generals, (Strings{"张辽", "孙权"}));
             EXPECT_EQ(T::City("许昌").Generals, (Strings{"曹操"}));
         }},
        {"an unowned city keeps its unknown governor: nobody can be picked there",
         [](T& self) {
             self.Cities() = WithReplaced(self.Cities(), R"(NAME="荒城" KING="")", R"(NAME="荒城" KING="" MAJOR="无名")");
         },
         [] {
             EXPECT_EQ(T::City("荒城").King(), "");
             EXPECT_EQ(T::City("荒城").Major, "无名");
         }},
    };
    for (const CheckDataCase& c : cases) {
        // The checks sit in lambdas far from this loop, so the trace adds the name of the running
        // case to a failure.
        SCOPED_TRACE(c.name);
        Run(c);
    }
}

TEST_F(DataManagerBuildTest, AGeneralWhoseCityIsGoneGoesFreeWhenTheStoreIsCheckedAgain)
{
    LoadScenario();
    DataManager& store = Store();
    // Taking the city out of the table directly leaves 曹操 pointing at a key that is gone.
    // CheckData has to find this by itself, without a new build.
    store.Citys().Remove("许昌");
    store.CheckData();
    EXPECT_EQ(General("曹操").Status, GeneralInfo::kFree);
    EXPECT_EQ(General("曹操").King(), "");
    // His king had him as his only member, so the next check drops the king.
    store.CheckData();
    EXPECT_FALSE(store.Kings().ContainsKey("曹操"));
    // No general bears the bandit's name, yet he stays: the rule that drops a king without his
    // namesake general on the map does not apply to him.
    EXPECT_TRUE(store.Kings().ContainsKey(kThief));
}

TEST_F(DataManagerBuildTest, ResetLeavesFourNewEmptyContainers)
{
    LoadScenario();
    DataManager& store = Store();
    // Held across the reset to show that the store takes new tables and does not clear the old
    // ones. Whoever still holds the old table sees its three kings, two from the sheet and the
    // bandit.
    auto oldKings = store.KingsTable();
    AddArmy("刘备", {"刘备"});
    store.Reset();
    EXPECT_EQ(store.Kings().Count(), 0u);
    EXPECT_EQ(store.Citys().Count(), 0u);
    EXPECT_EQ(store.Generals().Count(), 0u);
    EXPECT_TRUE(store.Armys().empty());
    EXPECT_NE(store.KingsTable(), oldKings);
    EXPECT_EQ(oldKings->Count(), 3u);
}

TEST_F(DataManagerBuildTest, ASecondBuildReplacesEveryContainer)
{
    LoadScenario();
    // Without an army in the store, the check that the second build leaves none would prove
    // nothing.
    AddArmy("刘备", {"刘备"});
    auto oldGenerals = Store().GeneralsTable();
    // The sheets are not loaded again: the tables of LoadScenario are still in LuaDataManager, and
    // the build reads them a second time.
    Store().InitDataManager();
    EXPECT_NE(Store().GeneralsTable(), oldGenerals);
    EXPECT_TRUE(Store().Armys().empty());
    EXPECT_EQ(Store().GetAllGeneralList(), (Strings{"刘备", "曹操", "关羽"}));
}

// Sheets naming what the scenario lacks: one error per fault, the rest of the scenario loads.
TEST_F(DataManagerBuildTest, NamesOfMissingKingsCitiesGeneralsSkillsAndItemsAreLoggedOnceAndTheRestLoads)
{
    // The four faulty sheets replace their counterparts after this call and before the build.
    // Sheets not replaced, such as those of skills and items, keep the fixture's content.
    ReadScenarioSheets();
    LuaDataManager::King = std::make_shared<XMLReadKing>(
        Sheet(R"(<R NAME="刘备" FLAGNUM="1" SELECT="1"/><R NAME="曹操" FLAGNUM="2" SELECT="1"/>)"
              R"(<R NAME="董卓" FLAGNUM="3" SELECT="1"/>)"));
    LuaDataManager::City = std::make_shared<XMLReadCity>(
        Sheet(R"(<R NAME="新野" KING="刘备" MAJOR="刘备" POPULATION="120000" RATE="2"/>)"
              R"(<R NAME="许昌" KING="曹操" MAJOR="夏侯惇" WISE="" POPULATION="560000" RATE="4"/>)"
              R"(<R NAME="长安" KING="袁绍" POPULATION="300000" RATE="3"/>)"));
    LuaDataManager::General = std::make_shared<XMLReadGeneral>(
        Sheet(R"(<R NAME="刘备" STR="78" INT="80" CITY="新野" Status="登" Weapon="双股剑" Horse="的卢" )"
              R"(SKILL="1,15,3,99" WISESKILL="1,21"/>)"
              R"(<R NAME="曹操" STR="80" INT="96" CITY="许昌" Status="登" Weapon="神剑" Horse="绝影" )"
              R"(SKILL="1,16" WISESKILL="1,77"/>)"
              R"(<R NAME="关羽" STR="99" INT="75" CITY="襄阳" Status="登" Weapon="青龙刀" LoyalKing="刘协" )"
              R"(BLOOD="关平"/>)"),
        DataManager::GetForceList());
    LuaDataManager::Path =
        std::make_shared<XMLReadPath>(Sheet(R"(<R Start="新野" End="许昌"/><R Start="新野" End="洛阳"/>)"));
    // Drops what was logged while the sheets were read, so that the total at the end counts the
    // messages of the build alone.
    log.Clear();
    Store().InitDataManager();

    // Most messages give the name of the faulty row. The path row is given by its position counted
    // from 1: the road to 洛阳 is the second of two.
    const Strings expected = {
        "Scenario sheet General, row 刘备: SKILL names nothing: 99",
        "Scenario sheet General, row 曹操: Weapon names nothing: 神剑",
        "Scenario sheet General, row 曹操: WISESKILL names nothing: 77",
        "City not found: 襄阳",
        "Scenario sheet King, row 董卓: general names nothing: 董卓",
        "Scenario sheet City, row 许昌: MAJOR names nothing: 夏侯惇",
        "Scenario sheet City, row 长安: KING names nothing: 袁绍",
        "Scenario sheet General, row 关羽: LoyalKing names nothing: 刘协",
        "Scenario sheet General, row 关羽: BLOOD names nothing: 关平",
        "Scenario sheet Path, row 2: End names nothing: 洛阳",
    };
    Strings errors = log.Texts(engine::LogType::Error);
    // Each text must occur exactly once, and the total must equal the number of texts. Together
    // this rules out repeats and unexpected errors without fixing the order of the messages.
    for (const std::string& text : expected) {
        EXPECT_EQ(std::count(errors.begin(), errors.end(), text), 1) << text;
    }
    EXPECT_EQ(errors.size(), expected.size());

    EXPECT_FALSE(Store().Kings().ContainsKey("董卓"));
    EXPECT_EQ(City("长安").King(), "");
    EXPECT_EQ(City("许昌").Major, "曹操");
    // A skill list holds pairs of a level and an id. "1,15,3,99" therefore names skill 15 at level
    // 1 and skill 99 at level 3; 99 is not in the table, so it is logged and left out, and 15
    // stays.
    EXPECT_EQ(General("刘备").Skill, (std::vector<int>{15}));
    // His row asks only for 77, which does not exist. The 11 is not in his row, so the build
    // supplies it.
    EXPECT_EQ(General("曹操").WiseSkill, (std::vector<int>{11}));
    // 神剑 is not in the item table, and he gets another weapon in its place. Either of the two is
    // accepted.
    EXPECT_TRUE(General("曹操").Weapon == "双股剑" || General("曹操").Weapon == "青龙刀") << General("曹操").Weapon;
    // His row says 登, but its city 襄阳 is missing, so he does not appear on the map.
    EXPECT_EQ(General("关羽").Status, GeneralInfo::kNotYet);
    EXPECT_EQ(Store().GetKingList(), (Strings{"刘备", "曹操"}));
}

} // namespace
