/*
 * Builds a king list from an inline template and checks which king is selected, where the
 * confirmation box stands and what is reported, for diplomacy uses and for the force map. Reports
 * leave by two ways: calls into Lua, where recorders stand in for ForceMapView and ForceMapControl
 * and append to one list, and the static DiplomacyTarget callback, which receives a confirmed
 * king. Reading the Lua list back as one text checks the calls together with their order.
 */
#include "framework/startup/SelectKingListView.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/InputManager.h"
#include "framework/ScriptHostFixture.h"
#include "framework/UIToggle.h"
#include "framework/startup/GameComponents.h"

#include <string>

using namespace engine;

namespace {

// A king list with a confirmation box, as the diplomacy panels and the force map lay it out; its use is set per test.
constexpr const char* kView = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="Kings" layer="5">
    <RectTransform position="100,50,0" sizeDelta="240,0"/>
    <ToggleGroup/>
    <SelectKingListView m_type="3" m_itemExample="Item" m_confirmBoxRoot="Box" m_buttonConfirmOK="Box/OK"
                        m_buttonConfirmCancel="Box/Cancel"/>
    <!-- The items join the root's toggle group (the empty path names the root). -->
    <GameObject name="Item" layer="5" active="false">
        <RectTransform sizeDelta="240,40"/>
        <Toggle group="" isOn="false"/>
        <UIToggle/>
        <GameObject name="LabelNormal" layer="5"><RectTransform/><Text/></GameObject>
        <GameObject name="LabelCheck" layer="5"><RectTransform/><Text/></GameObject>
    </GameObject>
    <GameObject name="Box" layer="5">
        <RectTransform sizeDelta="200,80"/>
        <GameObject name="OK" layer="5"><RectTransform/><Button/><UIButton/></GameObject>
        <GameObject name="Cancel" layer="5"><RectTransform/><Button/><UIButton/></GameObject>
    </GameObject>
</GameObject>)";

// The script side records what the list tells it.
constexpr const char* kRecorder = R"(
Calls = {}
local function Record(text) Calls[#Calls + 1] = text end
ForceMapView = {}
function ForceMapView.SetCurrentKing(name) Record("set " .. name) end
function ForceMapView.UnSelectKing(name) Record("unset " .. name) end
ForceMapControl = {}
function ForceMapControl.MoveExit() Record("exit") end
function CallsText() return table.concat(Calls, ",") end
)";

// Sets up three active kings without enemies, 甲 being the player's. The records, the input manager
// and the diplomacy target outlive a single test, so they are put back at the end.
class SelectKingListViewTest : public ScriptHostTest
{
protected:
    SelectKingListViewTest()
    {
        // The template names game components, so they have to be registered before Open
        // instantiates it.
        RegisterGameComponents(ComponentRegistry::Global());
        RecordsWorld::Reset();
        InputManager::Reset();
        Start();
        // Runs after Start, so the recorders replace whatever tables of the same names exist by
        // then.
        Run(kRecorder);
        GlobalConfig::Data = std::make_shared<DataGlobalConfig_CS>();
        // The step from one row to the next, downwards. The expected numbers below follow from it:
        // a second row sits at 50 - 48 = 2, and three rows make a height of 3 * 48 = 144.
        GlobalConfig::Data->FontButtonsVSpace = -48;
        DataManager& store = *GamePublic::Instance().DataManager();
        int index = 0;
        for (const char* name : {"甲", "乙", "丙"}) {
            auto king = std::make_shared<KingInfo>();
            king->Name = name;
            king->Index = index++;
            king->Active = true;
            // Each king gets a general because a king without one is left out of the list.
            king->Generals = {std::string(name) + "将"};
            store.Kings().Add(name, king);
        }
        GamePublic::Instance().SetCurrentKing("甲");
    }
    ~SelectKingListViewTest() override
    {
        // The tests' callbacks capture local variables by reference. Left in place, one could be
        // called after those variables are gone.
        SelectKingListView::DiplomacyTarget() = nullptr;
        InputManager::Reset();
        RecordsWorld::Reset();
    }

