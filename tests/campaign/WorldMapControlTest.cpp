/*
 * Drives the world map through the real start-up, state manager and frame loop, and checks what
 * its build leaves in the scene and how it reacts to taps, pausing and bad data. A test loads the
 * scenario first, since that puts the map picture and its size in place, and then either enters
 * the map state, which builds at once, or calls a build that fades and hands over some frames
 * later. Script hooks record their calls in order, so one string shows both which hooks ran and in
 * what sequence. Data changes must come between loading and entering, because the build reads
 * them.
 */
#include "campaign/WorldMapFixture.h"

#include "data/KingInfo.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaState.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/FadePanel.h"
#include "framework/InputManager.h"
#include "framework/ScreenControl.h"

namespace {

int BuildOver()
{
    auto results = LuaFunctionHelper::CallFunction("GetBuildOver");
    // -1 marks a failed call or one without a result, which keeps it apart from a real count of 0.
    return results && !results->empty() ? static_cast<int>(results->front().AsInt()) : -1;
}

TEST_F(WorldMapTest, TheCameraTargetIsPulledBackToTheMapEdge)
{
    StartScenario();
    // The limits follow from these numbers: at camera size 240 the view reaches 240 up and 240 *
    // 800 / 480 = 400 sideways. On a map of 1600x1200 the centre may therefore go to 800 - 400 =
    // 400 in x and 600 - 240 = 360 in y. The depth passes through unchanged.
    GlobalConfig::Data->DesignScreenWidth = 800;
    GlobalConfig::Data->DesignScreenHeight = 480;
    ASSERT_EQ(ScreenControl::Instance().ScaleRatio(), 1.0f);
    struct Case
    {
        engine::Vector3 in, out;
    };
    const Case cases[] = {
        {{1000, 1000, -5}, {400, 360, -5}},
        {{-1000, -1000, 0}, {-400, -360, 0}},
        {{399, -359, 0}, {399, -359, 0}},
        {{400, 360, 0}, {400, 360, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 got = WorldMapControl::ClampCameraPoint(c.in, 240);
        EXPECT_EQ(got.x, c.out.x) << c.in.x;
        EXPECT_EQ(got.y, c.out.y) << c.in.y;
        EXPECT_EQ(got.z, c.out.z);
    }
}

TEST_F(WorldMapTest, EveryCityGetsATapAreaOfAtLeastThirtyOrSixtyOnMapsWiderThan3000)
{
    for (int width : {1600, 3200}) {
        SCOPED_TRACE(width);
        StartScenario(width);
        EnterMap();
        const float least = width > 3000 ? 60.0f : 30.0f;
        EXPECT_EQ(Map().EmptyCollider(), static_cast<int>(least));
        for (const auto& [name, city] : Store().Citys()) {
            engine::GameObject* go = Map().CityObject(name);
            ASSERT_NE(go, nullptr) << name;
            auto* box = go->GetComponent<engine::BoxCollider2D>();
            ASSERT_NE(box, nullptr);
            EXPECT_GE(box->GetSize().x, least) << name;
            EXPECT_GE(box->GetSize().y, least) << name;
        }
        // The next width needs a fresh start-up. The map state is left first, while the state
        // manager still exists, and only then are the singletons and the configuration dropped.
        States().ChangeState("StartMenuState");
        WorldMapControl::Reset();
        ResetServices();
        GamePublic::Reset();
        GlobalConfig::Data.reset();
    }
}

TEST_F(WorldMapTest, TheImmediateBuildMakesEveryCityWithItsFlagAndEveryShownCityWithItsName)
{
    StartScenario();
    EnterMap();
    ASSERT_NE(Map().MapSceneRoot(), nullptr);
    engine::Transform* panel = Map().MapSceneRoot()->GetTransform()->Find("WorldMapCityName(Clone)");
    if (panel == nullptr) {
        panel = Map().MapSceneRoot()->GetTransform()->Find("WorldMapCityName");
    }
    ASSERT_NE(panel, nullptr);
    for (const auto& [name, city] : Store().Citys()) {
        engine::GameObject* go = Map().CityObject(name);
        ASSERT_NE(go, nullptr) << name;
        // A hidden city still gets its object, merely inactive, so a lookup by name works for it
        // too. Its flag depends on having a king, not on being shown; only the name label is left
        // out.
        EXPECT_EQ(go->IsActiveSelf(), !city->IsHide) << name;
        EXPECT_EQ(go->GetTransform()->Find("Flag") != nullptr, !city->King().empty()) << name;
        EXPECT_EQ(panel->Find(name) != nullptr, !city->IsHide) << name;
        if (engine::Transform* label = panel->Find(name)) {
            // 15 map units below its city (map y grows downward), reading upright.
            const engine::Vector3 at = label->GetPosition() - go->GetTransform()->GetPosition();
            EXPECT_NEAR(at.x, 0, 1e-3f) << name;
            EXPECT_NEAR(at.y, -15, 1e-3f) << name;
            // The label's own up direction must still point up in the world, which catches a label
            // mirrored by a flipped parent.
            EXPECT_GT(label->GetLocalToWorldMatrix().MultiplyVector({0, 1, 0}).y, 0) << name;
        }
    }
}

// The build routine ends within the first frame's end; the fade takes a second of real time. A first frame of
// 1/60 s sees the routine end first; a first frame of 1.5 s sees the fade end (its tweens run before the
// end-of-frame routines) and then the routine.
struct HandOverCase
{
    const char* name;
    double firstFrame;
    int framesBefore; // frames of 1/60 s still without a hand-over after the first
};
// In the first case 1 + 50 frames of 1/60 s make 0.85 s, still short of the one-second fade, so
// nothing may have been handed over yet.
const HandOverCase kHandOvers[] = {{"RoutineFirst", 1.0 / 60, 50}, {"FadeFirst", 1.5, 0}};

TEST_F(WorldMapTest, ABuildHandsOverOnceWhenBothTheFadeAndTheRoutineAreOver)
{
    StartScenario();
    // The counter lives in a script global; the getter lets the C++ side read it, as the helper
    // calls functions by name.
    Run("BuildOver = 0; import('WorldMapControl'); function GetBuildOver() return BuildOver end");
    for (const HandOverCase& c : kHandOvers) {
        SCOPED_TRACE(c.name);
        // Starting from the menu each time makes the later state check prove that this build
        // changed the state.
        States().ChangeState("StartMenuState");
        int native = 0;
        Map().Build([&native] { ++native; });
        app.RunFrame(c.firstFrame);
        RunFrames(c.framesBefore);
        EXPECT_EQ(native, c.framesBefore == 0 ? 1 : 0);
        RunFrames(70);
        EXPECT_EQ(native, 1);
        EXPECT_EQ(CurrentStateName(), "WorldMapState");
        // Entering right after a build does not build again.
        engine::GameObject* root = Map().MapSceneRoot();
        // The root must be the same object, and the 70 further frames (about 1.17 s) leave time
        // for a second, unwanted hand-over to show up.
        Map().Initialize();
        EXPECT_EQ(Map().MapSceneRoot(), root);
        RunFrames(70);
        EXPECT_EQ(native, 1);
    }

    States().ChangeState("StartMenuState");
    // The script entry point has to give the same result: one callback and the map state.
    Run("WorldMapControl.Instance:BuildLua(function() BuildOver = BuildOver + 1 end)");
    RunFrames(140);
    EXPECT_EQ(BuildOver(), 1);
    EXPECT_EQ(CurrentStateName(), "WorldMapState");
}

TEST_F(WorldMapTest, ABuildStartedDuringAnotherFadeStillHandsOver)
{
    StartScenario();
    FadePanel::Instance().FadeOut(2, nullptr);
    int native = 0;
    Map().Build([&native] { ++native; });
    // Three frames are 0.05 s, far less than a fade takes, so the hand-over cannot have waited for
    // one to finish.
    RunFrames(3);
    EXPECT_EQ(native, 1);
    EXPECT_EQ(CurrentStateName(), "WorldMapState");
}

TEST_F(WorldMapTest, ABuildOverAShownMapReplacesTheOldRoot)
{
    StartScenario();
    EnterMap();
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // tell. The null callback in the build below is allowed too.
    engine::Ref<engine::GameObject> old = Map().MapSceneRoot();
    Map().Build(nullptr);
    RunFrames(2);
    EXPECT_FALSE(old);
    EXPECT_NE(Map().MapSceneRoot(), nullptr);
}

TEST_F(WorldMapTest, TapsOnCitiesPauseTheMapOrOnlyReachTheTargetCallbackWhilePaused)
{
    StartScenario();
    EnterMap();
    engine::GameObject* city = Map().CityObject("北平");
    ASSERT_NE(city, nullptr);
    ClearCalls();

    // The click is delivered directly to the handlers, so it still arrives after input has been
    // disabled. That lets the next taps test the map's own pause check: the second one must record
    // nothing.
    InputManager::Instance().OnClick(city);
    EXPECT_TRUE(Map().IsPause());
    EXPECT_FALSE(InputManager::Instance().IsEnabled());
    EXPECT_EQ(Calls(), "MoveOut,AddCity:北平,SelectTargetControl.Initialize");

    ClearCalls();
    InputManager::Instance().OnClick(city);
    EXPECT_EQ(Calls(), "");

    Run("import('WorldMapControl') local map = WorldMapControl.Instance; map.IsSetTargetCity = true;"
        "map.SetTargetCityCallbackLua = function(name) RecordTargetCity(name) end");
    // The flag is a child of the city, and a tap on it counts as a tap on the city. In target mode
    // only the callback runs, and the map stays paused.
    InputManager::Instance().OnClick(city->GetTransform()->Find("Flag")->GetGameObject());
    EXPECT_EQ(Calls(), "TargetCity:北平");
    EXPECT_TRUE(Map().IsPause());
}

TEST_F(WorldMapTest, LeavingTheMapWhilePausedLeavesInputOnForTheNextScreenAndTheNextVisit)
{
    StartScenario();
    EnterMap();
    // Pausing switches off input for the whole game, not just for the map, so leaving has to
    // switch it on again or the next screen would be dead.
    Map().SetIsPauseProperty(true);
    EXPECT_FALSE(InputManager::Instance().IsEnabled());
    States().ChangeState("InternalAffairsState");
    EXPECT_TRUE(InputManager::Instance().IsEnabled());
    EnterMap();
    EXPECT_TRUE(InputManager::Instance().IsEnabled());
    EXPECT_FALSE(Map().IsPause());
}

TEST_F(WorldMapTest, ACityOutsideThePictureAndAFlagWithoutARowAreLoggedOnceAndTheMapStillBuilds)
{
    StartScenario();
    // Both records are spoiled before the first entry, so the build meets them. 5000 lies far
    // beyond the 1600x1200 picture.
    Store().Citys().Find("北平")->Pos = {5000, 5000, 0};
    Store().GetKingInfo("公孙瓒")->FlagNum = 999;
    EnterMap();
    States().ChangeState("StartMenuState");
    EnterMap();
    EXPECT_EQ(log.Count("City sheet, city 北平: POS 5000,5000 lies outside the map picture of 1600x1200"), 1u);
    EXPECT_EQ(log.Count("Things_Flags has no row 999 for the flag of king 公孙瓒; TroopFlag 50 is used"), 1u);
    // The replacement is written back to the king's record, so a later build finds a valid number
    // there and has nothing to report.
    EXPECT_EQ(Store().GetKingInfo("公孙瓒")->FlagNum, 50);
    EXPECT_NE(Map().CityObject("北平")->GetTransform()->Find("Flag"), nullptr);
    EXPECT_NE(Map().CityObject("南皮"), nullptr);
}

} // namespace
