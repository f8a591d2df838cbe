/*
 * Checks what building a battle field sets up and what tearing it down gives back: the camera, the
 * grid, the pause, the men of both generals and the duel's WiseControl. A test names the pair with
 * SetGeneralName, then builds the field with Initialize or through the game states, and ends it
 * with UnInitialize or by leaving the state. The halving of soldiers and the strategist records
 * span these steps, so the tests count how often each is applied. Scene scripts that fail are
 * covered at the end.
 */
#include "battle/BattleFixture.h"
#include "battle/WarSceneView.h"

namespace {

// The counts 7, 3 and 5 are odd on purpose for the halving test: 7 soldiers become 3 and come back
// as 6, which tells a halving and doubling apart from counts that were never touched.
class WarControlFieldTest : public BattleTest
{
protected:
    WarControlFieldTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        AddGeneral("左将", 50, 7, 3);
        AddGeneral("右将", 50, 10, 5);
        ArmiesMeet({"左将"}, {"右将"});
    }
};

TEST_F(WarControlFieldTest, TheFieldIsBuiltPausedWithoutASubStateUnderTheBattleCameraAndTornDownForTheMap)
{
    // The pair must be chosen before the build, which looks both generals up by these names.
    War().SetGeneralName("左将", "右将", 0, 1, "");
    War().Initialize();
    EXPECT_FALSE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 38);
    EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), 10);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 1000);
    EXPECT_EQ(camera->GetClearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), engine::Vector3(0, 0, -30));
    EXPECT_EQ(camera->GetTransform()->GetLocalEulerAngles(), engine::Vector3(20, 0, 0));
    ASSERT_TRUE(War().m_warScene);
    EXPECT_TRUE(War().m_warScene->m_manRoot);
    EXPECT_EQ(War().m_maxWidth, 184);
    EXPECT_EQ(War().m_maxHeight, 51);
    // One cell for each column and row, 184 * 51 = 9384.
    EXPECT_EQ(War().locationFlag.size(), 184u * 51u);
    ASSERT_NE(War().m_statesManager, nullptr);
    EXPECT_EQ(War().state(), "");
    EXPECT_TRUE(War().IsPause());
    // The pause stops scaled game time, so whatever should run during it has to use real time.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The sub-states are registered in their order, none of them current.
    for (const char* name : {"WarStatesAssault", "WarStatesBeginning", "WarStatesDead", "WarStatesEnd",
                             "WarStatesMagic", "WarStatesMenu", "WarStatesRunning"}) {
        EXPECT_TRUE(War().m_statesManager->ContainsState(name)) << name;
    }

    War().UnInitialize();
    // The map needs its orthographic view back; the perspective values set by the build must not
    // outlive the field.
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 240);
    EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), -100);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 100);
    EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(camera->GetTransform()->GetLocalEulerAngles(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(War().m_warScene);
    // A frame runs before the search, so an object that is only removed at the end of a frame is
    // gone by then.
    app.RunFrame();
    EXPECT_EQ(engine::GameObject::Find("Scene Root/WarScene"), nullptr);
}

TEST_F(WarControlFieldTest, TheGridIsMadeOnceAndKeptForLaterBattles)
{
    War().SetGeneralName("左将", "右将", 0, 1, "");
    War().Initialize();
    // The address of the storage is kept, not the size: a grid allocated anew would have the right
    // size too.
    const auto* cells = War().locationFlag.data();
    War().UnInitialize();
    War().Initialize();
    EXPECT_EQ(War().locationFlag.data(), cells);
    War().UnInitialize();
}

TEST_F(WarControlFieldTest, HalvedSoldiersFightAndTheRestIsDoubledWhenTheFieldGoes)
{
    GamePublic::Instance().IsSoldierHalf = true;
    War().SetGeneralName("左将", "右将", 0, 1, "");
    War().Initialize();
    auto left = Store().Generals().Find("左将");
    auto right = Store().Generals().Find("右将");
    // Halving rounds down: 7 to 3, 3 to 1, 10 to 5, 5 to 2.
    EXPECT_EQ(left->SoldierCur(), 3);
    EXPECT_EQ(left->KnightCur(), 1);
    EXPECT_EQ(right->SoldierCur(), 5);
    EXPECT_EQ(right->KnightCur(), 2);
    War().UnInitialize();
    // Doubling what is left gives 6 and 2, so the man lost to rounding does not return, while the
    // even 10 is whole again.
    EXPECT_EQ(left->SoldierCur(), 6);
    EXPECT_EQ(left->KnightCur(), 2);
    EXPECT_EQ(right->SoldierCur(), 10);
    EXPECT_EQ(right->KnightCur(), 4);
    // A second tear-down gives nothing more back.
    War().UnInitialize();
    EXPECT_EQ(left->SoldierCur(), 6);
}

// The scripts choose the next pair while the battle is still current, then re-enter it.
TEST_F(WarControlFieldTest, APairChosenWhileTheFieldStandsLeavesEachGeneralHalvedAndDoubledOnceByHisOwnDuel)
{
    // Even counts return to their start after one halving and one doubling, so a step applied
    // twice or left out shows at the end.
    AddGeneral("次左", 50, 20, 8);
    AddGeneral("次右", 50, 30, 6);
    GamePublic::Instance().IsSoldierHalf = true;
    // Starting from another state makes EnterWarScene a real change into WarState, which builds
    // the field.
    States().ChangeState("StartMenuState");
    War().SetGeneralName("左将", "右将", 0, 1, "");
    War().EnterWarScene();
    ASSERT_EQ(States().CurrentState()->Name(), "WarState");
    // Holding a shared pointer keeps the first controller alive after its replacement, so its
    // records can still be read.
    std::shared_ptr<WiseControl> firstWise = WiseControl::SharedInstance();
    // The word is a marker: settling a duel empties the list, so a list still filled means that
    // the duel is not settled.
    firstWise->m_HiddenAttributesWords = {"first duel"};

    War().SetGeneralName("次左", "次右", 0, 1, "");
    // The first duel's records are settled at once, with its own controller, before the new one exists.
    EXPECT_TRUE(firstWise->m_HiddenAttributesWords.empty());
    EXPECT_NE(WiseControl::SharedInstance(), firstWise);
    // The first pair is already doubled here, 7 to 3 to 6 and 10 to 5 to 10, although its field
    // has not been left.
    EXPECT_EQ(Store().Generals().Find("左将")->SoldierCur(), 6);
    EXPECT_EQ(Store().Generals().Find("右将")->SoldierCur(), 10);
    std::shared_ptr<WiseControl> secondWise = WiseControl::SharedInstance();
    secondWise->m_HiddenAttributesWords = {"second duel"};

    War().EnterWarScene();
    // The re-entry's exit tears down the scene only; the new pair is halved once.
    EXPECT_EQ(secondWise->m_HiddenAttributesWords, std::vector<std::string>{"second duel"});
    // 20 halved once is 10. Halving at both the choice and the entry would give 5, and doubling by
    // the old field's exit would give 20.
    EXPECT_EQ(Store().Generals().Find("次左")->SoldierCur(), 10);
    EXPECT_EQ(Store().Generals().Find("次右")->SoldierCur(), 15);
    // Still 6: a second doubling by the re-entry would make it 12.
    EXPECT_EQ(Store().Generals().Find("左将")->SoldierCur(), 6);

    // Leaving the battle for good settles the second duel, which empties its marker and doubles
    // its men.
    States().ChangeState("StartMenuState");
    EXPECT_TRUE(secondWise->m_HiddenAttributesWords.empty());
    EXPECT_EQ(Store().Generals().Find("次左")->SoldierCur(), 20);
    EXPECT_EQ(Store().Generals().Find("次右")->SoldierCur(), 30);
    EXPECT_EQ(Store().Generals().Find("次左")->KnightCur(), 8);
    EXPECT_EQ(Store().Generals().Find("次右")->KnightCur(), 6);
}

TEST_F(WarControlFieldTest, AGeneralTheStoreLacksIsNamedOnceAndHisSideGetsNoMen)
{
    War().SetGeneralName("左将", "无名", 0, 1, "");
    // Cleared after the choice of the pair, so the errors read below come from the build alone.
    log.Clear();
    War().Initialize();
    // The Left general's soldiers are refused for a force of their own (this store has no force table).
    std::vector<std::string> named;
    for (const std::string& text : log.Texts(engine::LogType::Error)) {
        if (text.find("无名") != std::string::npos) {
            named.push_back(text);
        }
    }
    // Comparing the whole list checks the wording and also that the name is reported a single
    // time.
    EXPECT_EQ(named, std::vector<std::string>{
                         "WarControl Initialize: no general \"无名\" for the Right side, which gets no men"});
    EXPECT_EQ(War().rightGeneral, nullptr);
    EXPECT_TRUE(War().rightSoliders->empty());
    War().UnInitialize();
}

TEST_F(WarControlFieldTest, ABattleSceneScriptThatGivesNoSceneViewLeavesAFieldWithoutSceneWithOneError)
{
    struct Case
    {
        const char* what;
        const char* scene; // the body of the scene script, or null for none
        const char* error;
    };
    // The cases share one Lua state and run in order: the first removes the function, the later
    // ones define it again.
    const Case cases[] = {
        {"missing", nullptr, "函数未找到 : WarSceneControl.Initialize"},
        {"failing", "error('no scene today')", "WarSceneControl.Initialize failed: "},
        {"nothing", "return", "WarSceneControl.Initialize gave no object with WarSceneView: the field has no scene"},
        {"no view", "import('GamePublic') import('Utility') return Utility.AddChild(GamePublic.Instance.SceneRoot)",
         "WarSceneControl.Initialize gave no object with WarSceneView: the field has no scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scene == nullptr) {
            Run("WarSceneControl.Initialize = nil");
        } else {
            // SceneCase is looked up when Initialize runs, so it may be defined after it. With the
            // body "return" it gives no value at all, and Initialize passes that on.
            Run(std::string("function WarSceneControl.Initialize() return SceneCase() end "
                            "function SceneCase() ") +
                c.scene + " end");
        }
        War().SetGeneralName("左将", "右将", 0, 1, "");
        log.Clear();
        War().Initialize();
        std::vector<std::string> errors = log.Texts(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << errors.front();
        // Only the start is compared, since the failing case ends with Lua's own message.
        EXPECT_EQ(errors.front().rfind(c.error, 0), 0u) << errors.front();
        EXPECT_FALSE(War().m_warScene);
        // Without a scene the generals are not made either, so no further error joins the one
        // expected.
        EXPECT_EQ(War().leftGeneral, nullptr);
        // The camera steps leave the missing floor alone.
        War().SetCameraPosition({100, 0, 20});
        EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), engine::Vector3(100, 0, 20));
        War().UnInitialize();
    }
}

} // namespace
