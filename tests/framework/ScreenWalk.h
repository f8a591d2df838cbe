#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <string>

// Walking the game's screens as a player does, through the input driver: taps and keys, each followed by the
// frames they need, and what the screens then show, found by the objects' paths.
namespace screen_walk {

// Runs the frames the driver has queued, and two more for what they set off.
inline void Play(engine::Application& app)
{
    app.RunFrames(engine::Input::Driver().QueuedFrames() + 2);
}

inline void Tap(engine::Application& app, const std::string& path)
{
    ASSERT_GT(engine::Input::Driver().TapObject(path), 0) << path;
    Play(app);
}

inline void Press(engine::Application& app, engine::KeyCode key)
{
    engine::Input::Driver().PressKey(key);
    Play(app);
}

inline bool IsActive(const std::string& path)
{
    engine::GameObject* go = engine::GameObject::Find(path);
    return go != nullptr && go->IsActiveInHierarchy();
}

// The path of the first item of a list other than its hidden template.
inline std::string FirstItem(const std::string& list)
{
    engine::GameObject* root = engine::GameObject::Find(list);
    if (root == nullptr) {
        return "";
    }
    for (int i = 0; i < root->GetTransform()->GetChildCount(); ++i) {
        engine::GameObject* child = root->GetTransform()->GetChild(i)->GetGameObject();
        if (child->IsActiveSelf()) {
            return list + "/" + child->GetName();
        }
    }
    return "";
}

inline std::string TextOf(const std::string& path)
{
    engine::GameObject* go = engine::GameObject::Find(path);
    engine::Text* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "(no text at " + path + ")";
}

inline bool IsOn(const std::string& path)
{
    engine::GameObject* go = engine::GameObject::Find(path);
    return go != nullptr && go->GetComponent<engine::Toggle>() != nullptr &&
           go->GetComponent<engine::Toggle>()->GetIsOn();
}

} // namespace screen_walk
