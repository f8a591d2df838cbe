/*
 * Drives the court and diplomacy panels through the running game and checks what they do to the
 * kings, generals and titles in the data store. A test opens a panel by its prefab path through
 * the Lua UIManager, sets its choices directly or through the picking map, clicks a button, and
 * then reads the store or a Lua global for the outcome. Simulated time must pass after opening and
 * clicking, since panels slide and some actions wait for a panel to go. Tests that change a static
 * field or a shared table do so before opening the panel that reads it.
 */
#include "campaign/AllianceUIPanel.h"
#include "campaign/AssaultCGUIControl.h"
#include "campaign/EndWordShow.h"
#include "campaign/ForceMapUIPanel.h"
#include "campaign/GiftUIPanel.h"
#include "campaign/PromotionPanel.h"
#include "campaign/SetGeneralSkillPanel.h"
#include "campaign/UsePlotPanel.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/lua/LuaState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "engine/ui/Text.h"
#include "framework/InputManager.h"
#include "framework/StartUpFixture.h"
#include "framework/UIManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/SelectKingListView.h"
#include "support/GoldenPicture.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// The court and diplomacy panels over the real content, opened the way the scripts open them, with the first era
// loaded.
class CourtPanelsTest : public RealContentTest
{
protected:
    // With drawn set, the offscreen surface is chosen before the game starts, so the start menu
    // and what follows are rendered to it at 1280 by 720. The picture tests need this; the others
    // leave it off.
    explicit CourtPanelsTest(bool drawn = false)
    {
        if (drawn) {
            RenderSystem::Get().UseOffscreen(1280, 720);
        }
        StartToTheMenu();
        // The script leaves game behind as a Lua global, which later chunks can use, as the world
        // map test does.
        Run("import('GamePublic') import('UIManager') game = GamePublic.Instance game:LoadTimesInfo(1)");
    }
    Value Eval(const std::string& expression)
    {
        // The expression is assigned to the Lua global Result and read back from there, so it must
        // be valid on the right of an assignment, and an earlier Result is overwritten.
        LuaState& lua = *GamePublic::Instance().LuaManager();
        lua.DoChunk("Result = " + expression, "test");
        return lua.Globals().Get("Result");
    }
    void Run(const std::string& code) { GamePublic::Instance().LuaManager()->DoChunk(code, "test"); }
    void Open(const std::string& path)
    {
        Run("UIManager.Instance:ShowView('" + path + "')");
        // Gives the opening movement time to end, so that positions are read at rest.
        app.Advance(0.6);
    }
    static bool IsOpen(const std::string& path) { return UIManager::Instance().GetView(path) != nullptr; }
    void Escape()
    {
        // The key goes through the input driver, so the panel's own Escape handling is exercised.
        // The time afterwards lets the closing finish before a test asks whether the view is gone.
        engine::Input::Driver().PressKey(KeyCode::Escape);
        app.Advance(0.5);
    }
    void Click(GameObject* go)
    {
        // The click is handed straight to the InputManager, without a pointer position, so the
        // test does not check whether the button can be reached on screen.
        InputManager::Instance().OnClick(go);
        app.Advance(0.5);
    }
    // Reads a Lua counter that the diplomacy panels raise by one when they close; tests compare it
    // with an earlier reading instead of a fixed number.
    int Returns() { return Eval("InternalAffairsControl.Returns").AsInt(); }
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }
    static std::string King(size_t index) { return Store().GetKingList().at(index); }
};

TEST_F(CourtPanelsTest, TheDiplomacyPanelsSlideInAndCloseByTheirButtonAndByEscape)
{
    struct Case
    {
        const char* path;
        // A function and not a pointer, because the panel and its button exist only once the view
        // has been opened.
        GameObject* (*cancel)();
    };
    const Case cases[] = {
        {AllianceUIPanel::m_prefabPath, [] { return AllianceUIPanel::Instance()->m_buttonCancel.Get(); }},
        {GiftUIPanel::m_prefabPath, [] { return GiftUIPanel::Instance()->m_buttonCancel.Get(); }},
    };
    int returns = Returns();
    for (const Case& c : cases) {
        Open(c.path);
        ASSERT_TRUE(IsOpen(c.path)) << c.path;
        GameObject* frame = UIManager::Instance().GetView(c.path)->GetTransform()->Find("Frame")->GetGameObject();
        // A frame that has finished sliding in rests at x 0.
        EXPECT_FLOAT_EQ(frame->GetTransform()->GetLocalPosition().x, 0) << c.path;
        Click(c.cancel());
        EXPECT_FALSE(IsOpen(c.path)) << c.path;
        // The expected count is raised in step with the two closings of a panel, so a missed or
        // doubled return fails at the closing that caused it.
        EXPECT_EQ(Returns(), ++returns) << c.path;

        Open(c.path);
        ASSERT_TRUE(IsOpen(c.path)) << c.path;
        Escape();
        EXPECT_FALSE(IsOpen(c.path)) << c.path;
        EXPECT_EQ(Returns(), ++returns) << c.path;
    }
}

