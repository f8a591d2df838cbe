/*
 * Drives the battle HUD's menus by calling the control's button handlers directly, then reads the
 * view's objects, the battle's state and the log. A test builds the battle with Field, sets the
 * general's numbers or flags, enters the menu state and checks what is enabled or where a panel
 * stands. The states of the orders and of the skill button are read after a fresh Menu call, so a
 * change to the data comes before it. The last two tests cut or remove the prefab file, which must
 * happen before Field loads it.
 */
#include "battle/BattleHudFixture.h"
#include "framework/InputManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using BattleHudMenusTest = BattleHudTest;

// Binary mode keeps the bytes as they are, so writing the text back changes nothing but the cut. A
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete before the next
// read.
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(BattleHudMenusTest, TheTemplateHoldsEveryPartTheViewLooksFor)
{
    // The scenery pictures have to be in place before Field builds the battle that shows them.
    for (const char* picture : {"Background", "Midground", "Foreground"}) {
        CopyContent(std::string("kqmq2/Shape/WarScene/") + picture + ".png");
    }
    Field();
    ASSERT_NE(Hud().m_view.Get(), nullptr);
    // FieldPaths pairs a pointer to a view member with the path it is looked up by, so a part that
    // the template lacks is reported here by its path.
    for (const auto& [field, path] : BattleFightingView_CS::FieldPaths()) {
        EXPECT_NE((View().*field).Get(), nullptr) << path;
    }
    EXPECT_FALSE(Enabled(View().m_btGeneralSkill));
    EXPECT_EQ(Lines("The view is not exist!"), 0u);
    EXPECT_EQ(Lines("Function:AddOnClickEvent, go == null"), 0u);
    EXPECT_EQ(Lines("函数未找到"), 0u);
    // The scripts hand over the battlefield's three scenery layers.
    EXPECT_NE(View().m_foreground.Get(), nullptr);
    EXPECT_NE(View().m_midground.Get(), nullptr);
    EXPECT_NE(View().m_background.Get(), nullptr);
    // A layer of 640 units or less would have no width beyond the screen to slide by.
    EXPECT_GT(View().m_backSize.x, 640);
}

TEST_F(BattleHudMenusTest, ThePanelsSlideInAndOutWithTheScreensWidening)
{
    Field();
    // The ratio widens x alone: at a ratio of 1.25 the panel's 260 would become 325 while its 67
    // stayed.
    const float k = ScreenControl::Instance().ScaleRatio();
    Menu();
    RunFor(0.6);
    EXPECT_TRUE(View().m_setFightAnchor->IsActiveSelf());
    // No ads service: no reward video to offer.
    EXPECT_FALSE(View().watchAd->IsActiveSelf());
    EXPECT_EQ(At(View().m_setFightAnchor), engine::Vector3(260 * k, 67, 0));
    EXPECT_EQ(At(View().m_SpeedUpRoot), engine::Vector3(0, -25, 0));
    Resume();
    RunFor(0.6);
    EXPECT_EQ(At(View().m_setFightAnchor), engine::Vector3(600 * k, 67, 0));
    // The panel is switched off once it has slid out, so its end position and its inactive state
    // are checked together.
    EXPECT_FALSE(View().m_setFightAnchor->IsActiveSelf());
    EXPECT_EQ(At(View().m_SpeedUpRoot), engine::Vector3(0, 50, 0));

    Menu();
    // The gauge is not filled here: a direct call to the handler does not ask whether the button
    // is enabled.
    Hud().OnButtonGeneralSkill(nullptr);
    RunFor(0.6);
    EXPECT_FALSE(View().m_setFightAnchor->IsActiveSelf());
    EXPECT_EQ(At(View().m_setGeneralSkillAnchor), engine::Vector3(260 * k, 67, 0));
    EXPECT_EQ(At(View().m_skillInfoPanel), engine::Vector3(-218 * k, -55, 0));
}

