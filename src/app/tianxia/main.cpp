#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignals.h"
#include "engine/demo/DemoScenes.h"
#include "engine/render/Presentation.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/GameDefine.h"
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
    std::string start = RegisterGameScenes(scenes);
    engine::RegisterDemoScenes(scenes);
    return start;
}

std::string Usage()
{
    engine::SceneManager scenes;
    RegisterScenes(scenes);
    return engine::Usage("tianxia", scenes.SceneNames(), DeveloperToolNames());
}

int Refuse(const std::string& message, bool withUsage)
{
    std::fprintf(stderr, "tianxia: %s\n%s", message.c_str(), withUsage ? Usage().c_str() : "");
    return 2;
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
        engine::Application app(parsed.options);
        if (std::string problem = engine::ContentFolderProblem(app.ContentFolder()); !problem.empty()) {
            return Refuse(problem + " (--content DIR names the packaged resource folder)", false);
        }
        if (std::string problem = engine::DataFolderProblem(app.DataFolder()); !problem.empty()) {
            return Refuse(problem + " (--data DIR names the folder of settings, saves and logs)", false);
        }
        engine::Log::Info("Content folder: " + app.ContentFolder().string());
        engine::Log::Info("Data folder: " + app.DataFolder().string());
        RegisterGameComponents(engine::ComponentRegistry::Global());
        if (!parsed.options.tool.empty()) {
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
        if (!app.Scenes().HasScene(scene)) {
            return Refuse(
                "no scene named " + scene + "; the scenes are: " + engine::JoinNames(app.Scenes().SceneNames()), false);
        }
        GameDefine::ReadLogEnabled(parsed.options.log);
        engine::Presentation presentation(app);
        app.Scenes().LoadSceneNow(scene);
        engine::Log::Info("Scene " + scene + " loaded");
        int code = app.Run();
        return presentation.WriteScreenshot() ? code : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tianxia: %s\n", e.what());
        return 1;
    }
}
