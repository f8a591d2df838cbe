/*
 * Applies event results to a small record store and checks which records, lists and hook calls
 * change. A test first adjusts the store, then passes its result entries to Apply, which wraps
 * them in one event for the manager, and finally reads the records back. Entries take effect in
 * list order, so a later one works on what an earlier one left behind. Effects on the map go
 * through the replaceable functions of HistoricalEventsWorld, which the fixture and some tests
 * point at recording lambdas. Whether the map counts as current is read from the state member, so
 * a test must set that before Apply.
 */
#include "campaign/MyPathfinding.h"
#include "data/RecordsFixture.h"
#include "data/XMLReadPath.h"
#include "engine/core/Random.h"
#include "events/EventEntries.h"
#include "events/HistoricalEventsManager.h"
#include "events/HistoricalEventsWorld.h"
#include "framework/startup/GamePublic.h"

#include <cmath>

namespace {

using HED = HistoricalEventsDefine;
using Manager = HistoricalEventsManager;
using Names = std::vector<std::string>;

using namespace EventEntries;

// Kings 刘备 (成都 with himself, 关羽 and 张飞; the player's), 曹操 (许昌 with 张辽) and 孙权 (建业), the bandits, and
// the kingless 荒城; the world map is not the current state unless a test says so.
class HistoricalEventsResultsTest : public RecordsTest
{
protected:
    // The lambdas capture this and read the members when called, so a test can change state after
    // construction and the manager sees the new value.
    HistoricalEventsResultsTest()
    {
        BuildStore();
        RecordsWorld::CurrentKing = std::string("刘备");
        HistoricalEventsWorld::CurrentStateName = [this] { return state; };
        HistoricalEventsWorld::SetCityFlag = [this](const std::string& city) { flags.push_back(city); };
        HistoricalEventsWorld::ShowCity = [this](const std::string& city, bool show) {
            shown.emplace_back(city, show);
        };
    }
    // The hooks are static and point into this fixture, so they must not outlive it; a later call
    // through one would touch a destroyed object.
    ~HistoricalEventsResultsTest() override
    {
        GamePublic::Reset();
        HistoricalEventsWorld::Reset();
    }

    // The event goes straight to OnEventHappn without passing through ReplaceEvents, so a test
    // that needs reservations has to fill m_listGeneralStatus itself. IsHappen is expected to be
    // set even when none of the results changes a record.
    void Apply(std::vector<HED::ConditionData> entries)
    {
        HED::Data event;
        event.ListCondition = std::move(entries);
        events.OnEventHappn(event);
        EXPECT_TRUE(event.IsHappen);
    }

    Manager events;
    // Tests that expect calls on the flag or city hooks set this to "WorldMapState" before Apply.
    std::string state = "InternalAffairsState";
    // City names in the order the flag hook was called, with repeats kept, so the comparisons
    // check order and number of calls too.
    Names flags;
    std::vector<std::pair<std::string, bool>> shown;
};

// KingUpData takes the old king first and the heir second. 曹操 already has a king record, so that
// of 孙权 is removed and whatever named him now names 曹操: his city, his own allegiance and the
// prisoner he held. The flag hook is called for all four cities, even the kingless 荒城, although
// only 建业 changes hands. The player's king is neither of the two and stays.
TEST_F(HistoricalEventsResultsTest, AnHeirWhoLeadsARealmAbsorbsTheOldOneAndEveryFlagIsRedrawnOnTheMap)
{
    state = "WorldMapState";
    General("张辽").SetPrisoner("孙权");
    Apply({Entry(HED::KingUpData{Named("孙权"), Named("曹操")})});
    EXPECT_EQ(Store().GetKingInfo("孙权"), nullptr);
    EXPECT_EQ(City("建业").King(), "曹操");
    EXPECT_EQ(General("孙权").King(), "曹操");
    EXPECT_EQ(General("张辽").Prisoner(), "曹操");
    EXPECT_EQ(flags, (Names{"成都", "许昌", "建业", "荒城"}));
    EXPECT_EQ(RecordsWorld::CurrentKing.Get(), "刘备");
}

// 关羽 has no king record beforehand, so one is created instead of two realms being merged.
// CurrentKing has to follow the change, or it would name a king whose record is gone.
TEST_F(HistoricalEventsResultsTest, ThePlayerGoesOnAsTheHeirOfHisKing)
{
    auto army = AddArmy("刘备", {"张飞"});
    auto gone = AddArmy("刘备", {});
    // A destroyed army is passed over in the handover: it still names 刘备 afterwards, while the
    // live army is rewritten to 关羽.
    gone->State = ArmyControlEnums::State::Destroy;
    Apply({Entry(HED::KingUpData{Named("刘备"), Named("关羽")})});
    EXPECT_EQ(RecordsWorld::CurrentKing.Get(), "关羽");
    EXPECT_EQ(Store().GetKingInfo("刘备"), nullptr);
    const KingInfo& heir = King("关羽");
    EXPECT_TRUE(heir.Active);
    EXPECT_EQ(heir.FlagNum, 3);
    EXPECT_EQ(City("成都").King(), "关羽");
    EXPECT_EQ(General("张飞").King(), "关羽");
    EXPECT_EQ(army->King, "关羽");
    EXPECT_EQ(gone->King, "刘备");
    // A new realm redraws no flag.
    EXPECT_TRUE(flags.empty());
}

// By the time the second entry runs, 刘备 has no king record. The general must therefore join 关羽,
// which shows that the king is looked up as each result is applied and not once for the whole
// event.
TEST_F(HistoricalEventsResultsTest, AResultAfterAnHeirSeesTheRealmHandedOver)
{
    events.m_listGeneralStatus = {"隐士", "隐士"};
    HED::GeneralStatusData joins;
    joins.Name = Named("隐士");
    Apply({Entry(HED::KingUpData{Named("刘备"), Named("关羽")}), Entry(joins)});
    EXPECT_EQ(General("隐士").King(), "关羽");
    EXPECT_EQ(General("隐士").Status, GeneralInfo::kOnMap);
    // One result frees one reservation.
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"隐士"}));
}

