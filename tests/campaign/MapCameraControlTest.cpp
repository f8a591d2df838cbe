#include "campaign/MapCameraControl.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"
#include "framework/InputTestSupport.h"
#include "framework/ScreenControl.h"
#include "framework/startup/GamePublic.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using Frame = MapCameraControl::Frame;

TEST(MapCameraClampTest, ThePositionStaysWhereTheViewShowsOnlyTheMap)
{
    struct Case
    {
        const char* what;
        float size;
        Frame frame;
        Vector3 position;
        float xOffMax;
        float yOffMax;
        Vector3 expected;
    };
    const Frame screen{800, 480, 1, 1600, 1200};
    const Case cases[] = {
        {"inside", 240, screen, {10, -20, -10}, 400, 360, {10, -20, -10}},
        {"past both lower bounds", 240, screen, {-500, -400, 3}, 400, 360, {-400, -360, 3}},
        {"past both upper bounds", 240, screen, {401, 361}, 400, 360, {400, 360}},
        {"on the bounds", 240, screen, {400, -360}, 400, 360, {400, -360}},
        // Zoomed out to 360 the view is 1.5 times the design screen.
        {"zoomed out", 360, screen, {500, 500}, 200, 240, {200, 240}},
        {"a wider screen", 240, {800, 480, 1.25f, 1600, 1200}, {-500, 0}, 300, 360, {-300, 0}},
        // H / 2 divides as integers: 481 / 2 is 240.
        {"an odd height", 240, {800, 481, 1, 1600, 1200}, {0, 400}, 400, 359.5f, {0, 359.5f}},
        // A map narrower than the view: the lower bound, tested first, takes the x below it; any other x the upper.
        {"narrow map, left", 240, {800, 480, 1, 600, 1200}, {-200, 0}, -100, 360, {100, 0}},
        {"narrow map, middle", 240, {800, 480, 1, 600, 1200}, {0, 0}, -100, 360, {100, 0}},
        {"narrow map, right", 240, {800, 480, 1, 600, 1200}, {300, 0}, -100, 360, {-100, 0}},
    };
    for (const Case& c : cases) {
        MapCameraControl::Clamp clamp = MapCameraControl::ClampToMap(c.position, c.size, c.frame);
        EXPECT_FLOAT_EQ(clamp.xOffMax, c.xOffMax) << c.what;
        EXPECT_FLOAT_EQ(clamp.yOffMax, c.yOffMax) << c.what;
        EXPECT_EQ(clamp.position, c.expected) << c.what;
        EXPECT_FLOAT_EQ(clamp.position.z, c.expected.z) << c.what;
    }
}

// The map camera over a scene camera found where the game finds it, under "Scene Root", on a screen of the
// design's shape (scale ratio 1).
class MapCameraTest : public InputTestOf<EngineTest>
{
protected:
    MapCameraTest()
    {
        engine::RenderSystem::Get().UseNone(800, 480);
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->DesignScreenWidth = 800;
        config->DesignScreenHeight = 480;
        config->MapSizeX = 1600;
        config->MapSizeY = 1200;
        GlobalConfig::Data = config;
        ScreenControl::Reset();
        MapCameraControl::Reset();
        GamePublic::Reset();
        engine::GameObject* root = engine::GameObject::Create("Scene Root");
        camera->GetTransform()->SetParent(root->GetTransform());
        GamePublic::Instance().Initialize();
    }
    ~MapCameraTest() override
    {
        MapCameraControl::Instance().UnInitialize();
        MapCameraControl::Reset();
        GamePublic::Reset();
        ScreenControl::Reset();
        GlobalConfig::Data.reset();
    }
    static MapCameraControl& Control() { return MapCameraControl::Instance(); }
    Vector3 Position() const { return camera->GetTransform()->GetPosition(); }
};

TEST_F(MapCameraTest, EachEntryStartsAtTheSameZoomInsideTheMapAndWorksOutTheZoomRange)
{
    camera->GetTransform()->SetPosition({900, -900, -10});
    camera->SetOrthographicSize(300);
    Control().Initialize();
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 240);
    EXPECT_FLOAT_EQ(Control().m_cameraSizeMax, 420);
    EXPECT_EQ(Position(), Vector3(400, -360, -10));
    Control().UnInitialize();

    // The range follows the map of the next entry.
    GlobalConfig::Data->MapSizeY = 300;
    Control().Initialize();
    EXPECT_FLOAT_EQ(Control().m_cameraSizeMax, 195);
}

