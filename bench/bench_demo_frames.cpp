#include "BenchApp.h"

#include "engine/demo/DemoScenes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Surface.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GameScenes.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace engine;

namespace {

const char* const kDemos[] = {"world-demo", "ui-demo", "anim-demo", "panel-demo"};

// One engine for every demo, each loaded in turn as the game changes scenes.
Application& App()
{
    static std::unique_ptr<Application> app = [] {
        auto made = std::make_unique<Application>(BenchOptions(true));
        RenderSystem::Get().UseOffscreen(1280, 720);
        RegisterGameComponents(ComponentRegistry::Global());
        RegisterGameScenes(made->Scenes());
        RegisterDemoScenes(made->Scenes());
        return made;
    }();
    return *app;
}

// One 1280x720 frame of each demo scene, after a second of it has run, drawn by the offscreen rasteriser alone
// (the draw list is built once): what a screenshot, a golden picture or the scripted player pays per picture.
void BM_RasteriseDemoFrame(benchmark::State& state)
{
    Application& app = App();
    const char* demo = kDemos[state.range(0)];
    if (!app.Scenes().LoadSceneNow(demo)) {
        state.SkipWithError("the demo scene does not load");
        return;
    }
    app.RunFrames(60);
    const FrameDrawList& frame = RenderSystem::Get().GetLastFrame();
    size_t quads = 0;
    for (const DrawPass& pass : frame.passes) {
        quads += pass.quads.size();
    }
    Surface surface;
    for (auto _ : state) {
        SoftwareRasterizer::DrawFrame(frame, surface);
        benchmark::DoNotOptimize(surface.GetPixels().data());
    }
    state.SetLabel(demo);
    state.counters["quads"] = static_cast<double>(quads);
}

} // namespace

BENCHMARK(BM_RasteriseDemoFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