// Each entry breaks a different precondition: the heir is the old king himself, the founder 曹操
// already has a king record, and 洛阳 is not one of the store's cities. A result that fails its
// check leaves the records as they were, and the event still counts as happened.
TEST_F(HistoricalEventsResultsTest, ResultsNamingTheSameKingTwiceOrAnExistingKingChangeNothing)
{
    Apply({Entry(HED::KingUpData{Named("刘备"), Named("刘备")}),
           Entry(HED::KingStatusData{Named("曹操"), Named("成都"), Named("8")}),
           Entry(HED::KingStatusData{Named("关羽"), Named("洛阳"), Named("8")})});
    EXPECT_NE(Store().GetKingInfo("刘备"), nullptr);
    EXPECT_EQ(City("成都").King(), "刘备");
    EXPECT_EQ(General("关羽").King(), "刘备");
    EXPECT_EQ(Store().GetKingInfo("关羽"), nullptr);
}

// The flag arrives as the text "8" and is stored as the number 8. The city's posts pass to the
// founder, and 张飞 changes king because he is stationed there, without being named in the entry.
// Only the city taken gets a flag call, unlike an heir absorbing a realm.
TEST_F(HistoricalEventsResultsTest, AFounderTakesHisCityWithItsWholeGarrison)
{
    state = "WorldMapState";
    AddGeneral("赵云").SetCity("成都");
    General("赵云").Status = GeneralInfo::kOnMap;
    General("赵云").SetCity("成都");
    General("赵云").SetKing("刘备");
    Apply({Entry(HED::KingStatusData{Named("关羽"), Named("成都"), Named("8")})});
    const KingInfo& founded = King("关羽");
    EXPECT_EQ(founded.FlagNum, 8);
    EXPECT_EQ(City("成都").King(), "关羽");
    EXPECT_EQ(City("成都").Major, "关羽");
    EXPECT_EQ(City("成都").Wise, "关羽");
    for (const char* name : {"关羽", "张飞"}) {
        EXPECT_EQ(General(name).King(), "关羽") << name;
    }
    EXPECT_EQ(flags, (Names{"成都"}));
}

