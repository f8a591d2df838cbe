/*
 * Gives a test of the script host a running application whose content folder the test fills
 * itself. A test writes its scripts with Write, calls Start to initialize GamePublic, and then
 * runs Lua chunks through the state GamePublic holds. GamePublic and GlobalConfig::Data outlive a
 * single test, so both are cleared before and after.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "framework/GlobalConfig.h"
#include "framework/startup/GamePublic.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A test of the script host over a content folder of its own (under the test's fresh data folder), with a
// fresh GamePublic.
class ScriptHostTest : public testing::Test
{
protected:
    ScriptHostTest() : content(MakeContentFolder()), app(Options(content))
    {
        app.Scenes().RegisterScene("TestScene", [] {});
        app.Scenes().LoadSceneNow("TestScene");
        GamePublic::Reset();
        GlobalConfig::Data.reset();
    }
    // This body runs before the members are destroyed, so GamePublic is reset while the
    // application still exists.
    ~ScriptHostTest() override
    {
        GamePublic::Reset();
        GlobalConfig::Data.reset();
    }

    static std::filesystem::path MakeContentFolder()
    {
        const char* home = std::getenv("XDG_DATA_HOME");
        std::filesystem::path folder = std::filesystem::path(home != nullptr ? home : "/tmp") / "content";
        std::filesystem::create_directories(folder);
        return folder;
    }

    static engine::AppOptions Options(const std::filesystem::path& contentFolder)
    {
        engine::AppOptions o = EngineTest::MakeOptions();
        o.contentFolder = contentFolder.string();
        return o;
    }

    void Write(const std::string& relative, const std::string& text)
    {
        // A failed assertion returns from Write only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(engine::FileSystem::WriteAllText(content / relative, text)) << relative;
    }

    void Start() { GamePublic::Instance().Initialize(); }
    engine::LuaState& Lua() { return *GamePublic::Instance().LuaManager(); }
    void Run(const std::string& code) { Lua().DoChunk(code, "test"); }

    // The order of these members matters: content must exist before Options reads it for app, and
    // log is already capturing while app is built.
    std::filesystem::path content;
    engine::LogCapture log;
    engine::Application app;
};
