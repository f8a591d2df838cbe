#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <memory>

// An engine on the manual clock and a quiet log, as benchmarks run it; over the game's content when asked.
inline engine::AppOptions BenchOptions(bool gameContent = false)
{
    engine::Log::SetEcho(false);
    engine::AppOptions options;
    options.manualClock = true;
    options.seed = 1;
    if (gameContent) {
        options.contentFolder = TIANXIA_SOURCE_CONTENT;
    }
    options.dataFolder = (std::filesystem::temp_directory_path() / "tianxia-bench").string();
    return options;
}

// An engine with an empty scene loaded.
inline std::unique_ptr<engine::Application> MakeBenchApp()
{
    auto app = std::make_unique<engine::Application>(BenchOptions());
    app->Scenes().RegisterScene("Bench", [] {});
    app->Scenes().LoadSceneNow("Bench");
    return app;
}
