/*
 * Answers game code's input questions without storing anything: a query looks up the current
 * application's InputSystem and reads its InputState. The answers therefore change when
 * InputSystem::Poll starts a new frame, so two scripts asking in the same frame normally see the
 * same press.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputState& State()
{
    return InputSystem::Get().GetState();
}
} // namespace

bool Input::GetMouseButtonDown(int button)
{
    return State().GetMouseButtonDown(button);
}

bool Input::GetMouseButton(int button)
{
    return State().GetMouseButton(button);
}

bool Input::GetMouseButtonUp(int button)
{
    return State().GetMouseButtonUp(button);
}

Vector3 Input::mousePosition()
{
    return Vector3(State().GetMousePosition());
}

Vector2 Input::mouseScrollDelta()
{
    return State().GetScrollDelta();
}

int Input::touchCount()
{
    return State().GetTouchCount();
}

Touch Input::GetTouch(int index)
{
    return State().GetTouch(index);
}

std::vector<Touch> Input::touches()
{
    // Returns a copy, so the caller's list survives the next BeginFrame, which edits the original
    // in place.
    return State().GetTouches();
}

bool Input::GetKeyDown(KeyCode key)
{
    return State().GetKeyDown(key);
}

bool Input::GetKey(KeyCode key)
{
    return State().GetKey(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return State().GetKeyUp(key);
}

bool Input::anyKeyDown()
{
    return State().AnyKeyDown();
}

bool Input::anyKey()
{
    return State().AnyKey();
}

std::string Input::inputString()
{
    return State().GetInputString();
}

InputDriver& Input::Driver()
{
    // Events queued here stay invisible to the queries above until a Poll takes their frame.
    return InputSystem::Get().GetDriver();
}

} // namespace engine