TEST_F(CourtPanelsTest, TheCourtPanelsCloseByTheirButtonAndByEscape)
{
    struct Case
    {
        const char* path;
        const char* button;
    };
    const Case cases[] = {
        {UsePlotPanel::m_prefabPath, "Root/ButtonBack"},
        {PromotionPanel::m_prefabPath, "Body/ButtonClose"},
    };
    for (const Case& c : cases) {
        Open(c.path);
        ASSERT_TRUE(IsOpen(c.path)) << c.path;
        Click(UIManager::Instance().GetView(c.path)->GetTransform()->Find(c.button)->GetGameObject());
        EXPECT_FALSE(IsOpen(c.path)) << c.path;
        // Opened a second time because the button has already closed it; this round covers Escape.
        Open(c.path);
        Escape();
        EXPECT_FALSE(IsOpen(c.path)) << c.path;
    }
}

TEST_F(CourtPanelsTest, EachPanelOpensOverTheMonthsScreenAndEscapeClosesItAloneLeavingTheMonth)
{
    GamePublic::Instance().GameStatesManager()->ChangeState("InternalAffairsState");
    // The month's screen must exist before it can be looked up, so the new state gets frames to
    // build it.
    app.RunFrames(2);
    GameObject* month = GameObject::Find("UI Root/InternalAffairs");
    ASSERT_NE(month, nullptr);
    for (const char* path : {AllianceUIPanel::m_prefabPath, GiftUIPanel::m_prefabPath, UsePlotPanel::m_prefabPath,
                             PromotionPanel::m_prefabPath}) {
        Open(path);
        ASSERT_TRUE(IsOpen(path)) << path;
        Escape();
        EXPECT_FALSE(IsOpen(path)) << path;
        // Comparing the object itself, not just its presence, shows that the month's screen was
        // kept and not torn down and rebuilt.
        EXPECT_EQ(GameObject::Find("UI Root/InternalAffairs"), month) << path;
        EXPECT_EQ(CurrentState(), "InternalAffairsState") << path;
    }
}

TEST_F(CourtPanelsTest, APlotMenuChoiceRunsOnceTheMenuHasGone)
{
    Open(UsePlotPanel::m_prefabPath);
    Click(UIManager::Instance()
              .GetView(UsePlotPanel::m_prefabPath)
              ->GetTransform()
              ->Find("Root/ButtonDivide")
              ->GetGameObject());
    EXPECT_FALSE(IsOpen(UsePlotPanel::m_prefabPath));
    // The divide choice leaves its name in a Lua control, which is the visible proof that the
    // action ran after the menu closed.
    EXPECT_EQ(Eval("DASControl.Plan").AsText(), "Divide");

    Open(UsePlotPanel::m_prefabPath);
    Click(UIManager::Instance()
              .GetView(UsePlotPanel::m_prefabPath)
              ->GetTransform()
              ->Find("Root/ButtonAlliance")
              ->GetGameObject());
    // The click only waits long enough for the menu to leave; the alliance panel it leads to needs
    // time of its own to open.
    app.Advance(0.6);
    EXPECT_FALSE(IsOpen(UsePlotPanel::m_prefabPath));
    EXPECT_TRUE(IsOpen(AllianceUIPanel::m_prefabPath));
}