TEST_F(MapCameraTest, ZoomStopsAtEitherEndAndClampsThePositionAgain)
{
    struct Case
    {
        int mapSizeY;
        float delta;
        float size;
    };
    const Case cases[] = {
        {1200, 0.5f, 290},
        {1200, 5, 420},
        {1200, -5, 150},
        {300, 5, 195},
        // A range whose top is below the bottom: the bottom is tested first and wins going in.
        {100, -1, 150},
        {100, 1, 145},
    };
    for (const Case& c : cases) {
        GlobalConfig::Data->MapSizeY = c.mapSizeY;
        Control().Initialize();
        Control().OnZoom(c.delta);
        EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), c.size) << c.mapSizeY << " " << c.delta;
        Control().UnInitialize();
    }
    GlobalConfig::Data->MapSizeY = 1200;
    Control().Initialize();
    Control().Check({400, 360, -10});
    Control().OnZoom(1.8f);
    // At size 420 the view is 1.75 design screens: the map leaves 100 by 180 of room.
    EXPECT_FLOAT_EQ(Control().xOffMax, 100);
    EXPECT_FLOAT_EQ(Control().yOffMax, 180);
    EXPECT_EQ(Position(), Vector3(100, 180, -10));
}

TEST_F(MapCameraTest, TheWheelZoomsWithinTheSameRangeAsThePinch)
{
    // A notch is 20 units of size; the map 1200 high runs the zoom from 150 to 420. Each step goes on from the
    // last.
    struct Step
    {
        float notches;
        float size;
    };
    const Step steps[] = {{1, 220}, {-3, 280}, {20, 150}, {-40, 420}};
    Control().Initialize();
    for (const Step& step : steps) {
        driver().Wheel({0, step.notches});
        RunQueued();
        EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), step.size) << step.notches;
    }
    // Zoomed out to the top the view is 1.75 design screens wide: the position is clamped again.
    EXPECT_FLOAT_EQ(Control().xOffMax, 100);
}

TEST_F(MapCameraTest, WithoutADesignScreenTheScreenRatioIsLeftAsItWas)
{
    ScreenControl::Instance().Initialize(800, 480);
    GlobalConfig::Data->DesignScreenWidth = 0;
    GlobalConfig::Data->DesignScreenHeight = 0;
    Control().Initialize();
    EXPECT_FLOAT_EQ(ScreenControl::Instance().ScaleRatio(), 1);
    EXPECT_TRUE(log.Contains("MapCameraControl Initialize: no design screen size in the global config"));
}

TEST_F(MapCameraTest, APanMovesTheCameraByTheDeltaWithinTheMap)
{
    Control().Initialize();
    Control().OnMouseMove({30, -40, 0});
    EXPECT_EQ(Position(), Vector3(30, -40, -10));
    Control().OnMouseMove({1000, 0, 0});
    EXPECT_EQ(Position(), Vector3(400, -40, -10));
}

TEST_F(MapCameraTest, ADragMovesTheMapWithThePointerOnBothAxes)
{
    // At size 240 on the 480-pixel screen a pixel is one map unit. A five-step drag pans by the pointer's travel
    // after its first step (the step that leaves the press's dead zone), the camera going against the pointer so
    // the point under it stays under it.
    struct Case
    {
        const char* what;
        engine::Vector2 travel;
        Vector3 expected;
    };
    const Case cases[] = {
        {"left", {-100, 0}, {80, 0, -10}},
        {"up", {0, 50}, {0, -40, -10}},
        {"down and right", {60, -80}, {-48, 64, -10}},
        // Past the map's edge the clamp stops the camera.
        {"far right", {-1000, 0}, {400, 0, -10}},
    };
    Control().Initialize();
    for (const Case& c : cases) {
        camera->GetTransform()->SetPosition({0, 0, -10});
        const engine::Vector2 from{400, 240};
        driver().Drag(from, from + c.travel, 5);
        RunQueued();
        EXPECT_NEAR(Position().x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(Position().y, c.expected.y, 1e-3f) << c.what;
    }
}

TEST_F(MapCameraTest, ThePointerPansOnlyWhileTheMapCameraListens)
{
    Control().Initialize();
    driver().Drag(ScreenOf({0, 0}), ScreenOf({-100, 0}), 5);
    RunQueued();
    const Vector3 panned = Position();
    EXPECT_NE(panned.x, 0);
    Control().UnInitialize();
    driver().Drag(ScreenOf({0, 0}), ScreenOf({-100, 0}), 5);
    RunQueued();
    EXPECT_EQ(Position(), panned);
}

} // namespace
