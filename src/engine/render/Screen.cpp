/*
 * Asks the current backend for its size, so switching backends changes it.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width()
{
    return RenderSystem::Get().GetScreenWidth();
}

int Screen::height()
{
    return RenderSystem::Get().GetScreenHeight();
}

} // namespace engine