TEST_F(CourtPanelsTest, AnAllianceRefusedByADislikingKingStillUsesTheGeneral)
{
    const std::string player = GamePublic::Instance().CurrentKing();
    // Neither pick may be the player. If the player is King(1) the partner becomes King(2), and
    // likewise King(4) replaces King(3); the two pairs do not overlap, so partner and enemy always
    // differ.
    const std::string partner = King(1) == player ? King(2) : King(1);
    const std::string enemy = King(3) == player ? King(4) : King(3);
    std::shared_ptr<KingInfo> info = Store().GetKingInfo(partner);
    // A closeness of -1 is enough for a refusal, even with an envoy whose intellect is 150.
    info->Closeness[player] = -1;
    std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(Store().GetKingInfo(player)->Generals.at(0));
    general->IsActive = true;
    general->Intellect = 150;

    Open(AllianceUIPanel::m_prefabPath);
    AllianceUIPanel* panel = AllianceUIPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // The picking map hands the kings on.
    ForceMapUIPanel::HandOn(3, partner);
    // The number says which choice is filled: 3 the partner, 4 the common enemy, and 5 the
    // receiver in the gift test.
    ForceMapUIPanel::HandOn(4, enemy);
    panel->SetAllianceTime("1");
    panel->m_general = general->Name;
    Click(panel->m_buttonOK.Get());

    EXPECT_EQ(Eval("DialogueControl.LastWord").AsText(), partner + " 拒绝同盟!!!");
    // Sending the general is what uses up his turn, not success, so he is inactive although no
    // alliance was made.
    EXPECT_FALSE(general->IsActive);
    EXPECT_TRUE(info->Alliance.empty());
    EXPECT_FALSE(IsOpen(AllianceUIPanel::m_prefabPath));
}

// The player, a partner and an enemy of the first era, and one of the player's generals made able to carry out
// diplomacy.
struct Sides
{
    std::string player, partner, enemy;
    std::shared_ptr<GeneralInfo> general;
};

// Takes the first two kings who are not the player as partner and enemy, so the era needs at least
// three. The general is the live record in the store: making him active and setting his intellect
// changes the loaded game. The at() calls throw if a list is too short.
Sides PickSides(DataManager& store, int intellect)
{
    Sides sides;
    sides.player = GamePublic::Instance().CurrentKing();
    std::vector<std::string> others;
    for (const std::string& king : store.GetKingList()) {
        if (king != sides.player) {
            others.push_back(king);
        }
    }
    sides.partner = others.at(0);
    sides.enemy = others.at(1);
    sides.general = store.GetGeneralInfo(store.GetKingInfo(sides.player)->Generals.at(0));
    sides.general->IsActive = true;
    sides.general->Intellect = intellect;
    return sides;
}

TEST_F(CourtPanelsTest, AnAllianceWithAKingWhoLikesThePlayerBindsBothAgainstTheEnemy)
{
    Sides sides = PickSides(Store(), 120);
    std::shared_ptr<KingInfo> partner = Store().GetKingInfo(sides.partner);
    // The partner is made fond of the player and indifferent to the enemy, so the proposal is
    // accepted.
    partner->Closeness[sides.player] = 900;
    partner->Closeness[sides.enemy] = 0;

    Open(AllianceUIPanel::m_prefabPath);
    AllianceUIPanel* panel = AllianceUIPanel::Instance();
    ForceMapUIPanel::HandOn(3, sides.partner);
    ForceMapUIPanel::HandOn(4, sides.enemy);
    panel->SetAllianceTime("5");
    panel->m_general = sides.general->Name;
    Click(panel->m_buttonOK.Get());

    EXPECT_EQ(Eval("DialogueControl.LastWord").AsText(),
              sides.partner + " 与我方势力结为同盟, 一致对抗 " + sides.enemy);
    EXPECT_EQ(partner->Alliance, std::vector<std::string>{sides.player});
    // AllianceTime runs alongside Alliance, one length for the ally at the same place, here the 5
    // chosen in the panel.
    EXPECT_EQ(partner->AllianceTime, std::vector<int>{5});
    EXPECT_EQ(partner->Enemy, std::vector<std::string>{sides.enemy});
    EXPECT_EQ(Store().GetKingInfo(sides.player)->Alliance, std::vector<std::string>{sides.partner});
    // The enemy takes offence as well: his closeness to the new ally of the player stands at -100
    // afterwards.
    EXPECT_EQ(Store().GetKingInfo(sides.enemy)->GetCloseness(sides.partner), -100);
    EXPECT_FALSE(sides.general->IsActive);
}

