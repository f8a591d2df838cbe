/*
 * Times the drawing of a fixed, randomly filled scene into an offscreen surface. The application
 * comes first, then the empty scene that receives the objects, then the camera, the texture with
 * its four sprites and the renderers. The timed loop draws without running application frames, so
 * the same picture is built each time.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// One offscreen 1280x720 frame of 2,000 sprites of 32x32 pixels, scattered, turned and mirrored at random, with
// half of them half transparent: building the draw list, sorting and rasterising.
void BM_OffscreenFrameOf2000Sprites(benchmark::State& state)
{
    AppOptions options;
    options.manualClock = true;
    options.seed = 1;
    Application app(options);
    app.Scenes().RegisterScene("bench", [] {});
    app.Scenes().LoadSceneNow("bench");
    RenderSystem::Get().UseOffscreen(1280, 720);

    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    // The size is half the view's height: 2 * 360 units over 720 pixels make one unit one pixel,
    // so sprites of 1 pixel per unit appear at their own size.
    camera->SetOrthographicSize(360);
    camera->SetClearFlags(CameraClearFlags::SolidColor);

    auto texture = Texture::Create(64, 64, "atlas");
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            texture->SetPixel32(x, y, Color32{uint8_t(x * 4), uint8_t(y * 4), 128, 255});
        }
    }
    texture->Apply();
    std::shared_ptr<Sprite> sprites[4];
    for (int i = 0; i < 4; ++i) {
        // Each sprite is one quarter of the texture. The integer division i / 2 picks the row
        // before the cast, so i = 3 gives the corner 32, 32.
        sprites[i] = Sprite::Create(texture, Rect{float(i % 2) * 32, float(i / 2) * 32, 32, 32}, {0.5f, 0.5f}, 1);
    }
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("s");
        go->GetTransform()->SetLocalPosition({Random::Range(-640.0f, 640.0f), Random::Range(-360.0f, 360.0f), 0});
        go->GetTransform()->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
        go->GetTransform()->SetLocalScale({Random::Range(0, 2) == 0 ? -1.0f : 1.0f, 1, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprites[i % 4]);
        r->SetSortingOrder(Random::Range(0, 8));
        // Even i also take sprites 0 and 2, so those two are drawn half transparent and sprites 1
        // and 3 opaque.
        if (i % 2 == 0) {
            r->SetColor(Color(1, 1, 1, 0.5f));
        }
    }
    for (auto _ : state) {
        RenderSystem::Get().Render();
        benchmark::DoNotOptimize(RenderSystem::Get().GetSurface()->GetPixel(640, 360));
    }

    state.counters["sprites"] = 2000;
}

} // namespace

BENCHMARK(BM_OffscreenFrameOf2000Sprites)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
