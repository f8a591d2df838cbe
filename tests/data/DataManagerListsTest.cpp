/*
 * Checks the lists the store derives from its records, that is who is in them, in what order, and
 * which extra tables keep a name out, and then how generals come of age. For the latter,
 * CheckGeneralGrowUp picks candidates by era, loyalty or blood, draws at random, puts the winners
 * on the map and returns the names that concern the current king. Most tests load the fixture
 * scenario and then change records or global tables; the tests of king order fill an empty store
 * by hand. The random generator is global, so tests that depend on a draw seed it first.
 */
#include "data/ScenarioFixture.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsManager.h"

namespace {

using Strings = std::vector<std::string>;

class DataManagerListsTest : public ScenarioTest
{
protected:
    // Some tests put names on the event manager's list. It is a singleton that outlives the test,
    // so without the reset those names would still be held back in later tests.
    ~DataManagerListsTest() override { HistoricalEventsManager::Reset(); }

    // Puts a king straight into the table, past the build and its checks. That allows equal
    // indexes, an inactive king and kings who have no general of their name.
    static KingInfo& AddKing(const std::string& name, int index, bool active = true)
    {
        auto king = std::make_shared<KingInfo>();
        king->Name = name;
        king->Index = index;
        king->Active = active;
        Store().Kings().Add(name, king);
        return *king;
    }

