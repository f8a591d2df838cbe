#include "framework/GameScenes.h"

#include "engine/core/Scene.h"
#include "framework/AnimDemo.h"

std::string RegisterGameScenes(engine::SceneManager& scenes)
{
    // The main scene is empty until the game's start-up objects exist.
    scenes.RegisterScene("MainScene", [] {});
    scenes.RegisterScene("anim-demo", [] { BuildAnimDemo(); });
    return "MainScene";
}
