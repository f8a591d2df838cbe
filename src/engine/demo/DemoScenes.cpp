/*
 * Binds the two scene names to lambdas, so a demo's objects are built only when its lambda runs.
 */
#include "engine/demo/DemoScenes.h"

#include "engine/core/Scene.h"
#include "engine/demo/UiDemo.h"
#include "engine/demo/WorldDemo.h"

namespace engine {

void RegisterDemoScenes(SceneManager& scenes)
{
    scenes.RegisterScene("world-demo", [] { demo::BuildWorldDemo(); });
    scenes.RegisterScene("ui-demo", [] { demo::BuildUiDemo(); });
}

} // namespace engine
