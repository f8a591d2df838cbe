/*
 * Tests how generals are read from a sheet and how their troop types are repaired against a list
 * of known types. The constructor reads the records and applies the repair, so the tests look at
 * the finished generals; two cases also call RepairForce directly. Because a repair draws at
 * random, the tests check membership, coverage of the list or repeatability under a fixed seed
 * instead of one expected type.
 */
#include "data/XMLReadGeneral.h"

#include "data/SheetTestSupport.h"
#include "engine/core/Random.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using XMLReadGeneralTest = EngineTest;

const std::vector<std::string> kForces = {"步兵", "骑兵", "弓兵"};

// Only UseForce has to be a known type. Force may list several, and it is left alone when UseForce
// is valid.
TEST_F(XMLReadGeneralTest, AGeneralWithATroopTypeKeepsHisTroops)
{
    XMLReadGeneral generals(Sheet(R"(<RECORD NAME="关羽" Force="步兵 骑兵" UseForce="骑兵"/>)"), kForces);
    auto general = generals.GetInfoByName("关羽");
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->Force, "步兵 骑兵");
    EXPECT_EQ(general->UseForce, "骑兵");
}

// The three records cover an empty, an unknown and an absent UseForce. Force is overwritten in
// each case, even where it named a known type, so the two fields cannot disagree.
TEST_F(XMLReadGeneralTest, AnUnknownOrEmptyTroopTypeBecomesOneTroopTypeForBothFields)
{
    XMLReadGeneral generals(Sheet(R"(<RECORD NAME="甲" Force="步兵" UseForce=""/><RECORD NAME="乙" Force="x y" )"
                                  R"(UseForce="水兵"/><RECORD NAME="丙"/>)"),
                            kForces);
    for (const char* name : {"甲", "乙", "丙"}) {
        auto general = generals.GetInfoByName(name);
        ASSERT_NE(general, nullptr) << name;
        EXPECT_NE(std::find(kForces.begin(), kForces.end(), general->UseForce), kForces.end()) << name;
        EXPECT_EQ(general->Force, general->UseForce) << name;
    }
}

// If the draws are even, the chance that one given type is missed 200 times is (2/3)^200, which is
// negligible. An upper bound that is one too low would leave out 弓兵 each time.
TEST_F(XMLReadGeneralTest, EveryTroopTypeCanBeDrawnTheLastIncluded)
{
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        DataGeneral general;
        XMLReadGeneral::RepairForce(general, kForces);
        drawn.insert(general.UseForce);
    }
    EXPECT_EQ(drawn, (std::set<std::string>(kForces.begin(), kForces.end())));

    // With a single type the draw has only one outcome, so the exact value can be expected.
    const std::vector<std::string> one = {"步兵"};
    DataGeneral general;
    general.UseForce = "无";
    XMLReadGeneral::RepairForce(general, one);
    EXPECT_EQ(general.UseForce, "步兵");
}

// An empty list offers nothing to draw from, so even a general with filled fields ends up with two
// empty strings.
TEST_F(XMLReadGeneralTest, WithoutTroopTypesBothFieldsBecomeEmpty)
{
    XMLReadGeneral generals(Sheet(R"(<RECORD NAME="甲" Force="步兵" UseForce="步兵"/>)"), {});
    EXPECT_EQ(generals.GetInfoByName("甲")->Force, "");
    EXPECT_EQ(generals.GetInfoByName("甲")->UseForce, "");
}

TEST_F(XMLReadGeneralTest, TheRepairDrawsFromTheSeededGenerator)
{
    const SheetText sheet = Sheet(R"(<RECORD NAME="a"/><RECORD NAME="b"/><RECORD NAME="c"/><RECORD NAME="d"/>)");
    auto draw = [&] {
        // The seed must be set before the constructor runs, since the repair draws there. Setting
        // it inside the lambda makes both calls start from the same state.
        engine::Random::InitState(7);
        XMLReadGeneral generals(sheet, kForces);
        std::vector<std::string> forces;
        for (const auto& [name, general] : *generals.Data()) {
            forces.push_back(general->UseForce);
        }
        return forces;
    };
    EXPECT_EQ(draw(), draw());
}

// Values are kept as the text of the sheet, numbers included, so the space in "1, 11" survives.
// UseForce names a known type here, so no repair interferes.
TEST_F(XMLReadGeneralTest, EveryFieldIsReadFromItsAttribute)
{
    XMLReadGeneral generals(
        Sheet(R"(<RECORD NAME="关羽" FACE="Face/002" STR="97" INT="75" BaseHP="120" BaseMP="40" Loyal="100" )"
              R"(Spirit="80" POS="新野 未" BaseEXP="0" CITY="新野" Status="登" Weapon="铁刀" Horse="劣马" Thing="" )"
              R"(BattleArray="方 圆" UseBattleArray="方" Force="步兵" UseForce="步兵" LoyalKing="刘备" BLOOD="" )"
              R"(CONSTANCY="100" TYPE="1" FLAGS="0" SKILL="1,11" WISESKILL="1, 11"/>)"),
        kForces);
    auto g = generals.GetInfoByName("关羽");
    ASSERT_NE(g, nullptr);
    // Each pair holds the value read and then the value expected. The index printed on failure
    // counts through this list from 0.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {g->FACE, "Face/002"},     {g->STR, "97"},          {g->INT, "75"},
        {g->BaseHP, "120"},        {g->BaseMP, "40"},       {g->Loyal, "100"},
        {g->Spirit, "80"},         {g->POS, "新野 未"},     {g->BaseEXP, "0"},
        {g->CITY, "新野"},         {g->Status, "登"},       {g->Weapon, "铁刀"},
        {g->Horse, "劣马"},        {g->Thing, ""},          {g->BattleArray, "方 圆"},
        {g->UseBattleArray, "方"}, {g->LoyalKing, "刘备"},  {g->BLOOD, ""},
        {g->CONSTANCY, "100"},     {g->TYPE, "1"},          {g->FLAGS, "0"},
        {g->SKILL, "1,11"},        {g->WISESKILL, "1, 11"},
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;
    }
}

} // namespace
