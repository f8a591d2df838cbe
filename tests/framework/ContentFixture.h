#pragma once

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Texture.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/startup/GameComponents.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A test over a content folder of its own, with the game's components registered for templates (under the test's fresh
// data folder), with a fresh ResourcesManager and a global config whose frame-time unit is 0.1 s and whose sprite root
// is "Shape".
class ContentTest : public testing::Test
{
protected:
    ContentTest() : content(MakeFolder("content")), files(MakeFolder("files")), app(Options(content))
    {
        RegisterGameComponents(engine::ComponentRegistry::Global());
        app.Scenes().RegisterScene("TestScene", [] {});
        app.Scenes().LoadSceneNow("TestScene");
        ResourcesManager::Reset();
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->PathShape = "Shape";
        config->AnimationSpeed = 0.1f;
        GlobalConfig::Data = config;
    }
    ~ContentTest() override
    {
        ResourcesManager::Reset();
        GlobalConfig::Data.reset();
    }

    static std::filesystem::path MakeFolder(const std::string& name)
    {
        const char* home = std::getenv("XDG_DATA_HOME");
        std::filesystem::path folder = std::filesystem::path(home != nullptr ? home : "/tmp") / name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    static engine::AppOptions Options(const std::filesystem::path& contentFolder)
    {
        engine::AppOptions o = EngineTest::MakeOptions();
        o.contentFolder = contentFolder.string();
        return o;
    }

    // A w x h picture of one colour as PNG bytes.
    static std::vector<uint8_t> Png(int w, int h, engine::Color32 color = {200, 100, 50, 255})
    {
        auto texture = engine::Texture::Create(w, h);
        texture->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(w * h), color));
        return texture->EncodeToPNG();
    }

    void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(engine::FileSystem::WriteAllBytes(file, bytes)) << file;
    }
    void WriteText(const std::filesystem::path& file, const std::string& text)
    {
        ASSERT_TRUE(engine::FileSystem::WriteAllText(file, text)) << file;
    }
    // A picture resource: `relative` without ".png", under the content folder.
    void WritePicture(const std::string& relative, int w = 4, int h = 4, engine::Color32 color = {200, 100, 50, 255})
    {
        WriteBytes(content / (relative + ".png"), Png(w, h, color));
    }

    ResourcesManager& Resources() { return ResourcesManager::Instance(); }

    std::filesystem::path content;
    std::filesystem::path files;
    engine::LogCapture log;
    engine::Application app;
};