TEST_F(HistoricalEventsResultsTest, ADisasterTakesAShareOfPeopleAndTroopsWithAFreshDrawEach)
{
    City("成都").Population = 1000;
    City("成都").Reservist = 50;
    GeneralInfo& guan = General("关羽");
    guan.SoldierMax = 500;
    guan.SetSoldierCur(400);
    guan.SetMorale(90);
    GeneralInfo& zhang = General("张飞");
    zhang.SetSoldierCur(0);
    zhang.KnightMax = 100;
    zhang.SetKnightCur(80);
    zhang.SetMorale(60);
    General("刘备").SetSoldierCur(0);
    General("刘备").SetKnightCur(0);
    // Draws are used up in garrison order, so the positions in r checked below hold only for this
    // order.
    ASSERT_EQ(City("成都").Generals, (Names{"刘备", "关羽", "张飞"}));

    // The expected shares are drawn ahead from the same seed. The disaster uses six: r[0] for the
    // population, r[1] for the morale of 刘备, r[2] and r[3] for 关羽, r[4] and r[5] for 张飞.
    engine::Random::InitState(11);
    std::vector<float> r;
    for (int i = 0; i < 7; ++i) {
        r.push_back(engine::Random::Range(0.3f, 0.7f));
    }
    // The loss is cut to a whole number before it is subtracted, so fractions favour the survivor:
    // 55 struck by 0.5 loses 27 and keeps 28.
    auto struck = [](int value, float share) { return value - static_cast<int>(static_cast<float>(value) * share); };
    // Seeding again replays the same sequence; a draw made between this line and Apply would shift
    // every share.
    engine::Random::InitState(11);
    Apply({Entry(HED::CityNatureData{Named("成都")})});
    EXPECT_EQ(City("成都").Population, struck(1000, r[0]));
    // Reservists drop from 50 to 0 whatever the luck, and no draw is spent on them.
    EXPECT_EQ(City("成都").Reservist, 0);
    // 刘备 has no troops: his one draw is his morale's.
    EXPECT_EQ(guan.Morale(), struck(90, r[2]));
    EXPECT_EQ(guan.SoldierCur(), struck(400, r[3]));
    // 张飞 has no foot soldiers, so his first draw is his morale's and his next his cavalry's.
    EXPECT_EQ(zhang.Morale(), struck(60, r[4]));
    EXPECT_EQ(zhang.KnightCur(), struck(80, r[5]));
    // The next draw being the seventh proves that exactly six were consumed; one more or one fewer
    // would give a different value here.
    EXPECT_EQ(engine::Random::Range(0.3f, 0.7f), r[6]);
    // The smallest share leaves seven tenths.
    EXPECT_EQ(struck(1000, 0.3f), 700);
}

// 荒城 has room for 95 more reservists but no king, so it stays at 5. In 成都 the reservists and the
// general's soldiers go up to their maximum, and his morale and loyalty to 100.
TEST_F(HistoricalEventsResultsTest, SpiritIsRestoredOnlyInACityWithAKingAndAGarrison)
{
    City("荒城").Reservist = 5;
    City("荒城").ReservistMax = 100;
    City("成都").ReservistMax = 300;
    General("关羽").SoldierMax = 500;
    General("关羽").SetLoyal(20);
    Apply({Entry(HED::CityMoraleData{Named("荒城")}), Entry(HED::CityMoraleData{Named("成都")})});
    EXPECT_EQ(City("荒城").Reservist, 5);
    EXPECT_EQ(City("成都").Reservist, 300);
    EXPECT_EQ(General("关羽").SoldierCur(), 500);
    EXPECT_EQ(General("关羽").Morale(), 100);
    EXPECT_EQ(General("关羽").Loyal(), 100);
}

// Type 3 shows a city and type 2 hides it. Type 0 leaves 成都 hidden and makes no ShowCity call, so
// three entries yield two recorded pairs.
TEST_F(HistoricalEventsResultsTest, ACityIsHiddenOnlyByFalseAndShownByAnyOtherType)
{
    state = "WorldMapState";
    City("许昌").IsHide = true;
    City("成都").IsHide = true;
    Apply({Entry(HED::CityShowData{Named("许昌"), {3}}), Entry(HED::CityShowData{Named("建业"), {2}}),
           Entry(HED::CityShowData{Named("成都"), {0}})});
    EXPECT_FALSE(City("许昌").IsHide);
    EXPECT_TRUE(City("建业").IsHide);
    EXPECT_TRUE(City("成都").IsHide);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{{"许昌", true}, {"建业", false}}));
}