TEST_F(CourtPanelsTest, AGiftIsTakenByAFriendlyKingAndRefusedBelowMinusTwoHundred)
{
    Sides sides = PickSides(Store(), 90);
    std::shared_ptr<KingInfo> player = Store().GetKingInfo(sides.player);
    std::shared_ptr<KingInfo> receiver = Store().GetKingInfo(sides.partner);
    // Two swords, so that the refused gift can be seen to leave both and the accepted one to take
    // a single sword.
    player->ObjectsAdd("铁剑", 2);
    struct Case
    {
        int closeness;
        const char* answer;
        int closenessAfter, swordsAfter;
    };
    // Intellect 90 gains exactly 5, and the sword adds its strength of 2.
    const Case cases[] = {
        {-201, " 拒绝我方赠品!!!", -201, 2},
        {500, " 接受我方赠品, 友好度提升 7", 507, 1},
    };
    for (const Case& c : cases) {
        // The first case sits just under the limit of -200 and changes nothing. The second starts
        // at 500 and ends at 500 + 5 + 2 = 507. The order matters for the swords, which carry over
        // from case to case.
        receiver->Closeness[sides.player] = c.closeness;
        // The case before used the general up, whether the gift was taken or not, so he is made
        // active again.
        sides.general->IsActive = true;
        Open(GiftUIPanel::m_prefabPath);
        GiftUIPanel* panel = GiftUIPanel::Instance();
        ForceMapUIPanel::HandOn(5, sides.partner);
        panel->m_thing = "铁剑";
        panel->m_general = sides.general->Name;
        Click(panel->m_buttonOK.Get());
        EXPECT_EQ(Eval("DialogueControl.LastWord").AsText(), sides.partner + c.answer);
        EXPECT_EQ(receiver->GetCloseness(sides.player), c.closenessAfter);
        EXPECT_EQ(player->GetObjectsNum("铁剑"), c.swordsAfter);
        EXPECT_FALSE(sides.general->IsActive);
        EXPECT_FALSE(IsOpen(GiftUIPanel::m_prefabPath));
    }
}

TEST_F(CourtPanelsTest, ThePickingMapHandsTheConfirmedKingToTheAlliancePanelAndCloses)
{
    Open(AllianceUIPanel::m_prefabPath);
    AllianceUIPanel* panel = AllianceUIPanel::Instance();
    Click(panel->m_buttonEnemy.Get());
    app.Advance(0.2);
    ASSERT_TRUE(IsOpen(ForceMapUIPanel::m_prefabPath));
    GameObject* map = UIManager::Instance().GetView(ForceMapUIPanel::m_prefabPath);
    auto* list = map->GetTransform()->Find("Frame/List")->GetGameObject()->GetComponent<SelectKingListView>();
    // The map was opened from the enemy button, so its list must be in the mode for choosing a
    // common enemy, not a partner.
    EXPECT_EQ(list->m_type, SelectKingListView::CommonEnemy);
    // The list goes with the map, so its choice is read first.
    const std::string chosen = list->m_currentSelect;
    ASSERT_FALSE(chosen.empty());
    Click(list->m_buttonConfirmOK.Get());
    // The confirmed name lands in the alliance panel's enemy field, and that panel has stayed open
    // beneath the map.
    EXPECT_EQ(panel->m_enemy, chosen);
    EXPECT_FALSE(IsOpen(ForceMapUIPanel::m_prefabPath));
    EXPECT_TRUE(IsOpen(AllianceUIPanel::m_prefabPath));
}

