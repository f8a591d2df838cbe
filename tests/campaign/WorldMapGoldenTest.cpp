#include "framework/StartUpFixture.h"

#include "campaign/MapCameraControl.h"
#include "campaign/MyPathfinding.h"
#include "campaign/WorldMapControl.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/lua/LuaScriptProbe.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "framework/TimerManager.h"
#include "support/GoldenPicture.h"

#include "TianxiaSourcePaths.h"

using namespace engine;

namespace {

// The game as it ships (content/), started headless and drawn offscreen at 1280 x 720: a script chooses the first
// era and its first king and builds the map; the player pans and zooms it with the mouse; an army ordered by the
// script walks the road between two of the king's cities into the second.
class WorldMapGoldenTest : public testing::Test
{
protected:
    static AppOptions Options()
    {
        AppOptions o = EngineTest::MakeOptions();
        o.contentFolder = TIANXIA_SOURCE_CONTENT;
        return o;
    }

    WorldMapGoldenTest() : app(Options())
    {
        app.Scenes().RegisterScene("TestScene", [] {});
        app.Scenes().LoadSceneNow("TestScene");
        GamePublic::Reset();
        GlobalConfig::Data.reset();
        ResetGameServices();
        RenderSystem::Get().UseOffscreen(1280, 720);
        RegisterGameComponents(ComponentRegistry::Global());
        GameObject* sceneRoot = GameObject::Create("Scene Root");
        // Orthographic from the start, as the shipped scene's camera is: the input dispatcher takes the direction
        // of its screen rays once, at start-up, and a perspective camera's slanted rays would flatten every drag
        // onto the plane y = 0.
        GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<Camera>()->SetOrthographic(true);
        GameObject::Create("Pool", GameObject::Create("UI Root")->GetTransform());
        GameObject::Create("Main")->AddComponent<Main>();
        app.RunFrame();
        probe.Attach(GamePublic::Instance().LuaManager());
    }
    ~WorldMapGoldenTest() override
    {
        Input::Driver().Clear();
        TimerManager::Instance()->UnInitialize();
        ResetGameServices();
        GamePublic::Reset();
        GlobalConfig::Data.reset();
    }

    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }
    static Camera* SceneCamera() { return GamePublic::Instance().SceneCamera(); }
    std::string StateName()
    {
        const auto& states = GamePublic::Instance().GameStatesManager();
        return states->CurrentState() ? states->CurrentState()->Name() : "";
    }

    // Two cities of the king joined by one open road, the road's start first.
    static std::pair<std::string, std::string> OwnRoad(const std::string& king)
    {
        for (const auto& road : MyPathfinding::Instance().Roads()) {
            auto a = Store().Citys().Find(road.start), b = Store().Citys().Find(road.end);
            if (road.open && a && b && a->King() == king && b->King() == king && !a->IsHide && !b->IsHide) {
                return {road.start, road.end};
            }
        }
        return {};
    }

    LogCapture log;
    Application app;
    LuaScriptProbe probe;
};