// The award names no receiver and goes to the player's king. Enemy takes 孙权 once per entry,
// repeats included, while EnemyCity gains 建业 but not 成都, which belongs to 刘备 and not to 孙权.
TEST_F(HistoricalEventsResultsTest, ItemsEnemiesDeathsAndMarriages)
{
    Apply({Entry(HED::ThingAwardData{Named("玉玺")}),
           Entry(HED::AllianceData{Named("曹操"), Named("孙权"), Named("建业")}),
           Entry(HED::AllianceData{Named("曹操"), Named("孙权"), Named("成都")}),
           Entry(HED::GeneralDeadData{Named("张辽")}), Entry(HED::GeneralMarryData{Named("关羽"), Named("张飞")})});
    EXPECT_EQ(King("刘备").GetObjectsNum("玉玺"), 1);
    EXPECT_EQ(King("曹操").Enemy, (Names{"孙权", "孙权"}));
    EXPECT_EQ(King("曹操").EnemyCity, (Names{"建业"}));
    EXPECT_EQ(General("张辽").Status, GeneralInfo::kExecuted);
    EXPECT_FALSE(General("关羽").IsMarried);
    EXPECT_FALSE(General("张飞").IsMarried);
}

// No paths are loaded here, so there is no route from 成都 to 许昌. The move is dropped before the
// general leaves his city or an army is added.
TEST_F(HistoricalEventsResultsTest, AGeneralWithoutARoadStaysInHisCity)
{
    const int armies = static_cast<int>(Store().Armys().size());
    Apply({Entry(HED::GeneralMoveData{Named("关羽"), Named("许昌")})});
    EXPECT_EQ(General("关羽").City(), "成都");
    EXPECT_EQ(static_cast<int>(Store().Armys().size()), armies);
}

TEST_F(HistoricalEventsResultsTest, TheLastGeneralOfACityMarchesOutWithItsPrisonersAndACopyOfItsMoney)
{
    LuaDataManager::Path = std::make_shared<XMLReadPath>(
        Sheet(R"(<RECORD Start="建业" End="成都" Length="3" Point="400,300 250,250 100,200"/>)"
              R"(<RECORD Start="许昌" End="成都" Length="2" Point="300,100 100,200"/>)",
              "Config/kq02/Times1_Path"));
    // The road sheet must be in LuaDataManager::Path before this call, which prepares the routes
    // from it.
    MyPathfinding::Instance().Initialize();
    GeneralInfo& captive = AddGeneral("俘虏");
    captive.Status = GeneralInfo::kOnMap;
    captive.SetKing("刘备");
    captive.SetCity("建业");
    // Nobody calls SetPrisoner: a general of 刘备 placed in a city of 孙权 becomes his prisoner
    // through SetCity.
    ASSERT_EQ(captive.Prisoner(), "孙权");
    City("建业").SetMoney(200);

    // 孙权 is the only general of 建业, so his army takes the captive and the city is left without a
    // king. 曹操 leaves 张辽 behind, so 许昌 keeps its king, 张辽 takes over as Major, and the army
    // carries neither money nor prisoners.
    Apply({Entry(HED::GeneralMoveData{Named("孙权"), Named("成都")}),
           Entry(HED::GeneralMoveData{Named("曹操"), Named("成都")})});
    ASSERT_EQ(Store().Armys().size(), 2u);
    const ArmyInfo& last = *Store().Armys()[0];
    EXPECT_EQ(last.King, "孙权");
    EXPECT_EQ(last.CityFrom, "建业");
    EXPECT_EQ(last.CityTo, "成都");
    EXPECT_EQ(last.Major, "孙权");
    EXPECT_EQ(last.Generals, (Names{"孙权"}));
    EXPECT_EQ(last.Prisons, (Names{"俘虏"}));
    EXPECT_EQ(last.Money, 200);
    EXPECT_EQ(last.State, ArmyControlEnums::State::Running);
    ASSERT_GE(last.Route.size(), 2u);
    EXPECT_EQ(last.Route.front().x, 400.0f);
    EXPECT_EQ(last.Route.back().x, 100.0f);
    // The city keeps its money and loses its king.
    EXPECT_EQ(City("建业").Money(), 200);
    EXPECT_EQ(City("建业").King(), "");
    EXPECT_EQ(General("孙权").City(), "");
    EXPECT_EQ(captive.City(), "");

    const ArmyInfo& other = *Store().Armys()[1];
    EXPECT_EQ(other.Money, 0);
    EXPECT_TRUE(other.Prisons.empty());
    EXPECT_EQ(City("许昌").King(), "曹操");
    EXPECT_EQ(City("许昌").Generals, (Names{"张辽"}));
    EXPECT_EQ(City("许昌").Major, "张辽");
    // Off the map no map army is asked for.
    EXPECT_TRUE(flags.empty());
    // The routes live in a shared instance, and the test of a general without a road depends on
    // none being loaded.
    MyPathfinding::Reset();
}

