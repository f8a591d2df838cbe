#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
} // namespace engine

// The widget functions of Utility: pooled buttons and toggles, labels and colours of UI objects, and components
// added by their class name. Each acts only when the object carries the component it needs.
struct UtilityWidgets
{
    // The text without white space around it; a text of exactly two characters (code points, not bytes) gets four
    // blanks between them, so that two-character names line up with longer ones.
    static std::string AlignText(std::string_view text);
    // A button from the pool labelled AlignText(name), attached at the parent's origin and active; null when the
    // pool gives none.
    static engine::GameObject* AddChildButton(engine::GameObject* parent, const std::string& name);
    // A toggle from the pool labelled AlignText(name), attached at the parent's origin, in the parent's toggle
    // group when isGroup and in none otherwise; it keeps the active state the pool gave it.
    static engine::GameObject* AddChildToggle(engine::GameObject* parent, const std::string& name, bool isGroup);
    // Back to the pool, and the object's click (or toggle) handlers are dropped; nothing for none.
    static void RemoveButton(engine::GameObject* go);
    static void RemoveToggle(engine::GameObject* go);
    static void SetButtonEnable(engine::GameObject* go, bool enable);
    // The pressed sprite of the object's button becomes GetSprite(path).
    static void SetButtonPressedSprite(engine::GameObject* button, const std::string& path);

    static void SetText(engine::GameObject* go, const std::string& value);
    // The empty text without a text component.
    static std::string GetText(engine::GameObject* go);
    static void SetTextColor(engine::GameObject* go, engine::Color color);
    static void SetImageColor(engine::GameObject* go, engine::Color color);

    // A new component of the registered class of that name; null (logged by the registry) for an unknown name.
    static engine::Component* AddComponent(engine::GameObject* go, std::string_view componentName);
};
