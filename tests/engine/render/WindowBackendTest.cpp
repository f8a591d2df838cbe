#include "RenderFixture.h"

#include "engine/demo/DemoScenes.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <cstdlib>

using namespace engine;

namespace {

// Under CTest SDL's dummy video driver gives a window with a software renderer, so the window's own drawing
// (SDL_RenderGeometry) can be read back and held against the offscreen rasteriser.
class WindowBackendTest : public RenderTest
{
protected:
    WindowBackend* OpenWindow(int w, int h)
    {
        std::string error;
        auto backend = WindowBackend::Open(w, h, false, error);
        if (!backend) {
            return nullptr;
        }
        WindowBackend* raw = backend.get();
        RenderSystem::Get().SetBackend(std::move(backend));
        return raw;
    }

    // The share of pixels on which the window and the offscreen rasteriser agree (each channel within 2).
    static double Agreement(const Surface& a, const Surface& b)
    {
        if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() || a.GetWidth() == 0) {
            return 0;
        }
        size_t same = 0;
        for (int y = 0; y < a.GetHeight(); ++y) {
            for (int x = 0; x < a.GetWidth(); ++x) {
                Color32 p = a.GetPixel(x, y);
                Color32 q = b.GetPixel(x, y);
                same += std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 && std::abs(p.b - q.b) <= 2;
            }
        }
        return static_cast<double>(same) / (static_cast<double>(a.GetWidth()) * a.GetHeight());
    }

    void BuildScene()
    {
        auto* camera = OrthoCamera(40);
        camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1));
        auto* mirror = GameObject::Create("mirror");
        mirror->GetTransform()->SetLocalScale({-1, 1, 1});
        auto t = Texture::Create(2, 1, "halves");
        t->SetPixel32(0, 0, kRed);
        t->SetPixel32(1, 0, kBlue);
        t->Apply();
        AddSprite("halves", Sprite::Create(t, Rect{0, 0, 2, 1}, {0.5f, 0.5f}, 0.05f), {20, 0, 0}, 0,
                  mirror->GetTransform());
        AddSprite("top", FlatSprite(16, 16, kGreen), {25, 10, 0}, 1)->SetColor(Color(1, 1, 1, 0.5f));

        auto* inset = GameObject::Create("inset")->AddComponent<Camera>();
        inset->SetRect(Rect{0.5f, 0.5f, 0.5f, 0.5f});
        inset->SetDepth(1);
        inset->SetFieldOfView(60);
        inset->SetClearFlags(CameraClearFlags::SolidColor);
        inset->SetBackgroundColor(Color(0, 0, 0, 1));
        inset->GetTransform()->SetPosition({0, 20, -60});
        inset->GetTransform()->SetLocalEulerAngles({20, 0, 0});
    }
};

TEST_F(WindowBackendTest, TheWindowShowsWhatTheOffscreenSurfaceShows)
{
    WindowBackend* window = OpenWindow(120, 80);
    if (window == nullptr) {
        GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
    }
    BuildScene();
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 80);
    window->CaptureNextFrame();
    Draw();
    Surface offscreen;
    SoftwareRasterizer::DrawFrame(RenderSystem::Get().GetLastFrame(), offscreen);
    EXPECT_GT(Agreement(window->GetCapture(), offscreen), 0.97) << "renderer " << window->GetRendererName();
    // A few pixels well inside the shapes agree exactly.
    for (auto [x, y] : {std::pair{30, 40}, {50, 40}, {5, 5}, {110, 70}}) {
        EXPECT_EQ(window->GetCapture().GetPixel(x, y), offscreen.GetPixel(x, y)) << x << "," << y;
    }
    // The screenshot of a windowed run is the window's own drawing of the frame.
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixels(), window->GetCapture().GetPixels());
}

// The UI demo's screen, text and all, drawn by the window's renderer and by the offscreen rasteriser: the number
// of pixels on which they differ (any channel by more than 2).
TEST_F(WindowBackendTest, TheWindowAndTheOffscreenRasteriserDrawTheUiDemoAlike)
{
    WindowBackend* window = OpenWindow(1280, 720);
    if (window == nullptr) {
        GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
    }
    RegisterDemoScenes(app.Scenes());
    ASSERT_TRUE(app.Scenes().LoadSceneNow("ui-demo"));
    app.RunFrames(59);
    window->CaptureNextFrame();
    app.RunFrame();
    Surface offscreen;
    SoftwareRasterizer::DrawFrame(RenderSystem::Get().GetLastFrame(), offscreen);
    const Surface& drawn = window->GetCapture();
    ASSERT_EQ(drawn.GetWidth(), offscreen.GetWidth());
    int differing = 0;
    for (int y = 0; y < drawn.GetHeight(); ++y) {
        for (int x = 0; x < drawn.GetWidth(); ++x) {
            Color32 p = drawn.GetPixel(x, y);
            Color32 q = offscreen.GetPixel(x, y);
            differing += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
        }
    }
    RecordProperty("differing_pixels", differing);
    // SDL's software renderer still cuts and blends a few glyph and border edges its own way: about 4.6 % of
    // the screen differs today. The bound keeps it from growing while the two are brought closer.
    EXPECT_LT(differing, 46000) << "renderer " << window->GetRendererName();
}

TEST_F(WindowBackendTest, ATinyWindowStillDraws)
{
    WindowBackend* window = OpenWindow(64, 64);
    if (window == nullptr) {
        GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
    }
    BuildScene();
    for (auto [w, h] : {std::pair{1, 1}, {2, 1}, {1, 300}, {64, 64}}) {
        SDL_SetWindowSize(window->GetWindow(), w, h);
        SDL_PumpEvents();
        app.RunFrame();
        EXPECT_GE(Screen::width(), 0);
        EXPECT_GE(Screen::height(), 0);
    }
}

} // namespace