// The two moves take different paths. 孙权 stands in a city, so a new army is built for him; 张辽 is
// already marching, so his existing army is redirected. 建业 gets a flag call because its last
// general leaves.
TEST_F(HistoricalEventsResultsTest, OnTheMapMarchesGoThroughTheMapArmies)
{
    state = "WorldMapState";
    LuaDataManager::Path = std::make_shared<XMLReadPath>(Sheet(
        R"(<RECORD Start="建业" End="成都" Length="3" Point="400,300 250,250 100,200"/>)", "Config/kq02/Times1_Path"));
    MyPathfinding::Instance().Initialize();
    auto marching = AddArmy("曹操", {"张辽"});
    // With no city set, 张辽 is found through his army and not through the garrison of 许昌.
    General("张辽").SetCity("");
    Names built;
    Names moved;
    HistoricalEventsWorld::CreateMapArmy = [&](const std::shared_ptr<ArmyInfo>& army, const std::string& city) {
        built.push_back(army->Major + ">" + city);
    };
    HistoricalEventsWorld::MoveArmyToCity = [&](ArmyInfo& army, const std::string& city) {
        moved.push_back(army.Generals[0] + ">" + city);
    };
    Apply({Entry(HED::GeneralMoveData{Named("孙权"), Named("成都")}),
           Entry(HED::GeneralMoveData{Named("张辽"), Named("成都")})});
    EXPECT_EQ(built, (Names{"孙权>成都"}));
    EXPECT_EQ(moved, (Names{"张辽>成都"}));
    EXPECT_EQ(flags, (Names{"建业"}));
    // The map army marches it; the record is left to it.
    EXPECT_TRUE(marching->CityTo.empty());
    MyPathfinding::Reset();
}

// Applying the result only stores the duel, sets solo mode and remembers the current state; the
// start hook is called once OnPopupClosed runs.
TEST_F(HistoricalEventsResultsTest, ADuelWaitsForThePopupToCloseAndThenStarts)
{
    std::vector<std::shared_ptr<HED::SoloData>> started;
    HistoricalEventsWorld::StartEventSolo = [&](const std::shared_ptr<HED::SoloData>& solo) {
        started.push_back(solo);
    };
    HED::SoloData duel{Named("关羽"), Named("张辽"), Named("胜"), Named("败")};
    HED::ConditionData entry = Entry(duel);
    Apply({entry});
    EXPECT_TRUE(events.IsSoloMode());
    EXPECT_EQ(events.m_lastState, "InternalAffairsState");
    // Both sides are shared pointers, so this checks that the manager keeps the entry's own data
    // and not a copy.
    EXPECT_EQ(events.m_soloData, entry.Get<HED::SoloData>());
    events.OnPopupClosed(true);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->Success.Value, "胜");
}

// Reservations are rebuilt from events that have not happened, one per joining entry. The first
// call yields 隐士 twice; in the second his event has happened and adds nothing, while that of 张辽
// adds two.
TEST_F(HistoricalEventsResultsTest, ReplacingTheEventsDropsThePreviousGamesStateAndRebuildsTheReservations)
{
    auto event = [](const std::string& general, bool happened) {
        auto data = std::make_shared<HED::Data>();
        data->IsHappen = happened;
        HED::GeneralStatusData joins;
        joins.Name = Named(general);
        data->ListCondition = {Entry(joins), Entry(joins)};
        return data;
    };
    events.ReplaceEvents({event("隐士", false)});
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"隐士", "隐士"}));
    EXPECT_TRUE(events.IsHeldBack("隐士"));
    // Every field a previous game could leave behind is filled by hand, so that the second
    // ReplaceEvents has something to clear.
    events.m_listHappenEvent = events.m_listEvent;
    events.KingOverName = "刘备";
    events.SetIsGameOver(true);
    events.SetIsSoloMode(true);
    events.m_soloData = std::make_shared<HED::SoloData>();
    events.ReplaceEvents({event("隐士", true), event("张辽", false)});
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"张辽", "张辽"}));
    EXPECT_FALSE(events.IsHeldBack("隐士"));
    EXPECT_TRUE(events.m_listHappenEvent.empty());
    EXPECT_TRUE(events.KingOverName.empty());
    EXPECT_FALSE(events.IsGameOver());
    EXPECT_FALSE(events.IsSoloMode());
    EXPECT_EQ(events.m_soloData, nullptr);
}

} // namespace