TEST_F(BattleHudMenusTest, AChargeEndsTheArmyOrdersAndAnArmyOfNoneHasNone)
{
    struct Case
    {
        int soldiers;
        bool charge;
        bool ordersAfter;
    };
    // Fifteen men keep their orders until the charge is given; with neither soldiers nor knights
    // the orders are off without a charge. The retreat stays enabled in all three cases.
    for (const Case c : {Case{15, false, true}, Case{15, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.soldiers);
        Field();
        right->SetSoldierCur(c.soldiers);
        right->SetKnightCur(0);
        Menu();
        if (c.charge) {
            Hud().OnButtonCharge(nullptr);
            EXPECT_TRUE(Hud().m_isCharge);
            // The menu is entered again so that the buttons show their state after the charge.
            Menu();
        }
        for (auto control : {&BattleFightingView_CS::m_btForwardGo, &BattleFightingView_CS::m_btStandby,
                             &BattleFightingView_CS::m_btCharge}) {
            EXPECT_EQ(Enabled(View().*control), c.ordersAfter);
        }
        EXPECT_TRUE(Enabled(View().m_btRetreat));
        Resume();
        // Takes the battle down, since the next case builds its own with Field.
        War().UnInitialize();
    }
}

TEST_F(BattleHudMenusTest, TheSkillButtonNeedsAFullGaugeAndNoSeal)
{
    struct Case
    {
        float gauge;
        bool sealed;
        bool enabled;
    };
    Field();
    // A gauge of 99.5 leaves the button disabled, so it is not rounded up to full; a seal
    // overrules a gauge of 100.
    for (const Case c : {Case{99.5f, false, false}, Case{100, false, true}, Case{100, true, false}}) {
        Hud().m_rightGeneralSword = c.gauge;
        WiseControl::Instance().IsSealMagicRight = c.sealed;
        Menu();
        EXPECT_EQ(Enabled(View().m_btGeneralSkill), c.enabled) << c.gauge << " " << c.sealed;
        Resume();
    }
}

TEST_F(BattleHudMenusTest, EscapeResumesFromTheOrdersButNotFromTheSkillList)
{
    Field();
    Menu();
    InputManager::Instance().OnEscapeEvent();
    EXPECT_EQ(War().state(), "WarStatesRunning");
    Menu();
    Hud().OnButtonGeneralSkill(nullptr);
    InputManager::Instance().OnEscapeEvent();
    EXPECT_EQ(War().state(), "WarStatesMenu");
    // The list's return button closes the menu, and the next menu opens on the orders.
    Hud().OnButtonReturn(nullptr);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_FALSE(Hud().m_isShowSkillMenu);
    Menu();
    EXPECT_TRUE(View().m_setFightAnchor->IsActiveSelf());
}

TEST_F(BattleHudMenusTest, TheSpeedUpToggleReadsWhatItWouldDoAndIsNotSaved)
{
    Field();
    GamePublic::Instance().IsSpeedUp = false;
    Menu();
    EXPECT_EQ(TextOf(View().m_buttonSpeedUp), "加速");
    Hud().OnButtonSpeedUp(View().m_buttonSpeedUp.Get());
    EXPECT_TRUE(Hud().m_isSpeedUp);
    EXPECT_EQ(TextOf(View().m_buttonSpeedUp), "减速");
    Resume();
    // Read after Resume, because the menu holds the time scale at 0 whatever the speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    // The toggle is kept in the control's m_isSpeedUp; the setting in GamePublic must not change
    // with it.
    EXPECT_FALSE(GamePublic::Instance().IsSpeedUp);
    Hud().OnButtonSpeedUp(View().m_buttonSpeedUp.Get());
    EXPECT_EQ(TextOf(View().m_buttonSpeedUp), "加速");
}

TEST_F(BattleHudMenusTest, TheSkillListIsBuiltOnceAndRefreshedWithTheGeneralsMp)
{
    Field();
    // 25 MP pays for the skill of 10 but not for those of 30 and 60.
    right->SetCurMP(25);
    Hud().m_rightGeneralSword = 100;
    Menu();
    Hud().OnButtonGeneralSkill(nullptr);
    ASSERT_EQ(Hud().m_dicSkills.size(), 3u);
    std::vector<bool> usable;
    for (const auto& [button, id] : Hud().m_dicSkills) {
        usable.push_back(Enabled(button));
    }
    EXPECT_EQ(usable, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TextOf(Hud().m_dicSkills[1].first), "落石");
    EXPECT_EQ(At(Hud().m_dicSkills[2].first), engine::Vector3(0, -64, 0));
    Hud().OnButtonReturn(nullptr);

    // The reward restores the MP; the same buttons then allow every skill.
    right->SetCurMP(100);
    // The address is kept to prove reuse: a rebuilt list would also have three entries, but in
    // other objects.
    const engine::GameObject* first = Hud().m_dicSkills[0].first.Get();
    Menu();
    Hud().OnButtonGeneralSkill(nullptr);
    ASSERT_EQ(Hud().m_dicSkills.size(), 3u);
    EXPECT_EQ(Hud().m_dicSkills[0].first.Get(), first);
    for (const auto& [button, id] : Hud().m_dicSkills) {
        EXPECT_TRUE(Enabled(button)) << id;
    }
}

TEST_F(BattleHudMenusTest, AnAideHalvesTheCostAndBringsHisGroupsSkill)
{
    Field(1, 1, "", "右副");
    // 40 is just what the group's skill costs once halved, so an exact match has to be enough.
    right->SetCurMP(40);
    Menu();
    Hud().OnButtonGeneralSkill(nullptr);
    // The general's own three skills come first and the group's last, which the parent check at
    // index 3 relies on.
    ASSERT_EQ(Hud().m_dicSkills.size(), 4u);
    EXPECT_TRUE(View().m_aideGroupRoot->IsActiveSelf());
    std::vector<bool> usable;
    for (const auto& [button, id] : Hud().m_dicSkills) {
        usable.push_back(Enabled(button));
    }
    // 10, 30 and 60 halved to 5, 15 and 30; the group's 80 to 40.
    EXPECT_EQ(usable, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Hud().m_dicSkills[3].first->GetTransform()->GetParent(), View().m_aideGroupSkillRoot->GetTransform());
}

TEST_F(BattleHudMenusTest, ASkillButtonStartsTheSkillAndNamesItForTwoSeconds)
{
    Field();
    Hud().m_rightGeneralSword = 100;
    Menu();
    Hud().OnButtonGeneralSkill(nullptr);
    // Index 1 is skill 502, with a cost of 30 and the target 敌将: the texts expected below.
    Hud().OnButtonSkills(Hud().m_dicSkills[1].first.Get());
    EXPECT_EQ(War().state(), "WarStatesMagic");
    EXPECT_TRUE(View().m_skillInfoPanel->IsActiveSelf());
    EXPECT_EQ(TextOf(View().m_skillInfoPanelTarget), "敌将");
    EXPECT_EQ(TextOf(View().m_skillInfoPanelMP), "30");
    // 114 frames and then 12 more bracket the two seconds: the panel is still shown at 1.9 s and
    // gone at 2.1 s.
    RunFor(1.9);
    EXPECT_TRUE(View().m_skillInfoPanel->IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(View().m_skillInfoPanel->IsActiveSelf());
    EXPECT_EQ(TextOf(View().m_skillInfoPanelTarget), "");
}

TEST_F(BattleHudMenusTest, TheRewardVideosEndIsLoggedAndOnlyARewardRestores)
{
    Field();
    right->SetCurHP(20);
    // The refusal comes first, so the HP is still 20 when the reward arrives and the rise to 100
    // is the reward's doing.
    for (const bool reward : {false, true}) {
        Menu();
        // Switched on by hand, as the menu hides it without an ads service; otherwise the refused
        // pass could not show that it stays.
        View().watchAd->SetActive(true);
        log.Clear();
        Hud().ShowRewardVideoCB(reward);
        EXPECT_EQ(Lines(reward ? "ShowRewardVideoCB:True" : "ShowRewardVideoCB:False"), 1u);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(right->CurHP(), reward ? 100 : 20);
        EXPECT_EQ(View().watchAd->IsActiveSelf(), !reward);
        Resume();
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
    // After the duel's end a reward restores nothing.
    right->SetCurHP(20);
    War().m_statesManager->ChangeState("WarStatesEnd");
    Hud().ShowRewardVideoCB(true);
    EXPECT_EQ(right->CurHP(), 20);
}

TEST_F(BattleHudMenusTest, CallingTheGeneralBackNeedsFeignDefeatAndARetreatStillLeaves)
{
    Field();
    for (const bool feign : {false, true}) {
        WiseControl::Instance().IsFeignDefeatRight = feign;
        // The call-back button's state is settled when the HUD is initialized, so the flag is set
        // first and the HUD built anew. The loop ends with the flag on, which the steps below
        // build on.
        Hud().UnInitialize();
        Hud().Initialize();
        EXPECT_EQ(Enabled(View().m_btGeneralBack), feign);
    }
    Menu();
    Hud().OnButtonGeneralBack(nullptr);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_TRUE(Right().m_isRunBack);
    Menu();
    // The general is still under the call-back order given above; the retreat has to clear that
    // order and set his escape.
    Hud().OnButtonRetreat(nullptr);
    EXPECT_TRUE(Hud().m_isCharge);
    for (auto control : {&BattleFightingView_CS::m_btCharge, &BattleFightingView_CS::m_btGeneralGo,
                         &BattleFightingView_CS::m_btGeneralBack, &BattleFightingView_CS::m_btRetreat}) {
        EXPECT_FALSE(Enabled(View().*control));
    }
    // The retreat is not held at the call-back's line: the general leaves the field.
    EXPECT_FALSE(Right().m_isRunBack);
    EXPECT_TRUE(Right().isEscape);
}

TEST_F(BattleHudMenusTest, AMissingControlIsLoggedAndTheRestOfTheHudWorks)
{
    const std::filesystem::path path = content / "Prefabs/UI/BattleFighting.prefab.xml";
    std::string xml = ReadText(path);
    const size_t start = xml.find("<GameObject name=\"Standby\"");
    ASSERT_NE(start, std::string::npos);
    const std::string close = "</GameObject>";
    // Cuts from the opening tag through the first closing tag after it, which is the whole control
    // as long as no other GameObject is nested in it.
    xml.erase(start, xml.find(close, start) + close.size() - start);
    WriteText(path, xml);
    Field();
    EXPECT_EQ(Lines("Function:AddOnClickEvent, go == null"), 1u);
    EXPECT_EQ(View().m_btStandby.Get(), nullptr);
    Menu();
    // The missing button is met once when the click handlers are attached and once when the menu
    // sets the orders' states; neither stops the work on the other buttons.
    EXPECT_EQ(Lines("Function:SetButtonEnable, can't find UIButton!"), 1u);
    EXPECT_TRUE(Enabled(View().m_btForwardGo));
    Hud().OnButtonForwardGo(View().m_btForwardGo.Get());
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

TEST_F(BattleHudMenusTest, WithoutItsTemplateTheBattleGoesOnWithoutAHud)
{
    std::filesystem::remove(content / "Prefabs/UI/BattleFighting.prefab.xml");
    Field();
    EXPECT_EQ(Lines("The view is not exist! name = Prefabs/UI/BattleFighting"), 1u);
    EXPECT_EQ(Hud().m_view.Get(), nullptr);
    // View would dereference a null pointer here, so the calls go through Hud, which has to cope
    // without a view.
    Menu();
    Hud().OnButtonGeneralSkill(nullptr);
    Hud().ShowFloatTips("敌方必杀技: 火计");
    Resume();
    // From 99.9 the gauge reaches full within the 30 steps, and the exact 100 shows that it is
    // capped there.
    Hud().m_rightGeneralSword = 99.9f;
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_EQ(Hud().m_rightGeneralSword, 100);
    Hud().SetRightSwordReset();
}

} // namespace
