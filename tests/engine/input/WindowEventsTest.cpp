/*
 * Sends hand-made SDL events through SDL's own queue and checks what reaches Input after a frame.
 * OpenWindow() must come first: it gives the render system a window, lets the input system read
 * window events, and empties the queue. The Push helpers then stamp each event with that window's
 * id, and app.RunFrame() reads and translates them. SDL counts rows from the top, Input from the
 * bottom, so expected heights are turned over.
 */
#include "support/EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <cstring>

using namespace engine;

namespace {

// Events pushed into SDL's queue arrive through the window the way a player's do (SDL's dummy video driver
// under CTest gives the window).
class WindowEventsTest : public EngineTest
{
protected:
    bool OpenWindow()
    {
        std::string error;
        auto backend = WindowBackend::Open(200, 100, false, error);
        if (!backend) {
            return false;
        }
        // The plain pointer is taken before the move; from then on the render system owns the
        // backend and this member just refers to it.
        window = backend.get();
        RenderSystem::Get().SetBackend(std::move(backend));
        InputSystem::Get().SetReadWindowEvents(true);
        // Opening a window produces events of its own. Pumping brings the waiting ones into the
        // queue so that the flush removes them too, and a test sees just what it pushed.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return true;
    }

    Uint32 WindowId() const { return SDL_GetWindowID(window->GetWindow()); }

    void PushMouse(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId();
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of
    // PushMouse().
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = WindowId();
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    void PushKey(Uint32 type, SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = WindowId();
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    WindowBackend* window = nullptr;
};

TEST_F(WindowEventsTest, MouseButtonsArriveWithTheOriginAtTheLowerLeft)
{
    if (!OpenWindow()) {
        // GTEST_SKIP leaves the test here, so the null window is never used.
        GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
    }
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 79, 0})); // row 20 from the top of 100
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20);
    // The bottom row of 100 is 99, which becomes 100 - 1 - 99 = 0. SDL's right button arrives as 1
    // and the left as 0.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 99);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{0, 0, 0}));
}

TEST_F(WindowEventsTest, FingersGetSmallIdsAndTheFirstDrivesButtonZero)
{
    if (!OpenWindow()) {
        GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
    }
    // SDL may use any number for a finger. Input gives out its own small ids from 0, in order of
    // landing.
    PushFinger(SDL_FINGERDOWN, 90001, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.0f);
    app.RunFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // 0.5 of 200 is 100 across; 0.5 of 100 is row 50, and 100 - 1 - 50 = 49. The second finger, in
    // row 0, ends up at 99.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 49}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{50, 99}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    PushFinger(SDL_FINGERUP, 90001, 0.5f, 0.5f);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // One more frame drops the ended touch from the list, so the count below is of fingers that
    // are down.
    app.RunFrame();
    PushFinger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    app.RunFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0); // the freed id is taken again
}

TEST_F(WindowEventsTest, KeysTextAndQuitReachInputAndTheApplication)
{
    if (!OpenWindow()) {
        GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
    }
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_a);
    // Typed text is an event of its own in SDL; the key press above sets the key state but carries
    // no text.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = WindowId();
    std::strcpy(text.text.text, "a");
    SDL_PushEvent(&text);
    app.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::inputString(), "a");
    EXPECT_FALSE(app.IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is recorded as a request during the frame, and the frame still runs to its
    // end.
    app.RunFrame();
    EXPECT_TRUE(app.IsQuitRequested());
}

} // namespace
