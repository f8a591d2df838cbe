/*
 * Derives a state's name and script hooks from its run-time class.
 */
#include "framework/GameState.h"

#include "framework/ClassName.h"
#include "framework/LuaFunctionHelper.h"

std::string GameState::Name() const
{
    // Dereferencing gives the most derived class, so subclasses need no name of their own.
    return ClassName(typeid(*this));
}

void GameState::CallHook(const char* hook) const
{
    LuaFunctionHelper::CallFunction(Name() + "." + hook);
}