TEST_F(CourtPanelsTest, TheTitleRowsStepByFiftyGateByCitiesAndKeepOneHolderEach)
{
    // A small table of our own replaces the real titles, so row order and city limits are known:
    // only 丞相 asks for cities, and 99 of them are out of reach. It has to be in place before the
    // panel opens and reads it.
    auto titles = std::make_shared<XMLDataGeneralPromotion::Dictionary>();
    auto add = [&](const std::string& title, int city) {
        auto row = std::make_shared<XMLDataGeneralPromotion>();
        row->Title = title;
        row->City = city;
        (*titles)[title] = row;
    };
    add("大将军", 0);
    add("丞相", 99);
    add("校尉", 0);
    LuaDataManager::GeneralPromotion = titles;
    std::shared_ptr<KingInfo> king = Store().GetKingInfo(GamePublic::Instance().CurrentKing());
    // The generals at places 1 and 2 are used, so at least three are needed.
    ASSERT_GE(king->Generals.size(), 3u);
    std::shared_ptr<GeneralInfo> first = Store().GetGeneralInfo(king->Generals[1]);
    std::shared_ptr<GeneralInfo> second = Store().GetGeneralInfo(king->Generals[2]);
    // Both are given the same title on purpose. On opening, the panel keeps the later holder and
    // strips the first, so a title ends up with one holder.
    first->Title = "大将军";
    second->Title = "大将军";

    Open(PromotionPanel::m_prefabPath);
    PromotionPanel* panel = UIManager::Instance().GetView(PromotionPanel::m_prefabPath)->GetComponent<PromotionPanel>();
    EXPECT_EQ(first->Title, "");
    EXPECT_EQ(panel->m_dicTitleGeneral, (PromotionRules::Holders{{"大将军", second->Name}}));
    auto label = [](GameObject* row, const char* child) {
        return row->GetTransform()->Find(child)->GetGameObject()->GetComponent<Text>()->GetText();
    };
    const struct
    {
        const char* title;
        float y;
        bool button;
        std::string general;
    } rows[] = {{"大将军", -25, true, second->Name}, {"丞相", -75, false, "--"}, {"校尉", -125, true, "--"}};
    // Rows start at -25 and step down by 50, so the third lies at -125. A row shows either its
    // button or the city limit it fails, not both.
    for (const auto& r : rows) {
        GameObject* row = panel->RowOf(r.title);
        ASSERT_NE(row, nullptr) << r.title;
        EXPECT_FLOAT_EQ(row->GetTransform()->GetLocalPosition().y, r.y) << r.title;
        EXPECT_EQ(row->GetTransform()->Find("Button")->GetGameObject()->IsActiveSelf(), r.button) << r.title;
        EXPECT_EQ(row->GetTransform()->Find("City")->GetGameObject()->IsActiveSelf(), !r.button) << r.title;
        EXPECT_EQ(label(row, "General"), r.general) << r.title;
    }
    EXPECT_EQ(label(panel->RowOf("丞相"), "City"), "城市>=99");

    // The holder of 大将军 takes 校尉: his old title is freed and its row shows no holder.
    panel->OnButtonSet(panel->RowOf("校尉")->GetTransform()->Find("Button/ButtonSet")->GetGameObject());
    // Only a name is passed here, so the title comes from the row whose button was pressed just
    // before; without OnButtonSet there would be no row to fill.
    panel->OnGeneralSelect(second->Name);
    EXPECT_EQ(second->Title, "校尉");
    EXPECT_EQ(label(panel->RowOf("校尉"), "General"), second->Name);
    EXPECT_EQ(label(panel->RowOf("大将军"), "General"), "--");
    EXPECT_EQ(panel->m_dicTitleGeneral, (PromotionRules::Holders{{"校尉", second->Name}}));
}

TEST_F(CourtPanelsTest, ExileAndBeheadingSpareTheKingAndHisCitiesGovernorsAndStrategists)
{
    const std::string kingName = GamePublic::Instance().CurrentKing();
    // Candidates leaves out the king himself and whoever is Major or Wise of the city he is in, so
    // removing a candidate does not empty one of those posts.
    std::vector<std::string> candidates = UsePlotPanel::Candidates(Store(), kingName);
    ASSERT_FALSE(candidates.empty());
    for (const std::string& name : candidates) {
        std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(name);
        std::shared_ptr<CityInfo> city = Store().GetCityInfo(general->City());
        EXPECT_NE(name, kingName);
        ASSERT_NE(city, nullptr) << name;
        EXPECT_NE(city->Major, name);
        EXPECT_NE(city->Wise, name);
    }
    const std::string exiled = candidates.front();
    // The status is passed in by the caller. Besides setting it, Remove clears the general's king
    // and city and takes him off the king's list, so the two records agree with each other.
    UsePlotPanel::Remove(Store(), exiled, "未");
    std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(exiled);
    EXPECT_EQ(general->Status, "未");
    EXPECT_EQ(general->King(), "");
    EXPECT_EQ(general->City(), "");
    // Fetched after the removal, so the reference shows the list as it now stands.
    const std::vector<std::string>& generals = Store().GetKingInfo(kingName)->Generals;
    EXPECT_EQ(std::find(generals.begin(), generals.end(), exiled), generals.end());
}