TEST_F(WorldMapGoldenTest, TheFirstKingsMapBuildsWhole_PansAndZoomsByMouse_AndAnArmyWalksIntoItsGoal)
{
    ASSERT_EQ(StateName(), "StartMenuState");
    probe.Run(R"(
for _, name in ipairs({'GamePublic', 'DataManager', 'WorldMapControl', 'ArmyControl', 'ArmyInfo', 'Vector3',
                       'List_string'}) do import(name) end
local game = GamePublic.Instance
game:LoadTimesInfo(1)
-- The era's first king, whom loading the era makes the player's.
chosen = game.DataManager:GetCheakerKingList()[0]
game.IsFirstEnter = true
built = 0
WorldMapControl.Instance:BuildLua(function() built = built + 1 end)
)");
    app.RunFrames(150);
    ASSERT_EQ(probe.Eval("built").AsInt(), 1);
    ASSERT_EQ(StateName(), "WorldMapState");
    const std::string king = GamePublic::Instance().CurrentKing();
    ASSERT_FALSE(king.empty());
    EXPECT_EQ(probe.Eval("chosen").AsText(), king);

    // Every city with its sprite; every held city with its flag; every shown city with its name.
    WorldMapControl& map = WorldMapControl::Instance();
    GameObject* root = map.MapSceneRoot();
    ASSERT_NE(root, nullptr);
    Transform* names = root->GetTransform()->Find("WorldMapCityName");
    ASSERT_NE(names, nullptr);
    for (const auto& [name, city] : Store().Citys()) {
        GameObject* go = map.CityObject(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->GetTransform()->Find("Flag") != nullptr, !city->King().empty()) << name;
        EXPECT_EQ(names->Find(name) != nullptr, !city->IsHide) << name;
    }
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
    ExpectMatchesGoldenPicture(RenderSystem::Get().GetSurface(), "campaign/world-map.png");

    // A drag pans the camera so that the map moves with the pointer, on both axes: the pointer travels
    // (-175, -87.5) pixels once past the first step, which ends the press's dead zone, and at size 240 on a
    // screen 720 high a pixel is 2/3 of a map unit. Two fingers moving apart then zoom in; both stay inside the
    // map.
    const Vector3 before = SceneCamera()->GetTransform()->GetPosition();
    ASSERT_FLOAT_EQ(SceneCamera()->GetOrthographicSize(), MapCameraControl::kStartSize);
    app.RunFrames(Input::Driver().Drag({640, 360}, {440, 260}, 8) + 2);
    const Vector3 panned = SceneCamera()->GetTransform()->GetPosition();
    EXPECT_NEAR(panned.x - before.x, 175.0f * 2 / 3, 0.01f);
    EXPECT_NEAR(panned.y - before.y, 87.5f * 2 / 3, 0.01f);
    const float size = SceneCamera()->GetOrthographicSize();
    Input::Driver().TouchBegin(0, {560, 360});
    Input::Driver().TouchBegin(1, {720, 360});
    for (int step = 1; step <= 6; ++step) {
        Input::Driver().TouchMove(0, {560.0f - step * 30, 360}, step);
        Input::Driver().TouchMove(1, {720.0f + step * 30, 360}, step);
    }
    Input::Driver().TouchEnd(0, {380, 360}, 7);
    Input::Driver().TouchEnd(1, {900, 360}, 7);
    app.RunFrames(Input::Driver().QueuedFrames() + 2);
    EXPECT_LT(SceneCamera()->GetOrthographicSize(), size);
    EXPECT_GE(SceneCamera()->GetOrthographicSize(), MapCameraControl::Instance().m_cameraSizeMin);

    // The script orders one of the king's generals from a city to the next one along the road.
    const auto [from, to] = OwnRoad(king);
    ASSERT_FALSE(from.empty()) << "the first king holds two cities joined by a road";
    auto fromCity = Store().Citys().Find(from);
    ASSERT_FALSE(fromCity->Generals.empty());
    const std::string general = fromCity->Generals.back();
    probe.Run("local generals = List_string.New() generals:Add('" + general + "') "
              "army = ArmyControl.New('" + king + "', '" + from + "', '" + general + "', '" + general +
              "', 10, Vector3.New(" + std::to_string(fromCity->Pos.x) + ", " + std::to_string(fromCity->Pos.y) +
              ", 0), generals, List_string.New()) record = army.ArmyInfo army:MoveToCity('" + to + "')");
    EXPECT_EQ(probe.Eval("tostring(record.State)").AsText(), "1");
    // The walk needs no pictures: a minute of frames drawn offscreen would only slow the test down.
    RenderSystem::Get().UseNone(1280, 720);
    app.RunFrames(60 * 60);
    EXPECT_EQ(probe.Eval("tostring(record.State)").AsText(), "4");
    EXPECT_EQ(Store().GetGeneralInfo(general)->City(), to);
}

} // namespace
