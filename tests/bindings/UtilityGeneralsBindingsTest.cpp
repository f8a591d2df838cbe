/*
 * Checks the `Utility` functions that work on game records: skill names, short names, sorting, HP
 * and MP tweens and faces. The fixture fills the stores that these functions read, partly in Lua
 * and partly in C++, before any script calls them. Tests then call through Lua and look either at
 * the returned value or at the record itself, which the C++ side reaches through `General`. Tweens
 * only take effect as frames are run.
 */
#include "bindings/BindingFixture.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/SheetTestSupport.h"
#include "data/XMLReadWise.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

// The game-data functions of the Lua library "Utility", over two generals of the store, a strategist skill and
// the short names of a Lua data table read through the game's table helper (content/gamelua/LuaFunctionHelper.lua).
class UtilityGeneralsBindingsTest : public BindingTest
{
protected:
    UtilityGeneralsBindingsTest()
    {
        // An expectation is used because a fatal assertion cannot return from a constructor; if
        // the helper is absent, an empty chunk is run and the failure is still reported.
        std::optional<std::string> helper = FileSystem::ReadAllText(std::filesystem::path(TIANXIA_SOURCE_CONTENT) /
                                                                    "gamelua" / "LuaFunctionHelper.lua");
        EXPECT_TRUE(helper.has_value());
        Lua().DoChunk(helper.value_or(""), "LuaFunctionHelper.lua");
        // Only 刘备 gets a short name, which leaves 关羽 to cover the lookup without an entry.
        Run(R"(DataGeneralShortName = { Data = { ["刘备"] = { Name = "刘备", ShortName = "玄德" } } })");
        LuaDataManager::Wise =
            std::make_shared<XMLReadWise>(Sheet(R"(<R Sequence="12" WiseLevel="2" NAME="疾行"/>)", "Config/kq02/Wise"));
        // The differing strengths, 80 and 98, decide the sorting test. HP starts at half of its
        // base so that it can rise, while MP starts full so that it can fall.
        for (auto [name, strength] : {std::pair{"刘备", 80}, std::pair{"关羽", 98}}) {
            auto general = std::make_shared<GeneralInfo>();
            general->Name = name;
            general->Strength = strength;
            general->BaseHP = 100;
            general->SetCurHP(50);
            general->BaseMP = 40;
            general->SetCurMP(40);
            RecordsWorld::Data().SetGeneralInfo(name, general);
        }
        Run("import('Utility') import('List_string')");
    }
    // The skill sheet is held in a static member and would otherwise remain set after the test.
    ~UtilityGeneralsBindingsTest() override { LuaDataManager::Reset(); }

    std::shared_ptr<GeneralInfo> General(const std::string& name) { return RecordsWorld::Data().Generals().Find(name); }
};

TEST_F(UtilityGeneralsBindingsTest, NamesAndSkillsComeBackAsTexts)
{
    // The id 12 matches the sheet's `Sequence`, and `WiseLevel` 2 becomes the coloured grade
    // behind four spaces.
    EXPECT_EQ(Eval("Utility.GetWiseSkillName(12)").AsText(), "疾行    <color=green>(中)</color>");
    EXPECT_EQ(Eval("Utility.GetGeneralShortName('刘备')").AsText(), "玄德");
    EXPECT_EQ(Eval("Utility.GetGeneralNameFromShortName('玄德')").AsText(), "刘备");
    // A general without a table entry gets the full name back instead of nil or an error.
    EXPECT_EQ(Eval("Utility.GetGeneralShortName('关羽')").AsText(), "关羽");
}

