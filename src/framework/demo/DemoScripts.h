#pragma once

#include <string>

// What a demo scene loads before it builds, as the game does before anything plays: the Lua runtime, the scripts,
// their extended config and the global config. A failure is logged under the scene's name; false when no global
// config came of it.
bool LoadDemoScripts(const std::string& scene);
