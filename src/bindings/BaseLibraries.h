#pragma once

#include <initializer_list>
#include <string_view>

struct lua_State;

// Registers, from inside a class's registration, the libraries of its bases (and of the classes its members give)
// that the state has not seen yet, so that importing a class alone gives scripts every member it has. The names
// count as imported.
void BindBaseLibraries(lua_State* L, std::initializer_list<std::string_view> names);

// The same for the scene's own classes (objects, scene objects, components, transforms), which every component's
// members lead to.
void BindSceneLibraries(lua_State* L);