    // The era table of the scenario: 190-199, then 200-209.
    static void SetEras()
    {
        auto eras = std::make_shared<XMLDataTimesYear::Dictionary>();
        auto first = std::make_shared<XMLDataTimesYear>();
        first->ID = 1;
        first->From = 190;
        first->To = 199;
        auto second = std::make_shared<XMLDataTimesYear>();
        second->ID = 2;
        second->From = 200;
        second->To = 209;
        (*eras)[1] = first;
        (*eras)[2] = second;
        RecordsWorld::TimesYear = eras;
    }
};

TEST_F(DataManagerListsTest, KingsComeByIndexWithoutTheBanditAndTheGodKings)
{
    AddKing("甲", 3);
    AddKing("乙", 1);
    AddKing(kThief, 0);
    AddKing("丙", 2);
    AddKing("神", 0);
    AddKing("丁", 5, false);
    RecordsWorld::ListGod = {"神"};
    // Indexes 1, 2 and 3 remain. The bandit and 神 are kept out by name although their index 0
    // would put them first, and 丁 is kept out because he is not active.
    EXPECT_EQ(Store().GetKingList(), (Strings{"乙", "丙", "甲"}));
}

TEST_F(DataManagerListsTest, KingsOfEqualIndexComeInTheExchangeSortsFixedOrder)
{
    // The exchange sort swaps a later king forward past equal ones: A2 B1 C1 D0 gives D, C, B, A.
    AddKing("A", 2);
    AddKing("B", 1);
    AddKing("C", 1);
    AddKing("D", 0);
    // Traced: the first place takes B, then D, leaving D A C B; the second takes C, leaving D C A
    // B; the third takes B. A stable sort would give D, B, C, A instead, so replacing the sort
    // changes the order players see.
    EXPECT_EQ(Store().GetKingList(), (Strings{"D", "C", "B", "A"}));
}

TEST_F(DataManagerListsTest, TheChoosableKingsLeaveOutTheKingsThatMayNotBeChosen)
{
    LoadScenario();
    EXPECT_EQ(Store().GetCheakerKingList(), (Strings{"刘备", "曹操"}));
    auto noSelect = std::make_shared<XMLDataNoSelectKing::Dictionary>();
    // The key alone keeps the king out; the row stays at its defaults. The plain king list below
    // ignores this table.
    noSelect->emplace("刘备", std::make_shared<XMLDataNoSelectKing>());
    LuaDataManager::NoSelectKing = noSelect;
    EXPECT_EQ(Store().GetCheakerKingList(), (Strings{"曹操"}));
    EXPECT_EQ(Store().GetKingList(), (Strings{"刘备", "曹操"}));
}

TEST_F(DataManagerListsTest, CityAndGeneralListsLeaveOutWhatGodKingsHold)
{
    LoadScenario();
    RecordsWorld::ListGod = {"曹操"};
    EXPECT_EQ(Store().GetCityList(), (Strings{"新野", "许昌"}));
    EXPECT_EQ(Store().GetNormalCityList(), (Strings{"新野"}));
    EXPECT_EQ(Store().GetAllGeneralList(), (Strings{"刘备", "曹操", "关羽"}));
    // 曹操 goes because his king, himself, is a god king. 关羽 has no king at all and stays.
    EXPECT_EQ(Store().GetGeneralList(), (Strings{"刘备", "关羽"}));
    EXPECT_EQ(Store().GetCheakerGeneralList(), (Strings{"刘备", "关羽"}));
    EXPECT_EQ(Store().GetKingList(), (Strings{"刘备"}));
}

TEST_F(DataManagerListsTest, AnUnownedCityIsANormalCity)
{
    LoadScenario();
    RecordsWorld::ListGod = {"曹操"};
    // A city without a king has an empty king name, which is not on the list of god kings, so the
    // city stays in.
    City("新野").SetKing({});
    EXPECT_EQ(Store().GetNormalCityList(), (Strings{"新野"}));
}

TEST_F(DataManagerListsTest, TheChoosableGeneralsLeaveOutTheGeneralsThatMayNotBeChosen)
{
    LoadScenario();
    auto noSelect = std::make_shared<XMLDataNoSelectGeneral::Dictionary>();
    noSelect->emplace("关羽", std::make_shared<XMLDataNoSelectGeneral>());
    noSelect->emplace("刘备", std::make_shared<XMLDataNoSelectGeneral>());
    LuaDataManager::NoSelectGeneral = noSelect;
    EXPECT_EQ(Store().GetCheakerGeneralList(), (Strings{"曹操"}));
    EXPECT_EQ(Store().GetAllGeneralList(), (Strings{"刘备", "曹操", "关羽"}));
}

TEST_F(DataManagerListsTest, TheSearchListHoldsGeneralsOffTheMapNotHeldBackByAnEvent)
{
    LoadScenario();
    // Free and not yet appeared both count as off the map. 关羽 of the sheet is the third such
    // general.
    AddGeneral("张飞").Status = GeneralInfo::kFree;
    AddGeneral("赵云").Status = GeneralInfo::kNotYet;
    EXPECT_EQ(Store().GetSearchGeneralList(), (Strings{"关羽", "张飞", "赵云"}));
    HistoricalEventsManager::Instance().m_listGeneralStatus = {"张飞"};
    EXPECT_EQ(Store().GetSearchGeneralList(), (Strings{"关羽", "赵云"}));
}

TEST_F(DataManagerListsTest, TheCaptivesListHoldsGeneralsOnTheMapWithACaptor)
{
    LoadScenario();
    EXPECT_TRUE(Store().GetPrisons().empty());
    GeneralInfo& guan = General("关羽");
    guan.Status = GeneralInfo::kOnMap;
    // Captivity is not stored here but follows from two facts that disagree: his king is 刘备, while
    // 许昌, where he stands, belongs to 曹操. The captor is the king of the city.
    guan.SetKing("刘备");
    guan.SetCity("许昌");
    EXPECT_EQ(guan.Prisoner(), "曹操");
    EXPECT_EQ(Store().GetPrisons(), (Strings{"关羽"}));
}

TEST_F(DataManagerListsTest, EveryGeneralIsMadeActiveAgain)
{
    LoadScenario();
    General("刘备").IsActive = false;
    General("关羽").IsActive = false;
    Store().ResetGeneralActive();
    for (const auto& [name, general] : Store().Generals()) {
        EXPECT_TRUE(general->IsActive) << name;
    }
}

TEST_F(DataManagerListsTest, TheHighestLevelIsAmongTheCurrentKingsGenerals)
{
    LoadScenario();
    RecordsWorld::CurrentKing = "刘备";
    EXPECT_EQ(Store().GetMaxLevel(), 3);
    GeneralInfo& guan = General("关羽");
    guan.Status = GeneralInfo::kOnMap;
    guan.SetKing("刘备");
    guan.SetCity("新野");
    guan.SetLevel(12);
    EXPECT_EQ(Store().GetMaxLevel(), 12);
    RecordsWorld::CurrentKing = "曹操";
    EXPECT_EQ(Store().GetMaxLevel(), 4);
    // 曹操's own record still has level 4. The search goes through the king's list of generals, so
    // an empty list gives 0, and so does a king who does not exist, as checked next.
    King("曹操").Generals.clear();
    EXPECT_EQ(Store().GetMaxLevel(), 0);
    RecordsWorld::CurrentKing = "袁绍";
    EXPECT_EQ(Store().GetMaxLevel(), 0);
}

TEST_F(DataManagerListsTest, OutsideEveryEraNobodyComesOfAgeAndNothingIsDrawn)
{
    LoadScenario();
    SetEras();
    RecordsWorld::CurrentYear = 230;
    RecordsWorld::CurrentKing = "刘备";
    // The first run notes the number that follows the seed. After seeding again, the call must
    // leave that number next in line; a single draw inside it would move the sequence on. The year
    // 230 lies past the last era, which ends in 209.
    engine::Random::InitState(7);
    const int next = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_TRUE(Store().CheckGeneralGrowUp().empty());
    EXPECT_EQ(engine::Random::Range(0, 1000000), next);
    EXPECT_EQ(General("关羽").Status, GeneralInfo::kNotYet);
}

TEST_F(DataManagerListsTest, AboutHalfOfTheLoyalGeneralsOfTheEraJoinTheirKingInTheirCity)
{
    LoadScenario();
    SetEras();
    RecordsWorld::CurrentYear = 194;
    RecordsWorld::CurrentKing = "刘备";
    // 关羽 of the sheet is one of them too.
    Strings loyal = {"关羽"};
    for (int i = 0; i < 200; ++i) {
        GeneralInfo& general = AddGeneral("义士" + std::to_string(i));
        general.Status = i % 2 == 0 ? GeneralInfo::kNotYet : GeneralInfo::kFree;
        general.LoyalKing = "刘备";
        // One entry for each era. The year 194 lies in 190 to 199, so the first entry counts and
        // the joiners arrive in 新野.
        general.Pos = {"新野", "许昌"};
        loyal.push_back(general.Name);
    }
    engine::Random::InitState(2024);
    const Strings joined = Store().CheckGeneralGrowUp();
    // With 201 candidates and an even chance, about 100 join, with a standard deviation near 7.
    // The bounds allow 71 to 130, roughly four deviations either way.
    EXPECT_GT(joined.size(), 70u);
    EXPECT_LT(joined.size(), 131u);
    for (const std::string& name : joined) {
        const GeneralInfo& general = General(name);
        EXPECT_EQ(general.Status, GeneralInfo::kOnMap) << name;
        EXPECT_EQ(general.King(), "刘备") << name;
        EXPECT_EQ(general.City(), "新野") << name;
    }
    size_t stayed = 0;
    for (const std::string& name : loyal) {
        stayed += General(name).Status != GeneralInfo::kOnMap ? 1 : 0;
    }
    // Those on the map and those listed must be the same number, so nobody joins without being
    // reported and no name is reported twice.
    EXPECT_EQ(stayed + joined.size(), loyal.size());

    // The same seed gives the same joiners.
    RecordsWorld::Store.reset();
    LoadScenario();
    for (int i = 0; i < 200; ++i) {
        GeneralInfo& general = AddGeneral("义士" + std::to_string(i));
        general.Status = i % 2 == 0 ? GeneralInfo::kNotYet : GeneralInfo::kFree;
        general.LoyalKing = "刘备";
        general.Pos = {"新野", "许昌"};
    }
    engine::Random::InitState(2024);
    EXPECT_EQ(Store().CheckGeneralGrowUp(), joined);
}

TEST_F(DataManagerListsTest, OnlyGeneralsWhoMeetEveryConditionComeOfAge)
{
    LoadScenario();
    SetEras();
    RecordsWorld::CurrentYear = 205;
    RecordsWorld::CurrentKing = "曹操";
    struct Candidate
    {
        const char* name;
        const char* status;
        const char* loyalKing;
        Strings pos;
        bool mayJoin;
    };
    // The year 205 lies in the second era, so the second entry of pos counts. 可 meets every
    // condition and the others miss one: 已登 is on the map, 无主 has no king to be loyal to, 未至 has 未
    // in second place, 无城 names a city that does not exist, 短 has no second entry, 他主 is loyal to
    // 刘备 while 许昌 is 曹操's, and 待事 waits for an event.
    const Candidate candidates[] = {
        {"可", GeneralInfo::kNotYet, "曹操", {"未", "许昌"}, true},
        {"已登", GeneralInfo::kOnMap, "曹操", {"未", "许昌"}, false},
        {"无主", GeneralInfo::kNotYet, "", {"未", "许昌"}, false},
        {"未至", GeneralInfo::kNotYet, "曹操", {"许昌", "未"}, false},
        {"无城", GeneralInfo::kNotYet, "曹操", {"许昌", "洛阳"}, false},
        {"短", GeneralInfo::kNotYet, "曹操", {"许昌"}, false},
        {"他主", GeneralInfo::kNotYet, "刘备", {"未", "许昌"}, false},
        {"待事", GeneralInfo::kNotYet, "曹操", {"未", "许昌"}, false},
    };
    HistoricalEventsManager::Instance().m_listGeneralStatus = {"待事"};
    for (const Candidate& c : candidates) {
        GeneralInfo& general = AddGeneral(c.name);
        general.Status = c.status;
        general.LoyalKing = c.loyalKing;
        general.Pos = c.pos;
    }
    // Seeds until the one candidate who may join does; the others never move whatever is drawn.
    bool joined = false;
    // A seed on which he does not join changes nothing, so the same store can be tried again with
    // the next one.
    for (uint32_t seed = 1; seed < 40 && !joined; ++seed) {
        engine::Random::InitState(seed);
        const Strings result = Store().CheckGeneralGrowUp();
        joined = !result.empty();
        if (joined) {
            EXPECT_EQ(result, (Strings{"可"}));
        }
    }
    EXPECT_TRUE(joined);
    for (const Candidate& c : candidates) {
        if (!c.mayJoin) {
            EXPECT_EQ(General(c.name).Status, c.status) << c.name;
        }
    }
}

TEST_F(DataManagerListsTest, AGeneralWithABloodRelativeOnTheMapJoinsTheRelativesKingInTheRelativesCity)
{
    LoadScenario();
    SetEras();
    RecordsWorld::CurrentYear = 194;
    RecordsWorld::CurrentKing = "曹操";
    GeneralInfo& son = AddGeneral("曹丕");
    son.Status = GeneralInfo::kNotYet;
    son.Blood = "曹操";
    // The entry for this era names 新野, yet he arrives in 许昌, where 曹操 is: the relative's place
    // decides, not this list. He has no loyal king either, so blood is his only way in.
    son.Pos = {"新野"};
    bool joined = false;
    for (uint32_t seed = 1; seed < 40 && !joined; ++seed) {
        engine::Random::InitState(seed);
        // 关羽 may join 刘备 during the same calls. That does not disturb the comparison, because the
        // result names the joiners of the current king alone.
        joined = Store().CheckGeneralGrowUp() == Strings{"曹丕"};
    }
    ASSERT_TRUE(joined);
    EXPECT_EQ(son.King(), "曹操");
    EXPECT_EQ(son.City(), "许昌");
    EXPECT_EQ(son.Status, GeneralInfo::kOnMap);
}

TEST_F(DataManagerListsTest, AJoinerOfAnotherKingIsNotListed)
{
    LoadScenario();
    SetEras();
    RecordsWorld::CurrentYear = 194;
    RecordsWorld::CurrentKing = "曹操";
    bool joined = false;
    for (uint32_t seed = 1; seed < 40 && !joined; ++seed) {
        engine::Random::InitState(seed);
        // The result has to be empty on the very seed that brings 关羽 in as well, so his arrival
        // can be seen only in his status.
        EXPECT_TRUE(Store().CheckGeneralGrowUp().empty());
        joined = General("关羽").Status == GeneralInfo::kOnMap;
    }
    ASSERT_TRUE(joined);
    EXPECT_EQ(General("关羽").King(), "刘备");
    EXPECT_EQ(King("刘备").Generals, (Strings{"刘备", "关羽"}));
}

} // namespace
