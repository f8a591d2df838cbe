/*
 * Tests the month's Lua scripts against real content: who leads and advises a march, when a march
 * is refused, and when the calendar moves on. The fixture starts the game to the menu and loads
 * the first era, which fills the store the helpers search. A test then sets up data in C++, runs a
 * script that leaves its results in Lua globals, and reads them back one by one through Eval.
 * Those globals outlive a single call, so each case assigns them anew.
 */
#include "framework/StartUpFixture.h"

#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/lua/LuaState.h"
#include "framework/startup/GamePublic.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The month's scripts over the real content with the first era loaded: the marching order's choice of generals
// (MarchControl.lua) and the turn of the calendar (OnInternamAffairsEnter.lua).
class MonthScriptsTest : public RealContentTest
{
protected:
    MonthScriptsTest()
    {
        StartToTheMenu();
        Run("import('GamePublic') import('DataManager') GamePublic.Instance:LoadTimesInfo(1)");
    }
    void Run(const std::string& code) { GamePublic::Instance().LuaManager()->DoChunk(code, "test"); }
    // The expression goes into one global, so only the first value of a call with several results
    // would survive. Tests therefore store such results with Run first and then ask for each name.
    Value Eval(const std::string& expression)
    {
        Run("Result = " + expression);
        return GamePublic::Instance().LuaManager()->Globals().Get("Result");
    }
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }

    // A city with at least `count` generals, and its first `count` generals.
    static std::pair<std::string, std::vector<std::string>> CityWithGenerals(size_t count)
    {
        // Takes the first city in store order that is large enough and copies the names out, so
        // the result does not depend on the city's list afterwards. An empty city name means that
        // none was found.
        for (const auto& [name, city] : Store().Citys()) {
            if (city->Generals.size() >= count) {
                return {name, std::vector<std::string>(city->Generals.begin(), city->Generals.begin() + count)};
            }
        }
        return {};
    }
    // Builds a Lua table literal such as {'a','b',}; Lua accepts the trailing comma, and no names
    // give {}. Names are quoted as they stand, so they must not contain a single quote.
    static std::string LuaList(const std::vector<std::string>& names)
    {
        std::string list = "{";
        for (const std::string& name : names) {
            list += "'" + name + "',";
        }
        return list + "}";
    }
};

TEST_F(MonthScriptsTest, TheFirstChosenLeadsAndTheWisestAdvises_TheEarlierOnATie)
{
    const auto [city, generals] = CityWithGenerals(3);
    ASSERT_FALSE(city.empty()) << "a city of the first era has three generals";
    // All numbers except the intellects are indices into generals; order is the sequence in which
    // they are chosen.
    struct Case
    {
        std::vector<int> intellect;
        std::vector<int> order;
        int major;
        int wise;
    };
    // In the second case the intellects are 50, 90 and 70 but only 2 and 0 are chosen, so 2 leads
    // as the first and also advises with 70 against 50. In the third, 1 and 0 tie at 80 and 1 was
    // chosen earlier.
    const Case cases[] = {
        {{50, 90, 70}, {0, 1, 2}, 0, 1}, {{50, 90, 70}, {2, 0}, 2, 2}, {{80, 80, 60}, {1, 0, 2}, 1, 1},
        {{80, 80, 60}, {0, 1}, 0, 0},    {{10, 20, 30}, {1}, 1, 1},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < generals.size(); ++i) {
            // Written for every case, so no intellect from the case before carries over.
            Store().GetGeneralInfo(generals[i])->Intellect = c.intellect[i];
        }
        std::vector<std::string> chosen;
        for (int index : c.order) {
            chosen.push_back(generals[static_cast<size_t>(index)]);
        }
        Run("plan = MarchControl.Plan('" + city + "', " + LuaList(chosen) + ")");
        EXPECT_EQ(Eval("plan.major").AsText(), generals[static_cast<size_t>(c.major)]);
        EXPECT_EQ(Eval("plan.wise").AsText(), generals[static_cast<size_t>(c.wise)]);
        // The plan must keep the chosen generals in the order of choice.
        EXPECT_EQ(Eval("table.concat(plan.generals, ',')").AsText(),
                  Eval("table.concat(" + LuaList(chosen) + ", ',')").AsText());
    }
}

TEST_F(MonthScriptsTest, AChoiceOfNobodyOfMoreThanFiveOrOfAGeneralWhoLeftTheCityDoesNotMarch)
{
    const auto [city, generals] = CityWithGenerals(1);
    ASSERT_FALSE(city.empty());
    std::string elsewhere;
    // Looks for a general who is in some other city; those with an empty city are passed over
    // because the expected message concerns a general placed elsewhere.
    for (const auto& [name, general] : Store().Generals()) {
        if (general->City() != city && !general->City().empty()) {
            elsewhere = name;
            break;
        }
    }
    ASSERT_FALSE(elsewhere.empty());
    // Repeating one name is enough to exceed the limit of five, so the city need not hold six
    // generals.
    const std::string six = LuaList({generals[0], generals[0], generals[0], generals[0], generals[0], generals[0]});
    struct Case
    {
        std::string chosen;
        std::string reason;
    };
    const Case cases[] = {
        {"{}", "没有选择武将"},
        {six, "武将最多5名"},
        {LuaList({generals[0], elsewhere}), elsewhere + "不在" + city},
    };
    for (const Case& c : cases) {
        // A refusal gives nil and a reason, and both must be caught in one assignment.
        Run("plan, reason = MarchControl.Plan('" + city + "', " + c.chosen + ")");
        EXPECT_TRUE(Eval("plan").IsNil()) << c.chosen;
        EXPECT_EQ(Eval("reason").AsText(), c.reason) << c.chosen;
    }
}

TEST_F(MonthScriptsTest, TheCalendarTurnsOnlyWhenTheMapsMonthHasRunOut)
{
    struct Case
    {
        int year, month, nextYear, nextMonth;
    };
    // Month 0 steps to 1 within the same year; only 12 wraps to 1 and adds a year.
    const Case cases[] = {{190, 0, 190, 1}, {190, 1, 190, 2}, {190, 11, 190, 12}, {190, 12, 191, 1}};
    for (const Case& c : cases) {
        Run("y, m = OnInternamAffairsEnter.NextMonth(" + std::to_string(c.year) + ", " + std::to_string(c.month) + ")");
        EXPECT_EQ(Eval("y").AsInt(), c.nextYear) << c.year << "/" << c.month;
        EXPECT_EQ(Eval("m").AsInt(), c.nextMonth) << c.year << "/" << c.month;
    }

    GamePublic& game = GamePublic::Instance();
    game.SetCurrentYear(190);
    game.SetCurrentMonth(12);
    // The month's screen entered from the king's choice or a load keeps the month.
    Run("OnInternamAffairsEnter.MapMonthEnded = false OnInternamAffairsEnter.OnInternamAffairsEnter()");
    EXPECT_EQ(game.CurrentMonth(), 12);
    // With the flag set, 190/12 becomes 191/1 and the handler clears the flag, which is why the
    // further entry below leaves the month at 1.
    Run("OnInternamAffairsEnter.MapMonthEnded = true OnInternamAffairsEnter.OnInternamAffairsEnter()");
    EXPECT_EQ(game.CurrentYear(), 191);
    EXPECT_EQ(game.CurrentMonth(), 1);
    EXPECT_FALSE(Eval("OnInternamAffairsEnter.MapMonthEnded").AsBool());
    Run("OnInternamAffairsEnter.OnInternamAffairsEnter()");
    EXPECT_EQ(game.CurrentMonth(), 1);
}

} // namespace
