#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// Registers the game's scenes with the engine; returns the name of the scene the game starts in. Each scene is
// the templates of its folder "Prefabs/Scenes/<scene>/", each built as one root object, in path order.
std::string RegisterGameScenes(engine::SceneManager& scenes);