TEST_F(UtilityGeneralsBindingsTest, InitialsSortNamesIntoANewList)
{
    EXPECT_EQ(Eval("Utility.GetSpellByOneChar('刘')").AsNumber(), 211);
    // A Latin letter comes back as the code of its capital: "b" gives 66, which is "B".
    EXPECT_EQ(Eval("Utility.GetSpellByOneChar('b')").AsNumber(), 66);
    Run("sorted = Utility.SortByChines({'张飞', '关羽', 'Liu'})");
    // The result is a list indexed from 0, unlike the Lua table passed in. The Latin name comes
    // first and the Chinese ones follow by pronunciation, guan before zhang.
    EXPECT_EQ(Eval("sorted[0] .. ',' .. sorted[1] .. ',' .. sorted[2]").AsText(), "Liu,关羽,张飞");
    EXPECT_FALSE(Eval("Utility.GetSort('关羽')").IsNil());
}

TEST_F(UtilityGeneralsBindingsTest, AListOfGeneralsIsSortedInPlace)
{
    // Strength sorts in descending order, 98 before 80, and changes `names` itself, so the script
    // reads the same variable afterwards.
    Run("names = List_string.New() names:Add('刘备') names:Add('关羽') Utility.SortGenerals(names, 'Strength')");
    EXPECT_EQ(Eval("names[0] .. ',' .. names[1]").AsText(), "关羽,刘备");
    // This sort starts from the order the first one left behind, not from the order of insertion.
    Run("Utility.SortGenerals(names, 'name')");
    EXPECT_EQ(Eval("names[0] .. ',' .. names[1]").AsText(), "关羽,刘备");
}

TEST_F(UtilityGeneralsBindingsTest, HPAndMPTweensStartForAGeneralFromTheScripts)
{
    Lua().Globals().Set(Value("liu"), Value(General("刘备")));
    Run("Utility.AddGeneralHP(liu, 30) Utility.ReduceGeneralMP(liu, 10) Utility.ReduceAddGeneralHP(liu, 0)");
    // Three calls but two tweens: the change by 0 starts none.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 2);
    // 25 frames of 0.05 make 1.25 seconds, enough for both tweens to finish: 50 + 30 = 80 HP and
    // 40 - 10 = 30 MP.
    for (int frame = 0; frame < 25; ++frame) {
        app.RunFrame(0.05);
    }
    EXPECT_EQ(General("刘备")->CurHP(), 80);
    EXPECT_EQ(General("刘备")->CurMP(), 30);
}

TEST_F(UtilityGeneralsBindingsTest, AFaceIsSetOnAnObjectFromTheScripts)
{
    GameObject* face = GameObject::Create("Face");
    face->AddComponent<Image>();
    Lua().Globals().Set(Value("face"), Value(face));
    Run("Utility.SetGeneralFace(face, '')");
    EXPECT_FALSE(face->IsActiveSelf());
    // The object is inactive after the first call, so this one has to switch it on again and not
    // merely leave it as it was.
    Run("Utility.SetGeneralFace(face, '关羽')");
    EXPECT_TRUE(face->IsActiveSelf());
}

TEST_F(UtilityGeneralsBindingsTest, TheGameDataEntriesAreStaticAndCountTheirArguments)
{
    // Each name is looked up with a dot and must be a function in the table; the streamed name
    // tells which entry failed.
    for (const char* name : {"SetGeneralFace", "AddGeneralHP", "ReduceGeneralMP", "ReduceAddGeneralHP",
                             "GetWiseSkillName", "GetGeneralNameFromShortName", "GetGeneralShortName", "SortGenerals",
                             "GetSpellByOneChar", "GetSort", "SortByChines"}) {
        EXPECT_EQ(Eval(std::string("type(Utility.") + name + ")").AsText(), "function") << name;
    }
    // Called with a colon, the function receives the table as well as the text, so the count is 2.
    EXPECT_EQ(ErrorOf("Utility:GetSpellByOneChar('刘')"),
              "no overload for method 'Utility.GetSpellByOneChar' takes '2' arguments");
    EXPECT_EQ(ErrorOf("Utility.SortGenerals(List_string.New())"),
              "no overload for method 'Utility.SortGenerals' takes '1' arguments");
}

} // namespace
