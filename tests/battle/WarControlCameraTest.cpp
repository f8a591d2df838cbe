/*
 * Drives the battle camera through WarControl and checks it against the camera's transform, the
 * scene's camera floor and the stored current position, which must agree after a placement, a
 * finished move or a followed frame. A field is built before each test and torn down after it.
 * Timed moves advance only while frames run, so the tests step frames and then read the position,
 * the moving flag and the finish callback.
 */
#include "battle/BattleFixture.h"
#include "battle/TestMan.h"
#include "battle/WarSceneView.h"

namespace {

class WarControlCameraTest : public BattleTest
{
protected:
    WarControlCameraTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        War().Initialize();
    }
    ~WarControlCameraTest() override { War().UnInitialize(); }

    engine::Vector3 CameraAt() const { return camera->GetTransform()->GetLocalPosition(); }
    engine::Vector3 FloorAt() const { return War().m_warScene->m_cameraFloor->GetLocalPosition(); }

    // Frames of 1/60 s until the move is over; the seconds it took.
    double RunMove()
    {
        const double start = engine::Time::realtimeSinceStartup();
        // The limit of 600 frames, 10 s, ends the loop if the flag never clears; the elapsed time
        // then fails the caller's check.
        for (int frame = 0; frame < 600 && War().m_isCameraMoving; ++frame) {
            app.RunFrame();
        }
        return engine::Time::realtimeSinceStartup() - start;
    }
};

TEST_F(WarControlCameraTest, PlacingTheCameraClampsItToTheFieldKeepsItOnTheGroundAndStopsTheFollow)
{
    // Following is switched on first, so the 0 read at the end can only come from the placement.
    War().SetCamearFollow(1);
    War().SetCameraPosition({5000, 70, -500});
    // x 5000 is cut to 1000, z -500 to -180, and the height 70 is dropped to 0.
    EXPECT_EQ(War().m_cameraPosCur, engine::Vector3(1000, 0, -180));
    EXPECT_EQ(CameraAt(), engine::Vector3(1000, 0, -180));
    EXPECT_EQ(FloorAt(), engine::Vector3(1000, 0, -180));
    EXPECT_EQ(War().m_camearFollow(), 0);
}

TEST_F(WarControlCameraTest, ATimedMoveLastsItsDistanceAtThirteenHundredUnitsASecondInRealTime)
{
    struct Case
    {
        const char* what;
        float distance;
        bool lua;
        double seconds;
    };
    // At 1300 units a second, 1300 units take 1 s and 260 take 0.2 s. The native move is cut to
    // 0.3 s, which shows only on the long distance; the Lua move keeps its full second.
    const Case cases[] = {
        {"native, capped", 1300, false, 0.3},
        {"Lua, uncapped", 1300, true, 1.0},
        {"native", 260, false, 0.2},
        {"Lua", 260, true, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        War().SetCameraPosition({-1000, 0, 0});
        // The pause does not hold a camera move.
        War().SetIsPause(true);
        bool finished = false;
        const engine::Vector3 goal(-1000 + c.distance, 0, 0);
        if (c.lua) {
            // Clearing Finished keeps the result of an earlier Lua case from passing for this one;
            // the sum 2 + 3 = 5 shows that both arguments arrive.
            Run("Finished = nil function OnMoved(a, b) Finished = a + b end");
            auto onMoved = *Lua().FindFunction("OnMoved");
            War().SetCameraMoveToLua(goal, onMoved, {engine::Value(2), engine::Value(3)});
        } else {
            War().SetCameraMoveToCS(goal, [&finished] { finished = true; });
        }
        EXPECT_TRUE(War().m_isCameraMoving);
        EXPECT_EQ(War().m_camearFollow(), 0);
        // A move can only end on a frame, so its measured time may be off by one frame.
        EXPECT_NEAR(RunMove(), c.seconds, 1.0 / 60 + 1e-6);
        EXPECT_EQ(CameraAt(), goal);
        EXPECT_EQ(FloorAt(), goal);
        EXPECT_EQ(War().m_cameraPosCur, goal);
        if (c.lua) {
            EXPECT_EQ(Lua().Globals().Get("Finished").AsNumber(), 5);
        } else {
            EXPECT_TRUE(finished);
        }
    }
}

TEST_F(WarControlCameraTest, TwoMovesAtOnceBothRunToTheirEnds)
{
    War().SetCameraPosition({0, 0, 0});
    int finished = 0;
    War().SetCameraMoveToCS({100, 0, 0}, 0.5f, [&finished] { ++finished; });
    // Adding 10 here and 1 in the longer move tells the two callbacks apart: 10 after 20 frames
    // (0.33 s), 11 after 40 (0.67 s).
    War().SetCameraMoveToCS({0, 0, 100}, 0.25f, [&finished] { finished += 10; });
    app.RunFrames(20);
    EXPECT_EQ(finished, 10);
    // The first to end clears the flag, though the other still moves.
    EXPECT_FALSE(War().m_isCameraMoving);
    app.RunFrames(20);
    EXPECT_EQ(finished, 11);
    // The longer move writes last, so its goal stands and nothing of the shorter one's z 100
    // remains.
    EXPECT_EQ(War().m_cameraPosCur, engine::Vector3(100, 0, 0));
}

TEST_F(WarControlCameraTest, AMoveStillRunningAtTearDownStopsThereAndTheNextFieldStartsWithoutIt)
{
    War().SetCameraPosition({-1000, 0, 0});
    Run("Finished = false function OnMoved() Finished = true end");
    War().SetCameraMoveToLua({300, 0, 0}, *Lua().FindFunction("OnMoved"), {});
    // Six frames are 0.1 s of a 1 s move, so the tear-down catches it under way.
    app.RunFrames(6);
    War().UnInitialize();
    EXPECT_FALSE(War().m_isCameraMoving);
    app.RunFrames(120);
    // The map's camera stays where the tear-down put it.
    EXPECT_EQ(CameraAt(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Lua().Globals().Get("Finished").AsBool());

    // The flag is raised by hand to show that building a field resets it, whatever was left there.
    War().m_isCameraMoving = true;
    War().Initialize();
    EXPECT_FALSE(War().m_isCameraMoving);
}

TEST_F(WarControlCameraTest, TheCameraFollowsTheChosenGeneralThirtyUnitsInFrontOfHimWithinTheClamps)
{
    War().m_statesManager->ChangeState("WarStatesRunning");
    War().SetIsPause(false);
    War().leftGeneral = TestMan::Make(1, {-1090, 0, -170});
    War().rightGeneral = TestMan::Make(2, {300, 0, 100});
    struct Case
    {
        int follow;
        engine::Vector3 camera;
    };
    // The Right general at z 100 puts the camera at z 70. The Left one at (-1090, -170) would put
    // it at (-1090, -200), which the clamps turn into (-1000, -180). The last row expects the
    // position left by the row before it, so the order matters.
    const Case cases[] = {
        {2, {300, 0, 70}}, {1, {-1000, 0, -180}}, {0, {-1000, 0, -180}}, // no follow: the camera stays
    };
    for (const Case& c : cases) {
        War().SetCamearFollow(c.follow);
        War().Update();
        EXPECT_EQ(CameraAt(), c.camera) << c.follow;
        EXPECT_EQ(FloorAt(), c.camera) << c.follow;
        EXPECT_EQ(War().m_cameraPosCur, c.camera) << c.follow;
    }
}

} // namespace
