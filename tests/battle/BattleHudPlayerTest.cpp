/*
 * Runs the demo battle headless with a scripted player who works the HUD, then judges the run by
 * its step messages in the log and, in the first test, the number of shots. Play makes a new
 * application, steps it until the player is done or the frame limit is reached, and copies the
 * outcome into a PlayedDuel, because the player goes away with the application. The shared
 * services are reset around the run so that one battle's state does not reach the next.
 */
#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"
#include "battle/demo/BattleHudPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/StartUpFixture.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicExtendControl.h"

#include "support/GoldenPicture.h"
#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

struct PlayedDuel
{
    // Stays false when the frame limit came first; the tests stop there, as the other fields then
    // describe an unfinished run.
    bool done = false;
    bool failed = false;
    std::string failure;
    std::vector<std::string> shots;
};

// One headless run of the demo battle over the packaged content, drawn offscreen, its first duel fought by the
// player.
PlayedDuel Play(uint32_t seed, bool useSkills, const std::filesystem::path& shots)
{
    ResetGameServices();
    GamePublic::Reset();
    WarControl::Reset();
    MagicExtendControl::Reset();
    BattleFightingControl_CS::Reset();
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    PlayedDuel run;
    {
        // The application lives in this inner block, so it is destroyed before the resets that
        // follow the block.
        engine::AppOptions options;
        options.manualClock = true;
        options.seed = seed;
        options.contentFolder = TIANXIA_SOURCE_CONTENT;
        engine::Application app(options);
        engine::RenderSystem::Get().UseOffscreen(1280, 720);
        RegisterGameComponents(engine::ComponentRegistry::Global());
        // The captured shots and useSkills are parameters of Play and outlive the application that
        // holds this builder.
        app.Scenes().RegisterScene("battle-hud-play", [&] { BattleHudPlayer::Build(shots, useSkills); });
        app.Scenes().LoadSceneNow("battle-hud-play");
        ScriptedPlayer* player = engine::GameObject::Find("BattleHudPlayer")->GetComponent<ScriptedPlayer>();
        player->SetDrawOnlyShots(true);
        player->SetShotListener([seed](const std::string& name, const engine::Surface* surface) {
            // The golden picture belongs to the battle of seed 7, so the menu shot of another seed
            // is not compared with it.
            if (name == BattleHudPlayer::kMenuShot && seed == 7) {
                ExpectMatchesGoldenPicture(surface, "battle/battle-order-menu.png");
            }
        });
        // The player is done once his duel has ended by his retreat; the battle's other duels are the demo's.
        for (int frame = 0; frame < 36000 && !player->IsDone(); ++frame) {
            app.RunFrame();
        }
        run.done = player->IsDone();
        run.failed = player->IsFailed();
        run.failure = player->Failure();
        run.shots = player->Shots();
        // Takes the battle down while the application still exists, since the player's duel need
        // not be its last.
        WarControl::Instance().UnInitialize();
    }
    WarControl::Reset();
    GamePublic::Reset();
    ResetGameServices();
    return run;
}

TEST(BattleHudPlayerTest, APlayerFightsTheDuelThroughTheHudUntilHisRetreatEndsIt)
{
    // Set up before Play, so that it catches the messages logged during the run.
    engine::LogCapture log;
    const PlayedDuel run = Play(7, false, std::filesystem::temp_directory_path() / "battle-hud-player");
    ASSERT_TRUE(run.done) << ::testing::PrintToString(log.Texts());
    EXPECT_FALSE(run.failed) << run.failure;
    for (const char* step : {"the front ranks advance", "the charge pauses for its word", "the camera goes to the tap",
                             "the camera follows him", "the general withdraws", "the duel ends by retreat"}) {
        EXPECT_EQ(log.Count(std::string(BattleHudPlayer::kTag) + step), 1u) << step;
    }
    EXPECT_EQ(run.shots.size(), 7u);
}

TEST(BattleHudPlayerTest, WithAFullGaugeThePlayerCastsFromTheSkillList)
{
    engine::LogCapture log;
    // A folder of its own, because Play empties the folder it is given and would delete the other
    // run's shots.
    const PlayedDuel run = Play(11, true, std::filesystem::temp_directory_path() / "battle-hud-player-skills");
    ASSERT_TRUE(run.done);
    EXPECT_FALSE(run.failed) << run.failure;
    EXPECT_EQ(log.Count(std::string(BattleHudPlayer::kTag) + "the skill plays"), 1u);
    EXPECT_EQ(log.Count(std::string(BattleHudPlayer::kTag) + "the duel ends by retreat"), 1u);
}

} // namespace
