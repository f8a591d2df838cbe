/*
 * Checks when the launch screen component hands over to the main scene. The fixture registers a
 * MainScene whose builder only counts its loads and adds a LaunchScene component; the tests then
 * move the clock in known steps and read that count, along with the component's time and
 * changeScene.
 */
#include "framework/startup/LaunchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LaunchSceneTest : public EngineTest
{
protected:
    LaunchSceneTest()
    {
        app.Scenes().RegisterScene("MainScene", [this] { ++mainSceneLoads; });
        launch = GameObject::Create("Launch")->AddComponent<LaunchScene>();
    }

    int mainSceneLoads = 0;
    // Belongs to its object, so it may be read after a scene load only where that object was kept.
    LaunchScene* launch = nullptr;
};

TEST_F(LaunchSceneTest, TheMainSceneLoadsOnTheFirstFrameThatBeginsPastTheWait)
{
    EXPECT_FLOAT_EQ(LaunchScene::WaitTime, 1.4f);
    // Frames of a quarter second: the sixth begins at 1.25 s counted, the seventh at 1.5 s.
    for (int frame = 1; frame <= 6; ++frame) {
        app.RunFrame(0.25);
    }
    EXPECT_EQ(mainSceneLoads, 0);
    EXPECT_FALSE(launch->changeScene);
    app.RunFrame(0.25);
    EXPECT_EQ(mainSceneLoads, 1);
    EXPECT_EQ(app.Scenes().GetActiveScene()->GetName(), "MainScene");
}

TEST_F(LaunchSceneTest, TheMainSceneLoadsOnceHoweverLongTheLaunchSceneStays)
{
    // Kept across loads, it goes on counting for ten seconds.
    Object::DontDestroyOnLoad(launch->GetGameObject());
    app.Advance(10);
    EXPECT_EQ(mainSceneLoads, 1);
    EXPECT_TRUE(launch->changeScene);
    EXPECT_GT(launch->time, 9.9f);
}

TEST_F(LaunchSceneTest, TheWaitCountsScaledTime)
{
    Time::SetTimeScale(0);
    app.Advance(5);
    EXPECT_EQ(mainSceneLoads, 0);
    EXPECT_EQ(launch->time, 0);
    Time::SetTimeScale(2);
    // 0.75 s at scale 2 count as 1.5 s, past the wait of 1.4 s; unscaled they would fall short.
    app.Advance(0.75);
    EXPECT_EQ(mainSceneLoads, 1);
}

} // namespace
