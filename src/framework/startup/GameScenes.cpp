/*
 * Ties scene names to the functions that build them, which run when a scene is loaded and not at
 * registration. The launch and main scenes share one builder that instantiates the templates in
 * the scene's folder; the demo scenes call build functions of their own.
 */
#include "framework/startup/GameScenes.h"

#include "battle/demo/BattleDemo.h"
#include "battle/demo/BattleHudPlayer.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/demo/AnimDemo.h"
#include "framework/demo/PanelDemo.h"
#include "skills/demo/SkillsDemo.h"

namespace {

const char* const kLaunchScene = "LaunchScene";
const char* const kMainScene = "MainScene";

// Every root exists before any of them wakes, as when a scene is opened.
void BuildFromTemplates(const std::string& scene)
{
    engine::Resources& resources = engine::Resources::Get();
    std::string folder = "Prefabs/Scenes/" + scene;
    // Declared outside the loop so that it lasts until the function returns, after the last root
    // is made.
    engine::AwakeBatch batch;
    std::vector<engine::ResourceEntry> roots = resources.List(folder, engine::AssetKind::Template);
    // An empty folder is logged, not thrown: the loop then has nothing to do and the scene gets no
    // roots.
    if (roots.empty()) {
        engine::Log::Error("Scene " + scene + " has no templates under " + folder);
    }
    for (const engine::ResourceEntry& root : roots) {
        engine::Instantiate(resources.LoadTemplate(root.path));
    }
}

} // namespace

std::string RegisterGameScenes(engine::SceneManager& scenes)
{
    for (const char* scene : {kLaunchScene, kMainScene}) {
        // The builder outlives this loop, so it holds its own copy of the name.
        scenes.RegisterScene(scene, [name = std::string(scene)] { BuildFromTemplates(name); });
    }
    scenes.RegisterScene("anim-demo", [] { BuildAnimDemo(); });
    scenes.RegisterScene("panel-demo", [] { BuildPanelDemo(); });
    scenes.RegisterScene("battle-demo", [] { BuildBattleDemo(); });
    scenes.RegisterScene("battle-hud-play", [] { BattleHudPlayer::Build({}, false); });
    scenes.RegisterScene("skills-demo", [] { BuildSkillsDemo(); });
    return kLaunchScene;
}
