#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>

// An engine on the manual clock with an empty scene loaded, as benchmarks need it.
inline std::unique_ptr<engine::Application> MakeBenchApp()
{
    engine::Log::SetEcho(false);
    engine::AppOptions options;
    options.manualClock = true;
    options.seed = 1;
    options.dataFolder = (std::filesystem::temp_directory_path() / "tianxia-bench").string();
    auto app = std::make_unique<engine::Application>(options);
    app->Scenes().RegisterScene("Bench", [] {});
    app->Scenes().LoadSceneNow("Bench");
    return app;
}
