/*
 * Translates an SDL key symbol into a KeyCode without keeping any state: letters and digits are
 * cast, F1 to F12 are shifted by an offset, and the remaining named keys go through a switch.
 */
#include "engine/input/SdlKeys.h"

#include <SDL_keycode.h>

namespace engine {

KeyCode KeyFromSdl(int32_t sdlKey)
{
    if ((sdlKey >= SDLK_a && sdlKey <= SDLK_z) || (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)) {
        return static_cast<KeyCode>(sdlKey); // both number printable keys by their character
    }
    // SDL numbers F1 to F12 in one run, so SDLK_F5 is 4 past SDLK_F1 and becomes KeyCode::F1 + 4.
    // This relies on KeyCode keeping the same twelve consecutive and in order.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    switch (sdlKey) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    // Keypad Enter merges into Return, so callers cannot tell the two apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    // Punctuation, keypad digits and F13 upwards end here too.
    default:
        return KeyCode::None;
    }
}

} // namespace engine
