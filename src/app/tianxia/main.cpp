/*
 * Starts the game from the command line and turns the outcome into an exit code: 2 for a refused
 * request, otherwise the code of the tool or run, or 1 for a failure found here. Control passes
 * from parsing through the folder checks and component registration to either a developer tool,
 * which ends the run, or a scene and the main loop. A scripted player may be added after the scene
 * loads, and its result counts only if the loop itself ended with 0.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignals.h"
#include "engine/demo/DemoScenes.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderBackend.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/GameDefine.h"
#include "framework/play/MainRoad.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GameScenes.h"
#include "framework/tools/DeveloperTools.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Every scene --scene can start: the game's and the engine's demos, as registered for the run.
std::string RegisterScenes(engine::SceneManager& scenes)
{
    // The game's registration also names the default scene, which main uses when no --scene is
    // given.
    std::string start = RegisterGameScenes(scenes);
    engine::RegisterDemoScenes(scenes);
    return start;
}

std::string Usage()
{
    // A temporary manager is filled just to list the scene names, so the usage text can be printed
    // before any Application exists.
    engine::SceneManager scenes;
    RegisterScenes(scenes);
    return engine::Usage("tianxia", scenes.SceneNames(), DeveloperToolNames());
}

int Refuse(const std::string& message, bool withUsage)
{
    std::fprintf(stderr, "tianxia: %s\n%s", message.c_str(), withUsage ? Usage().c_str() : "");
    return 2;
}

// The scripted player of --play-road, kept across the scene loads; the run ends when its road does. A headless
// run draws only the frames it shoots.
ScriptedPlayer* StartPlayer(engine::Application& app, const engine::AppOptions& options)
{
    engine::GameObject* host = engine::GameObject::Create("ScriptedPlayer");
    engine::Object::DontDestroyOnLoad(host);
    auto* player = host->AddComponent<ScriptedPlayer>();
    player->SetSteps(MainRoadSteps());
    player->SetShotFolder(options.playRoad);
    player->SetDrawOnlyShots(options.headless);
    // The callback holds the application by reference, so the application must outlive the
    // player's last step.
    player->SetOnDone([&app] { app.Quit(); });
    return player;
}

int PlayerExitCode(const ScriptedPlayer& player)
{
    // Being done is tested before having failed: a run that ended early, such as by a closed
    // window, is reported with the step it had reached.
    if (!player.IsDone()) {
        std::fprintf(stderr, "tianxia: the scripted player stopped after %lld frames, before the end of its road (at %s)\n",
                     static_cast<long long>(player.Frames()), player.CurrentStep().c_str());
        return 1;
    }
    if (player.IsFailed()) {
        std::fprintf(stderr, "tianxia: the scripted player failed: %s\n", player.Failure().c_str());
        return 1;
    }
    std::printf("The scripted player walked the main road in %lld frames, %zu screens shot\n",
                static_cast<long long>(player.Frames()), player.Shots().size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv, argv + argc);
    engine::CommandLineResult parsed = engine::ParseCommandLine(args);
    if (!parsed.ok) {
        return Refuse(parsed.error, true);
    }
    if (parsed.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    try {
        // Before anything else starts, so a signal during start-up still ends the run cleanly.
        engine::QuitSignals quitSignals;
        // Declared after the signal handling and before the presentation, so it is destroyed
        // between them, in reverse order.
        engine::Application app(parsed.options);
        if (std::string problem = engine::ContentFolderProblem(app.ContentFolder()); !problem.empty()) {
            return Refuse(problem + " (--content DIR names the packaged resource folder)", false);
        }
        if (std::string problem = engine::DataFolderProblem(app.DataFolder()); !problem.empty()) {
            return Refuse(problem + " (--data DIR names the folder of settings, saves and logs)", false);
        }
        engine::Log::Info("Content folder: " + app.ContentFolder().string());
        engine::Log::Info("Data folder: " + app.DataFolder().string());
        // Done before the branch below, so both developer tools and scenes find the game's
        // components registered.
        RegisterGameComponents(engine::ComponentRegistry::Global());
        if (!parsed.options.tool.empty()) {
            // An empty result means that no tool has this name; any value, zero included, is the
            // tool's own exit code.
            std::optional<int> code = RunDeveloperTool(parsed.options.tool, std::cerr);
            if (!code) {
                return Refuse("there is no developer tool named " + parsed.options.tool +
                                  "; the tools are: " + engine::JoinNames(DeveloperToolNames()),
                              false);
            }
            return *code;
        }
        std::string start = RegisterScenes(app.Scenes());
        const std::string& scene = parsed.options.scene.empty() ? start : parsed.options.scene;
        // Checked before loading so that a mistyped name gets the list of valid scenes and exit
        // code 2.
        if (!app.Scenes().HasScene(scene)) {
            return Refuse(
                "no scene named " + scene + "; the scenes are: " + engine::JoinNames(app.Scenes().SceneNames()), false);
        }
        GameDefine::ReadLogEnabled(parsed.options.log);
        engine::Presentation presentation(app);
        app.Scenes().LoadSceneNow(scene);
        engine::Log::Info("Scene " + scene + " loaded");
        ScriptedPlayer* player = parsed.options.playRoad.empty() ? nullptr : StartPlayer(app, parsed.options);
        int code = app.Run();
        // A nonzero code from the loop is kept as it is; the player is asked only after a clean
        // end. For example, a loop code of 0 with an unfinished road becomes 1.
        if (player != nullptr && code == 0) {
            code = PlayerExitCode(*player);
        }
        // A screenshot that cannot be written turns any result into 1, even a run that ended with
        // 0.
        return presentation.WriteScreenshot() ? code : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tianxia: %s\n", e.what());
        return 1;
    }
}
