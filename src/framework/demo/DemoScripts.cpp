/*
 * Runs the loading steps in order inside one try, so a throw skips the steps after it; the result
 * depends on whether GlobalConfig::Data is set, not on whether something threw.
 */
#include "framework/demo/DemoScripts.h"

#include "engine/core/Log.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/startup/GamePublic.h"

#include <exception>

bool LoadDemoScripts(const std::string& scene)
{
    try {
        GamePublic::Instance().Initialize();
        LuaScriptsLoader::Load();
        LuaScriptsLoader::LoadExtendConfig();
        GlobalConfig::LoadConfig();
    } catch (const std::exception& e) {
        engine::Log::Error(scene + ": " + e.what());
    }
    return GlobalConfig::Data != nullptr;
}
