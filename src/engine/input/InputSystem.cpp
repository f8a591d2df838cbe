/*
 * Feeds one InputState from two sources, the SDL event queue and the scripted driver. Poll, hooked
 * into the application's input phase, runs the frame: it resets the momentary state, drains SDL if
 * window reading is on, then applies the driver's next frame. Window events are first translated
 * into the engine's own terms: bottom-left pixels, small button numbers, reusable finger ids and
 * KeyCodes. Quit, focus and pause changes go to the application instead of the state.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Application.h"
#include "engine/input/SdlKeys.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

namespace {

// SDL counts pixels from the top of the window in window units; we count from the bottom in drawable pixels.
Vector2 WindowToScreen(Uint32 windowId, float x, float y, bool normalized)
{
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int ww = 1;
    int wh = 1;
    int pw = 1;
    int ph = 1;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_Renderer* renderer = SDL_GetRenderer(window);
        // Without a renderer, or when its size cannot be read, window units are taken as pixels, a
        // scale of 1.
        if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
            pw = ww;
            ph = wh;
        }
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, so they become window
    // units first.
    if (normalized) {
        x *= static_cast<float>(ww);
        y *= static_cast<float>(wh);
    }
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    // In an 800 by 600 window drawn at 1600 by 1200, the mouse at (100, 50) is scaled to (200,
    // 100) and becomes (200, 1099). The minus one puts the top row at height - 1 rather than at
    // height.
    return {x * sx, static_cast<float>(ph) - 1.0f - y * sy};
}

int MouseButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // PumpWindowEvents ignores a negative button, so extra mouse buttons have no effect.
        return -1;
    }
}

} // namespace

InputSystem::InputSystem()
{
    // The hook captures this object's address, so the destructor has to remove it and the object
    // must not be copied.
    m_hook = Application::Get().AddPhaseHook(Application::Phase::Input, [this] { Poll(); });
}

InputSystem::~InputSystem()
{
    if (Application* app = Application::Current()) {
        app->RemovePhaseHook(m_hook);
    }
}

InputSystem& InputSystem::Get()
{
    return Application::Get().Service<InputSystem>();
}

InputSystem* InputSystem::Find()
{
    Application* app = Application::Current();
    // Unlike Get, this copes with there being no current application, by returning null.
    return app != nullptr ? app->FindService<InputSystem>() : nullptr;
}

void InputSystem::SetReadWindowEvents(bool read)
{
    m_readWindow = read;
    if (read) {
        // Touches arrive as touches only; the first one drives mouse button 0 in InputState.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    }
}

void InputSystem::Poll()
{
    // Has to come first: run after the events, it would wipe the down and up marks they had just
    // set.
    m_state.BeginFrame();
    if (m_readWindow) {
        PumpWindowEvents();
    }
    // Taken on each Poll even when nothing is queued. Applied last, a scripted pointer position
    // wins over the window's in the same frame.
    for (const auto& e : m_driver.TakeFrame()) {
        m_state.Apply(e);
    }
}

// Maps SDL's arbitrary finger ids to small ones. If fingers get 0 and 1 and the first lifts, the
// next to land gets 0 again. A motion or lift of a finger that never landed gives -1 and is
// ignored.
int InputSystem::FingerFor(long long sdlFinger, bool landing)
{
    auto it = m_fingers.find(sdlFinger);
    if (it != m_fingers.end()) {
        return it->second;
    }
    if (!landing) {
        return -1;
    }
    // The lowest id no finger on the screen uses.
    int id = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    m_fingers[sdlFinger] = id;
    return id;
}

void InputSystem::PumpWindowEvents()
{
    Application& app = Application::Get();
    SDL_Event e;
    // Drains the whole queue, so everything that arrived since the last Poll counts for this
    // frame.
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            app.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Released before the application is told. The key-up events may go to another
                // window, and the keys would otherwise stay held.
                m_state.ReleaseAll();
                app.NotifyFocus(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                app.NotifyFocus(true);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                m_minimized = true;
                // SDL also sends RESTORED when a maximised window returns to normal size; the flag
                // makes sure only a return from minimising ends the pause.
                app.NotifyPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && m_minimized) {
                m_minimized = false;
                app.NotifyPause(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MouseButton(e.button.button);
            // Mouse events that SDL makes up from touches are dropped, since the finger events
            // already drive button 0.
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) {
                break;
            }
            Vector2 p = WindowToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                       static_cast<float>(e.button.y), false);
            m_state.Apply(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, p)
                                                        : InputEvent::MouseUp(button, p));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                m_state.Apply(InputEvent::MouseMove(WindowToScreen(e.motion.windowID, static_cast<float>(e.motion.x),
                                                                   static_cast<float>(e.motion.y), false)));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // With flipped ("natural") scrolling SDL reports the opposite signs, so they are
                // turned back. The precise values keep fractions of a notch.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                m_state.Apply(InputEvent::Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip}));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int finger = FingerFor(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (finger < 0) {
                break;
            }
            Vector2 p = WindowToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true);
            if (e.type == SDL_FINGERDOWN) {
                m_state.Apply(InputEvent::TouchBegin(finger, p));
            } else if (e.type == SDL_FINGERMOTION) {
                m_state.Apply(InputEvent::TouchMove(finger, p));
            } else {
                m_state.Apply(InputEvent::TouchEnd(finger, p));
                // Frees the id for the next landing, after TouchEnd has used it. The entry
                // outlives a ReleaseAll, so a finger still down after focus loss keeps its id
                // until it lifts, while InputState ignores its moves and lift.
                m_fingers.erase(static_cast<long long>(e.tfinger.fingerId));
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyFromSdl(e.key.keysym.sym);
            // Auto-repeat is dropped here for keys; repeated characters still arrive through
            // SDL_TEXTINPUT.
            if (key == KeyCode::None || (e.type == SDL_KEYDOWN && e.key.repeat != 0)) {
                break;
            }
            m_state.Apply(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            break;
        }
        case SDL_TEXTINPUT:
            m_state.Apply(InputEvent::Text(e.text.text));
            break;
        default:
            break;
        }
    }
}

} // namespace engine
