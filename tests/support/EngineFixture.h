#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <memory>

// A test with an engine on the manual clock (1/60 s frames), seeded, and a log capture.
class EngineTest : public testing::Test
{
public:
    static engine::AppOptions MakeOptions()
    {
        engine::AppOptions o;
        o.manualClock = true;
        o.seed = 12345;
        return o;
    }

protected:
    EngineTest() : app(MakeOptions()) { app.Scenes().LoadSceneNow(RegisterEmptyScene()); }

    std::string RegisterEmptyScene()
    {
        app.Scenes().RegisterScene("TestScene", [] {});
        return "TestScene";
    }

    engine::LogCapture log;
    engine::Application app;
};