TEST_F(CourtPanelsTest, AnAllianceWithNothingChosenKeepsThePanelOpen)
{
    Open(AllianceUIPanel::m_prefabPath);
    Click(AllianceUIPanel::Instance()->m_buttonOK.Get());
    EXPECT_TRUE(IsOpen(AllianceUIPanel::m_prefabPath));
    // The warning is a separate message box, found by its place in the scene and not as a child of
    // the panel.
    GameObject* message = GameObject::Find("MessageBox/Content/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<Text>()->GetText(), "选择不能为空!");
}

TEST_F(CourtPanelsTest, TheSkillEditorRewritesItsOpenersListsOnOK)
{
    SetGeneralSkillPanel* panel = SetGeneralSkillPanel::Show();
    ASSERT_NE(panel, nullptr);
    // The two lists are read in pairs and rewritten in place through the shared pointers. Skill 1
    // at level 0 is raised to level 1, the id 0 is dropped, and 99999 is dropped as a skill
    // without a row.
    auto ids = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 99999});
    auto levels = std::make_shared<std::vector<int>>(std::vector<int>{0, 3, 2});
    int called = 0;
    panel->SetData(0, ids, levels, [&called] { ++called; });
    app.Advance(0.1);
    ASSERT_TRUE(LuaDataManager::Magic);
    // Whether skill 1 exists depends on the loaded content. If it does not, that pair is dropped
    // too and both lists come back empty.
    const bool oneHasRow = LuaDataManager::Magic->Data()->ContainsKey("1");
    Click(panel->m_buttonOK.Get());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(*ids, oneHasRow ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(*levels, oneHasRow ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_FALSE(IsOpen(SetGeneralSkillPanel::m_prefabPath));

    panel = SetGeneralSkillPanel::Show();
    panel->SetData(1, ids, levels, [&called] { ++called; });
    app.Advance(0.1);
    Escape();
    // Leaving by Escape must not run the opener's callback, so the count stays at the 1 from the
    // OK above.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(IsOpen(SetGeneralSkillPanel::m_prefabPath));
}

TEST_F(CourtPanelsTest, ASkillRowHeldElsewhereOutlivesTheEditorsReRead)
{
    ASSERT_TRUE(LuaDataManager::Magic && LuaDataManager::Magic->Data()->Count() > 0);
    // Holding the shared pointer keeps this row alive after the editor reads the table again and
    // replaces the rows.
    std::shared_ptr<DataMagic> held = LuaDataManager::Magic->Data()->At(0).second;
    const std::string name = held->NAME;
    SetGeneralSkillPanel* panel = SetGeneralSkillPanel::Show();
    panel->SetData(0, nullptr, nullptr, nullptr);
    // A different object at the same place shows that the re-read took place; the name check then
    // shows that the old row is still whole.
    EXPECT_NE(LuaDataManager::Magic->Data()->At(0).second, held);
    EXPECT_EQ(held->NAME, name);
    Escape();
}

TEST_F(CourtPanelsTest, TheEndingWordsTypeThemselvesOut)
{
    Open("Prefabs/UI/EndWord");
    GameObject* words =
        UIManager::Instance().GetView("Prefabs/UI/EndWord")->GetTransform()->Find("Words")->GetGameObject();
    // This refers to the state inside the component, so it follows the typing as time advances and
    // is good only while the view is open.
    const TypedText& typing = words->GetComponent<EndWordShow>()->Typing();
    EXPECT_GT(typing.Count(), 0u);
    // Opening has already used 0.6 seconds, in which the text must not be finished; 14 more must
    // be enough for all of it.
    EXPECT_LT(typing.Index(), typing.Count());
    app.Advance(14);
    EXPECT_EQ(typing.Index(), typing.Count());
}

TEST_F(CourtPanelsTest, AnAssaultPictureWithoutAGeneralClosesAtOnce)
{
    // The name is static and read when the picture opens, so it is cleared first in case an
    // earlier opening left one.
    AssaultCGUIControl::m_generalName.clear();
    Open(AssaultCGUIControl::m_prefabPath);
    EXPECT_FALSE(IsOpen(AssaultCGUIControl::m_prefabPath));
}

TEST_F(CourtPanelsTest, AnAssaultPictureThatIsMissingOrClimbsOutIsLoggedAndThePictureStillOpens)
{
    auto table = std::make_shared<XMLDataAssaultCG::Dictionary>();
    // One name that simply does not exist, then paths that try to leave the picture folder:
    // upwards, from the root, and from the home folder. All four must end in the same log line.
    const char* shapes[] = {"NoSuchPicture", "../../outside", "/etc/outside", "~/../outside"};
    for (const char* shape : shapes) {
        auto row = std::make_shared<XMLDataAssaultCG>();
        row->Name = "关羽";
        row->Shape = shape;
        (*table)["关羽"] = row;
        // The single row is replaced in each round, so the table holds just the shape under test
        // when the view opens.
        LuaDataManager::AssaultCG = table;
        AssaultCGUIControl::m_generalName = "关羽";
        AssaultCGUIControl::m_size = 1;
        // Emptied before opening, so the message found below belongs to this shape and not to an
        // earlier one.
        log.Clear();
        Open(AssaultCGUIControl::m_prefabPath);
        EXPECT_TRUE(IsOpen(AssaultCGUIControl::m_prefabPath)) << shape;
        EXPECT_TRUE(log.Contains("AssaultCG row \"关羽\": no picture \"" + std::string(shape) + "\"")) << shape;
        GameObject* view = UIManager::Instance().GetView(AssaultCGUIControl::m_prefabPath);
        // The view opens without its picture, and the object meant to carry it stays hidden.
        EXPECT_FALSE(view->GetTransform()->Find("Left")->GetGameObject()->IsActiveSelf()) << shape;
        engine::Input::Driver().Tap({640, 360});
        // The tap is queued over several frames, so all of them are run plus one more for the view
        // to react and close.
        app.RunFrames(engine::Input::Driver().QueuedFrames() + 1);
        EXPECT_FALSE(IsOpen(AssaultCGUIControl::m_prefabPath)) << shape;
        engine::Input::Driver().Clear();
    }
    // Static state outlives the test, so the name is taken back.
    AssaultCGUIControl::m_generalName.clear();
}

class AlliancePictureTest : public CourtPanelsTest
{
protected:
    AlliancePictureTest() : CourtPanelsTest(true) {}

    // Opens the alliance panel and brings it to rest with a partner and a length chosen.
    void OpenAllianceAtRest()
    {
        Open(AllianceUIPanel::m_prefabPath);
        AllianceUIPanel* panel = AllianceUIPanel::Instance();
        ASSERT_NE(panel, nullptr);
        // The partner and the length are set directly, without the picking map, so no other view
        // lies over the panel when the picture is taken.
        panel->SetAlliance("孙权");
        panel->SetAllianceTime("3");
        // Two frames let the new texts reach the drawn surface.
        app.RunFrames(2);
    }
};

// The alliance panel at rest over the start menu, with a partner and a length chosen, against the picture in
// tests/fixtures/campaign.
TEST_F(AlliancePictureTest, TheOpenAlliancePanelMatchesTheGoldenPicture)
{
    OpenAllianceAtRest();
    // A failed ASSERT inside the helper only leaves the helper, so the test has to stop here
    // itself; otherwise it would compare a picture without the panel.
    if (HasFatalFailure()) {
        return;
    }
    ExpectMatchesGoldenPicture(RenderSystem::Get().GetSurface(), "campaign/alliance-panel.png");
}

// The same panel over the first king's world map, built as the game builds it, against its own picture.
TEST_F(AlliancePictureTest, TheAlliancePanelOverTheWorldMapMatchesTheGoldenPicture)
{
    // The Lua callback counts how often the build reports that it is done. It relies on the global
    // game set up by the fixture's constructor.
    Run("import('WorldMapControl') game.IsFirstEnter = true built = 0 "
        "WorldMapControl.Instance:BuildLua(function() built = built + 1 end)");
    // The map is built over a number of frames, and the panel may only be opened on top once that
    // has finished. The count must be exactly 1, which rules out both an unfinished build and a
    // repeated one.
    app.RunFrames(150);
    ASSERT_EQ(Eval("built").AsInt(), 1);
    OpenAllianceAtRest();
    if (HasFatalFailure()) {
        return;
    }
    ExpectMatchesGoldenPicture(RenderSystem::Get().GetSurface(), "campaign/alliance-panel-over-map.png");
}

} // namespace
