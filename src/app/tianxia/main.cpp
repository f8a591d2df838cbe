#include "engine/core/Application.h"
#include "engine/core/Log.h"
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

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv, argv + argc);
    engine::CommandLineResult parsed = engine::ParseCommandLine(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "tianxia: %s\n%s", parsed.error.c_str(), engine::Usage("tianxia").c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(engine::Usage("tianxia").c_str(), stdout);
        return 0;
    }
    try {
        engine::Application app(parsed.options);
        engine::Log::Info("Content folder: " + app.ContentFolder().string());
        engine::Log::Info("Data folder: " + app.DataFolder().string());
        RegisterGameComponents(engine::ComponentRegistry::Global());
        if (!parsed.options.tool.empty()) {
            std::optional<int> code = RunDeveloperTool(parsed.options.tool, std::cerr);
            if (!code) {
                std::fprintf(stderr, "tianxia: there is no developer tool named %s\n", parsed.options.tool.c_str());
                return 2;
            }
            return *code;
        }
        GameDefine::ReadLogEnabled(parsed.options.log);
        engine::Presentation presentation(app);
        std::string start = RegisterGameScenes(app.Scenes());
        engine::RegisterDemoScenes(app.Scenes());
        const std::string& scene = parsed.options.scene.empty() ? start : parsed.options.scene;
        if (!app.Scenes().LoadSceneNow(scene)) {
            std::fprintf(stderr, "tianxia: no scene named %s\n", scene.c_str());
            return 2;
        }
        int code = app.Run();
        return presentation.WriteScreenshot() ? code : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tianxia: %s\n", e.what());
        return 1;
    }
}
