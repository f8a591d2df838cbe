/*
 * Pairs the requested path with whatever the resources return for it.
 */
#include "data/SheetText.h"

#include "framework/ResourcesManager.h"

SheetText SheetText::Load(std::string_view path)
{
    return {std::string(path), ResourcesManager::Instance().LoadText(path)};
}
