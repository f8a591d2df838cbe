/*
 * Compares what a Lua script reads from the first era's data with what the native store holds. The
 * constructor points RecordsWorld at the game's own DataManager, loads the era's tables, fills the
 * store from them and then gives the script the same manager as dm. Each test computes its
 * expectation from the store at run time, so edits to the shipped data do not break it as long as
 * both sides agree.
 */
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LoadConfigsFixture.h"
#include "engine/lua/LuaScriptProbe.h"

#include <algorithm>
#include <string>

// The first era as the game ships it, loaded into the game's store and read by a script through the game-data
// libraries: what the script sees is what the store holds.
namespace {

class FirstEraBindingTest : public LoadedConfigsTest
{
protected:
    FirstEraBindingTest()
    {
        // The store must be chosen before RecordsWorld::Data() is used, and the era's tables must
        // be loaded before InitDataManager builds records from them.
        RecordsWorld::Store = GamePublic::Instance().DataManager();
        LuaDataManager::LoadTimesTables(1);
        RecordsWorld::Data().InitDataManager();
        probe.Attach(&Lua());
        // join bridges two index bases: a list with Count 3 is read at 0 to 2 and lands in t[1] to
        // t[3], as table.concat needs.
        Run("for _, name in ipairs({'GamePublic', 'DataManager', 'KingInfo', 'GeneralInfo', 'List_GeneralInfo', "
            "'List_string', 'DelegateFactory', 'LuaDataManager', 'XMLReadItem', 'DataItem'}) do import(name) end "
            "dm = GamePublic.Instance.DataManager "
            "function join(l) local t = {} for i = 0, l.Count - 1 do t[#t + 1] = l[i] end "
            "return table.concat(t, ',') end");
    }

    LuaScriptProbe probe;
};

TEST_F(FirstEraBindingTest, AScriptListsTheErasKingsWithTheirCitiesAsTheStoreHoldsThem)
{
    DataManager& store = RecordsWorld::Data();
    // Both sides build the same text, "king:city,city;" for each king. A king without cities still
    // appears, as "king:;".
    std::string expected;
    for (const std::string& name : store.GetKingList()) {
        std::string cities;
        for (const std::string& city : store.GetKingInfo(name)->Citys) {
            cities += (cities.empty() ? "" : ",") + city;
        }
        expected += name + ":" + cities + ";";
    }
    // Without this check two empty strings would compare equal and the test would prove nothing.
    ASSERT_FALSE(store.GetKingList().empty());
    Run("out = '' local kings = dm:GetKingList() for i = 0, kings.Count - 1 do "
        "local king = dm:GetKingInfo(kings[i]) out = out .. king.Name .. ':' .. join(king.Citys) .. ';' end");
    EXPECT_EQ(probe.Eval("out").AsText(), expected);
}

TEST_F(FirstEraBindingTest, AScriptSortsAKingsGeneralsByStrengthThroughALuaComparison)
{
    DataManager& store = RecordsWorld::Data();
    const std::string king = store.GetKingList().front();
    std::vector<std::shared_ptr<GeneralInfo>> generals;
    for (const std::string& name : store.GetKingInfo(king)->Generals) {
        generals.push_back(store.GetGeneralInfo(name));
    }
    // Strongest first, with ties left in roster order. The list's own Sort has to settle ties the
    // same way for the texts to match.
    std::stable_sort(generals.begin(), generals.end(),
                     [](const auto& a, const auto& b) { return a->Strength > b->Strength; });
    std::string expected;
    for (const auto& general : generals) {
        expected += (expected.empty() ? "" : ",") + general->Name;
    }
    // A positive result puts b first: for strengths 80 and 95 the function returns 95 - 80 = 15,
    // so the stronger general leads. The king's name is pasted into a quoted Lua string.
    Run("l = List_GeneralInfo.New() local names = dm:GetKingInfo('" + king +
        "').Generals for i = 0, names.Count - 1 do l:Add(dm:GetGeneralInfo(names[i])) end "
        "l:Sort(DelegateFactory.Comparison_GeneralInfo(function(a, b) return b.Strength - a.Strength end)) "
        "sorted = {} for i = 0, l.Count - 1 do sorted[#sorted + 1] = l[i].Name end");
    EXPECT_EQ(probe.Eval("table.concat(sorted, ',')").AsText(), expected);
}

TEST_F(FirstEraBindingTest, AScriptReadsTheShippedItemTableThroughTheTableHolder)
{
    const std::string first = LuaDataManager::Item->GetItemList().front();
    // The list keeps its zero-based index in Lua, so [0] matches front() on the native side.
    EXPECT_EQ(probe.Eval("LuaDataManager.Item:GetItemList()[0]").AsText(), first);
    EXPECT_EQ(probe.Eval("LuaDataManager.Item:GetInfoByName('" + first + "').TYPE").AsText(),
              LuaDataManager::Item->GetInfoByName(first)->TYPE);
}

} // namespace