    SelectKingListView* Open(int type)
    {
        auto view = Template::Parse(kView, "test");
        GameObject* root = Instantiate(view);
        auto* list = root->GetComponent<SelectKingListView>();
        // Replaces the template's type 3. It has to happen before the first frame, after which the
        // tests find the list already built for its use.
        list->m_type = type;
        app.RunFrame();
        return list;
    }
    // Fetches the text through a Lua global. The record is not emptied by reading, so each later
    // reading begins with the earlier calls.
    std::string Calls()
    {
        Run("Result = CallsText()");
        return Lua().Globals().Get("Result").AsText();
    }
    // Items carry their king's name. A king who is not listed gives null.
    static GameObject* Item(const std::string& king) { return GameObject::Find("Kings/" + king); }
};

TEST_F(SelectKingListViewTest, AGiftReceiverIsConfirmedNextToTheItemAndHandedToThePanel)
{
    std::string handed;
    // Type and king are joined into one text, so a single comparison checks both; GiftReceiver is
    // type 5.
    SelectKingListView::DiplomacyTarget() = [&handed](int type, const std::string& king) {
        handed = std::to_string(type) + " " + king;
    };
    SelectKingListView* list = Open(SelectKingListView::GiftReceiver);
    // The player's own king is not offered; the first other one is selected at once, and the box sits by it.
    EXPECT_EQ(Item("甲"), nullptr);
    ASSERT_NE(Item("乙"), nullptr);
    EXPECT_TRUE(Item("乙")->GetComponent<Toggle>()->GetIsOn());
    EXPECT_EQ(list->m_currentSelect, "乙");
    GameObject* box = GameObject::Find("Kings/Box");
    EXPECT_TRUE(box->IsActiveSelf());
    // The first row gives y 50, which is also the root's y in the template.
    EXPECT_EQ(box->GetTransform()->GetLocalPosition(), (Vector3{100, 50, 0}));
    EXPECT_EQ(Calls(), "set 乙");

    // The items share a toggle group, so switching 丙 on switches 乙 off, and the script hears of
    // the loss before the new choice.
    Item("丙")->GetComponent<UIToggle>()->Toggle(true);
    EXPECT_EQ(box->GetTransform()->GetLocalPosition(), (Vector3{100, 2, 0}));
    EXPECT_EQ(Calls(), "set 乙,unset 乙,set 丙");
    InputManager::Instance().OnClick(GameObject::Find("Kings/Box/OK"));
    EXPECT_EQ(handed, "5 丙");
    EXPECT_FALSE(box->IsActiveSelf());
    // Confirming adds the exit but no "unset": the choice itself is not taken back.
    EXPECT_EQ(Calls(), "set 乙,unset 乙,set 丙,exit");
}

TEST_F(SelectKingListViewTest, CancelOnlyHidesTheBox)
{
    int handed = 0;
    // Counts calls instead of keeping their values, since none may come.
    SelectKingListView::DiplomacyTarget() = [&handed](int, const std::string&) { ++handed; };
    Open(SelectKingListView::CommonEnemy);
    GameObject* box = GameObject::Find("Kings/Box");
    ASSERT_NE(box, nullptr);
    InputManager::Instance().OnClick(GameObject::Find("Kings/Box/Cancel"));
    EXPECT_FALSE(box->IsActiveSelf());
    EXPECT_EQ(handed, 0);
    // Only the selection made on opening is recorded: cancelling neither drops it nor leaves the
    // map.
    EXPECT_EQ(Calls(), "set 乙");
}

TEST_F(SelectKingListViewTest, TheForceMapOnlyLooks)
{
    SelectKingListView* list = Open(SelectKingListView::ForceMap);
    // Unlike the diplomacy uses, this one lists the player's own king, who comes first and so is
    // selected.
    EXPECT_NE(Item("甲"), nullptr);
    EXPECT_EQ(list->m_currentSelect, "甲");
    // The box is hidden at start and only the diplomacy uses show it.
    EXPECT_EQ(GameObject::Find("Kings/Box"), nullptr);
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), "甲");
    EXPECT_EQ(Calls(), "set 甲");
    // The list is as tall as its rows.
    EXPECT_EQ(dynamic_cast<RectTransform*>(list->GetTransform())->GetSizeDelta().y, 144);
}

} // namespace
