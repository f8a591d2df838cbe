#pragma once

namespace engine {

class SceneManager;

// Registers the engine's demo scenes ("world-demo", "ui-demo"), started with --scene NAME.
void RegisterDemoScenes(SceneManager& scenes);

} // namespace engine
