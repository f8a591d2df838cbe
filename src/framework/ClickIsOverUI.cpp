/*
 * Answers whether a pointer or a screen point hits the UI by asking the current event system.
 */
#include "framework/ClickIsOverUI.h"

#include "engine/ui/EventSystem.h"

ClickIsOverUI& ClickIsOverUI::Instance()
{
    static ClickIsOverUI instance;
    return instance;
}

bool ClickIsOverUI::IsPointerOverUIObject(int fingerID) const
{
    return engine::EventSystem::current().IsPointerOverGameObject(fingerID);
}

bool ClickIsOverUI::IsPointerOverUIObject(engine::Vector2 screenPosition) const
{
    return !engine::EventSystem::current().RaycastAll(screenPosition).empty();
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vector2 screenPosition) const
{
    // A null canvas counts as no hit; testing it first keeps it from reaching the raycast.
    return canvas != nullptr && !engine::EventSystem::current().Raycast(canvas, screenPosition).empty();
}
