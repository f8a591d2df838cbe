#include "battle/demo/BattleDemo.h"
#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/StartUpFixture.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicExtendControl.h"

#include "TianxiaSourcePaths.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// One headless run of the demo over the packaged content, seeded with 7; its summary line.
std::string RunDemo()
{
    ResetGameServices();
    GamePublic::Reset();
    WarControl::Reset();
    MagicExtendControl::Reset();
    BattleFightingControl_CS::Reset();
    std::string summary;
    {
        engine::AppOptions options;
        options.manualClock = true;
        options.seed = 7;
        options.contentFolder = TIANXIA_SOURCE_CONTENT;
        engine::Application app(options);
        RegisterGameComponents(engine::ComponentRegistry::Global());
        app.Scenes().RegisterScene("battle-demo", [] { BuildBattleDemo(); });
        app.Scenes().LoadSceneNow("battle-demo");
        // A bound of 600 s of battle; the demo quits once the duel has ended.
        for (int frame = 0; frame < 36000 && !app.IsQuitRequested(); ++frame) {
            app.RunFrame();
        }
        if (engine::GameObject* demo = engine::GameObject::Find("BattleDemo")) {
            summary = demo->GetComponent<BattleDemo>()->Summary();
        }
    }
    WarControl::Reset();
    GamePublic::Reset();
    ResetGameServices();
    return summary;
}

TEST(BattleDemoTest, TwoRunsWithOneSeedFightTheSameDuelToItsEnd)
{
    engine::LogCapture log;
    const std::string first = RunDemo();
    const std::string second = RunDemo();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("sub-states WarStatesRunning"), std::string::npos) << first;
    EXPECT_NE(first.find("WarStatesEnd"), std::string::npos) << first;
    EXPECT_NE(first.find("; field 1 "), std::string::npos) << first;
    EXPECT_EQ(first.find("; field 2 "), std::string::npos) << first;
    EXPECT_NE(first.find("isActive false"), std::string::npos) << first;
    EXPECT_EQ(log.Count("BattleReadyControl.SetProgress 10%"), 2u);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
}

} // namespace
