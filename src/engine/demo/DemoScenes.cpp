#include "engine/demo/DemoScenes.h"

#include "engine/core/Scene.h"
#include "engine/demo/WorldDemo.h"

namespace engine {

void RegisterDemoScenes(SceneManager& scenes)
{
    scenes.RegisterScene("world-demo", [] { demo::BuildWorldDemo(); });
}

} // namespace engine
