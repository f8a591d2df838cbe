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
        app.RunFrames(1800);
        if (engine::GameObject* demo = engine::GameObject::Find("BattleDemo")) {
            summary = demo->GetComponent<BattleDemo>()->Summary();
        }
    }
    WarControl::Reset();
    GamePublic::Reset();
    ResetGameServices();
    return summary;
}

TEST(BattleDemoTest, TwoRunsWithOneSeedGiveTheSameSummaryOfTwoFieldsBuiltInTurn)
{
    engine::LogCapture log;
    const std::string first = RunDemo();
    const std::string second = RunDemo();
    EXPECT_EQ(first, second);
    // The first field is torn down by the second pair's entry, each general halved and doubled once by his duel.
    EXPECT_NE(first.find("field 1 "), std::string::npos) << first;
    EXPECT_NE(first.find("; field 2 "), std::string::npos) << first;
    EXPECT_EQ(log.Count("BattleReadyControl.SetProgress 10%"), 4u);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
}

} // namespace
