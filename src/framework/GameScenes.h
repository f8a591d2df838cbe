#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// Registers the game's scenes with the engine; returns the name of the scene the game starts in.
std::string RegisterGameScenes(engine::SceneManager& scenes);
