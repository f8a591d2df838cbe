#include "campaign/AllianceUIPanel.h"
#include "campaign/AssaultCGUIControl.h"
#include "campaign/EndWordShow.h"
#include "campaign/ForceMapUIPanel.h"
#include "campaign/GiftUIPanel.h"
#include "campaign/PromotionPanel.h"
#include "campaign/SetGeneralSkillPanel.h"
#include "campaign/UsePlotPanel.h"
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
#include "framework/InputManager.h"
#include "framework/StartUpFixture.h"
#include "framework/UIManager.h"
#include "framework/startup/GamePublic.h"
#include "support/GoldenPicture.h"

#include <string>

using namespace engine;

namespace {

// The court and diplomacy panels over the real content, opened the way the scripts open them, with the first era
// loaded.
class CourtPanelsTest : public RealContentTest
{
protected:
    explicit CourtPanelsTest(bool drawn = false)
    {
        if (drawn) {
            RenderSystem::Get().UseOffscreen(1280, 720);
        }
        StartToTheMenu();
        Run("import('GamePublic') import('UIManager') game = GamePublic.Instance game:LoadTimesInfo(1)");
    }
    Value Eval(const std::string& expression)
    {
        LuaState& lua = *GamePublic::Instance().LuaManager();
        lua.DoChunk("Result = " + expression, "test");
        return lua.Globals().Get("Result");
    }
    void Run(const std::string& code) { GamePublic::Instance().LuaManager()->DoChunk(code, "test"); }
    void Open(const std::string& path)
    {
        Run("UIManager.Instance:ShowView('" + path + "')");
        app.Advance(0.6);
    }
    static bool IsOpen(const std::string& path) { return UIManager::Instance().GetView(path) != nullptr; }
    void Escape()
    {
        engine::Input::Driver().PressKey(KeyCode::Escape);
        app.Advance(0.5);
    }
    void Click(GameObject* go)
    {
        InputManager::Instance().OnClick(go);
        app.Advance(0.5);
    }
    int Returns() { return Eval("InternalAffairsControl.Returns").AsInt(); }
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }
    static std::string King(size_t index) { return Store().GetKingList().at(index); }
};

TEST_F(CourtPanelsTest, TheDiplomacyPanelsSlideInAndCloseByTheirButtonAndByEscape)
{
    struct Case
    {
        const char* path;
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
        EXPECT_FLOAT_EQ(frame->GetTransform()->GetLocalPosition().x, 0) << c.path;
        Click(c.cancel());
        EXPECT_FALSE(IsOpen(c.path)) << c.path;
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
        Open(c.path);
        Escape();
        EXPECT_FALSE(IsOpen(c.path)) << c.path;
    }
}

TEST_F(CourtPanelsTest, APlotMenuChoiceRunsOnceTheMenuHasGone)
{
    Open(UsePlotPanel::m_prefabPath);
    Click(UIManager::Instance().GetView(UsePlotPanel::m_prefabPath)->GetTransform()->Find("Root/ButtonDivide")->GetGameObject());
    EXPECT_FALSE(IsOpen(UsePlotPanel::m_prefabPath));
    EXPECT_EQ(Eval("DASControl.Plan").AsText(), "Divide");

    Open(UsePlotPanel::m_prefabPath);
    Click(UIManager::Instance().GetView(UsePlotPanel::m_prefabPath)->GetTransform()->Find("Root/ButtonAlliance")->GetGameObject());
    app.Advance(0.6);
    EXPECT_FALSE(IsOpen(UsePlotPanel::m_prefabPath));
    EXPECT_TRUE(IsOpen(AllianceUIPanel::m_prefabPath));
}

TEST_F(CourtPanelsTest, AnAllianceRefusedByADislikingKingStillUsesTheGeneral)
{
    const std::string player = GamePublic::Instance().CurrentKing();
    const std::string partner = King(1) == player ? King(2) : King(1);
    const std::string enemy = King(3) == player ? King(4) : King(3);
    std::shared_ptr<KingInfo> info = Store().GetKingInfo(partner);
    info->Closeness[player] = -1;
    std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(Store().GetKingInfo(player)->Generals.at(0));
    general->IsActive = true;
    general->Intellect = 150;

    Open(AllianceUIPanel::m_prefabPath);
    AllianceUIPanel* panel = AllianceUIPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // The picking map hands the kings on.
    ForceMapUIPanel::HandOn(3, partner);
    ForceMapUIPanel::HandOn(4, enemy);
    panel->SetAllianceTime("1");
    panel->m_general = general->Name;
    Click(panel->m_buttonOK.Get());

    EXPECT_EQ(Eval("DialogueControl.LastWord").AsText(), partner + " 拒绝同盟!!!");
    EXPECT_FALSE(general->IsActive);
    EXPECT_TRUE(info->Alliance.empty());
    EXPECT_FALSE(IsOpen(AllianceUIPanel::m_prefabPath));
}

