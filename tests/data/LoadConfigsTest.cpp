/*
 * Loads the game's own content through LuaDataManager::LoadConfigs and checks the successful
 * outcome. One test samples sizes and known rows, one names members that must still be null
 * afterwards, and two follow the troop type keys from the Force table into the reader of generals.
 * The scripts run before each load, because the Lua-backed members are built from the tables those
 * scripts define.
 */
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataLanguage_CS.h"
#include "data/DataResourcePath.h"
#include "data/LoadConfigsFixture.h"
#include "data/SheetText.h"
#include "data/XMLReadGeneral.h"

#include <algorithm>

namespace {

using M = LuaDataManager;

TEST_F(LoadConfigsTest, TheGamesContentFillsEveryConfigMemberWithoutAnError)
{
    RunScripts();
    log.Clear();
    M::LoadConfigs();

    EXPECT_EQ(FilledMembers(), MembersBefore("")) << "every member is filled";
    // The streamed operand is evaluated only when the check fails, and then the list has an entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    EXPECT_EQ(M::Battle->Data().size(), 9u);
    EXPECT_EQ(M::Force->Data().size(), 4u);
    EXPECT_EQ(M::ResourcePath->Data().size(), 4u);
    EXPECT_FALSE(M::Language->Data().empty());
    EXPECT_EQ(M::Battle->GetInfoByName<DataBattle>("圆")->ShortName, "圆");
    EXPECT_TRUE(M::Force->GetInfoByName<DataForce>("弓兵")->IsArchers);
    EXPECT_EQ(M::ResourcePath->GetInfoByName<DataResourcePath>("City04")->Path, "Shape/Map/City04");
    EXPECT_EQ(M::Language->GetInfoByName<DataLanguage_CS>("NewGame")->Content, "新的征程");

    EXPECT_NE(M::Magic->GetInfoByName("11"), nullptr);
    EXPECT_NE(M::Wise->GetInfoByName("11"), nullptr);
    EXPECT_NE(M::Message->GetInfoByName("BattleStart"), nullptr);
    ASSERT_EQ(M::VarnekSystem->Times.size(), 1u);
    EXPECT_EQ(M::VarnekSystem->Times[0], "1,群雄割据,190");
    EXPECT_NE(M::Terrain->GetInfoByName("0"), nullptr);
    EXPECT_NE(M::Item->GetInfoByName("铁剑"), nullptr);
    EXPECT_NE(M::ThingsTroop->GetInfoByName("53"), nullptr);
    EXPECT_NE(M::ThingsMagic->GetInfoByName("16011"), nullptr);
    EXPECT_NE(M::ThingsMagic->GetInfoByName("18002"), nullptr);
    EXPECT_NE(M::TerrainColor->GetInfoByName("0"), nullptr);
    EXPECT_EQ(M::GeneralType->size(), 4u);
    // Empty but not null, which is why Fuben still counts as filled above.
    EXPECT_TRUE(M::Fuben->empty());
    // Checked a second time because a failed lookup logs an error: the lookups above must all have
    // been quiet.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LoadConfigsTest, TheHeaderTablesAndTheScenarioTablesStayNull)
{
    RunScripts();
    M::LoadConfigs();
    EXPECT_EQ(M::ThingsSystem, nullptr);
    EXPECT_EQ(M::ThingsDefine, nullptr);
    // This member and the four below are filled by LoadTimesTables for one scenario, so
    // LoadConfigs must leave them null.
    EXPECT_EQ(M::TimesSystem, nullptr);
    EXPECT_EQ(M::King, nullptr);
    EXPECT_EQ(M::City, nullptr);
    EXPECT_EQ(M::General, nullptr);
    EXPECT_EQ(M::Path, nullptr);
}

TEST_F(LoadConfigsTest, TheTroopTypeKeysComeInTheTablesOrder)
{
    // Before the load there is no Force table, and ForceKeys answers with an empty list.
    EXPECT_TRUE(M::ForceKeys().empty());
    RunScripts();
    M::LoadConfigs();
    std::vector<std::string> expected;
    for (const auto& entry : M::Force->Data()) {
        // std::get throws when the key holds another type, so this also requires every Force key
        // to be text.
        expected.push_back(std::get<std::string>(entry.first));
    }
    EXPECT_EQ(M::ForceKeys(), expected);
    EXPECT_EQ(expected.size(), 4u);
}

TEST_F(LoadConfigsTest, AGeneralWithAnUnknownTroopTypeGetsOneOfTheLoadedTypes)
{
    RunScripts();
    M::LoadConfigs();
    const std::vector<std::string> keys = M::ForceKeys();
    // The sheet names a troop type that is not among the keys. Which key the reader picks instead
    // is left open, but Force and UseForce must end up with the same one.
    XMLReadGeneral generals(
        SheetText{"Times1_General", R"(<root><RECORD NAME="关羽" Force="象兵" UseForce="象兵"/></root>)"}, keys);
    auto general = generals.GetInfoByName("关羽");
    ASSERT_NE(general, nullptr);
    EXPECT_NE(std::find(keys.begin(), keys.end(), general->UseForce), keys.end()) << general->UseForce;
    EXPECT_EQ(general->Force, general->UseForce);
}

} // namespace