TEST_F(CourtPanelsTest, AnAllianceWithNothingChosenKeepsThePanelOpen)
{
    Open(AllianceUIPanel::m_prefabPath);
    Click(AllianceUIPanel::Instance()->m_buttonOK.Get());
    EXPECT_TRUE(IsOpen(AllianceUIPanel::m_prefabPath));
    EXPECT_TRUE(IsOpen("Prefabs/UI/MessageBox") || GameObject::Find("MessageBox(Clone)") != nullptr ||
                GameObject::Find("MessageBox") != nullptr);
}

TEST_F(CourtPanelsTest, TheSkillEditorRewritesItsOpenersListsOnOK)
{
    SetGeneralSkillPanel* panel = SetGeneralSkillPanel::Show();
    ASSERT_NE(panel, nullptr);
    auto ids = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 99999});
    auto levels = std::make_shared<std::vector<int>>(std::vector<int>{0, 3, 2});
    int called = 0;
    panel->SetData(0, ids, levels, [&called] { ++called; });
    app.Advance(0.1);
    ASSERT_TRUE(LuaDataManager::Magic);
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
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(IsOpen(SetGeneralSkillPanel::m_prefabPath));
}

TEST_F(CourtPanelsTest, ASkillRowHeldElsewhereOutlivesTheEditorsReRead)
{
    ASSERT_TRUE(LuaDataManager::Magic && LuaDataManager::Magic->Data()->Count() > 0);
    std::shared_ptr<DataMagic> held = LuaDataManager::Magic->Data()->At(0).second;
    const std::string name = held->NAME;
    SetGeneralSkillPanel* panel = SetGeneralSkillPanel::Show();
    panel->SetData(0, nullptr, nullptr, nullptr);
    EXPECT_NE(LuaDataManager::Magic->Data()->At(0).second, held);
    EXPECT_EQ(held->NAME, name);
    Escape();
}

TEST_F(CourtPanelsTest, TheEndingWordsTypeThemselvesOut)
{
    Open("Prefabs/UI/EndWord");
    GameObject* words = UIManager::Instance().GetView("Prefabs/UI/EndWord")->GetTransform()->Find("Words")->GetGameObject();
    const TypedText& typing = words->GetComponent<EndWordShow>()->Typing();
    EXPECT_GT(typing.Count(), 0u);
    EXPECT_LT(typing.Index(), typing.Count());
    app.Advance(14);
    EXPECT_EQ(typing.Index(), typing.Count());
}

TEST_F(CourtPanelsTest, AnAssaultPictureWithoutAGeneralClosesAtOnce)
{
    AssaultCGUIControl::m_generalName.clear();
    Open(AssaultCGUIControl::m_prefabPath);
    EXPECT_FALSE(IsOpen(AssaultCGUIControl::m_prefabPath));
}

TEST_F(CourtPanelsTest, AnAssaultPictureThatIsMissingOrClimbsOutIsLoggedAndThePictureStillOpens)
{
    auto table = std::make_shared<XMLDataAssaultCG::Dictionary>();
    const char* shapes[] = {"NoSuchPicture", "../../outside", "/etc/outside", "~/../outside"};
    for (const char* shape : shapes) {
        auto row = std::make_shared<XMLDataAssaultCG>();
        row->Name = "关羽";
        row->Shape = shape;
        (*table)["关羽"] = row;
        LuaDataManager::AssaultCG = table;
        AssaultCGUIControl::m_generalName = "关羽";
        AssaultCGUIControl::m_size = 1;
        log.Clear();
        Open(AssaultCGUIControl::m_prefabPath);
        EXPECT_TRUE(IsOpen(AssaultCGUIControl::m_prefabPath)) << shape;
        EXPECT_TRUE(log.Contains("AssaultCG row \"关羽\": no picture \"" + std::string(shape) + "\"")) << shape;
        GameObject* view = UIManager::Instance().GetView(AssaultCGUIControl::m_prefabPath);
        EXPECT_FALSE(view->GetTransform()->Find("Left")->GetGameObject()->IsActiveSelf()) << shape;
        engine::Input::Driver().Tap({640, 360});
        app.RunFrames(engine::Input::Driver().QueuedFrames() + 1);
        EXPECT_FALSE(IsOpen(AssaultCGUIControl::m_prefabPath)) << shape;
        engine::Input::Driver().Clear();
    }
    AssaultCGUIControl::m_generalName.clear();
}

class AlliancePictureTest : public CourtPanelsTest
{
protected:
    AlliancePictureTest() : CourtPanelsTest(true) {}
};

// The alliance panel at rest over the start menu, with a partner and a length chosen, against the picture in
// tests/fixtures/campaign.
TEST_F(AlliancePictureTest, TheOpenAlliancePanelMatchesTheGoldenPicture)
{
    Open(AllianceUIPanel::m_prefabPath);
    AllianceUIPanel* panel = AllianceUIPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->SetAlliance("孙权");
    panel->SetAllianceTime("3");
    app.RunFrames(2);
    ExpectMatchesGoldenPicture(RenderSystem::Get().GetSurface(), "campaign/alliance-panel.png");
}

} // namespace
