/*
 * Loads the real battle scene template with its pictures and checks the references that its
 * WarSceneView exposes. It fails when the content loses a node, a sprite or the expected nesting,
 * without running a battle.
 */
#include "battle/BattleFixture.h"
#include "battle/WarSceneView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

#include <set>

namespace {

using WarSceneTemplateTest = BattleTest;

// Content: Prefabs/WarScene/WarScene.prefab.xml and its pictures under kqmq2/Shape/WarScene/.
TEST_F(WarSceneTemplateTest, TheBattleSceneNamesItsFloorItsThreeWideLayersOfDifferentWidthsAndItsRootOfMen)
{
    CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
    // The pictures are copied along with the template, since the checks below need real sprites
    // and their sizes.
    for (const char* picture : {"Floor", "Sky", "Background", "Midground", "Foreground"}) {
        CopyContent(std::string("kqmq2/Shape/WarScene/") + picture + ".png");
    }
    engine::GameObject* scene = engine::Instantiate(engine::Resources::Get().LoadTemplate("Prefabs/WarScene/WarScene"));
    ASSERT_NE(scene, nullptr);
    auto* view = scene->GetComponent<WarSceneView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_cameraFloor);
    ASSERT_TRUE(view->m_manRoot);
    // The root of men hangs directly under the scene, not under the floor, so men do not move
    // along with the camera as the layers do.
    EXPECT_EQ(view->m_manRoot->GetTransform()->GetParent(), scene->GetTransform());
    auto* floor = view->m_cameraFloor->GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(floor, nullptr);
    EXPECT_NE(floor->GetSprite(), nullptr);
    // A set drops equal values, so a size of three at the end proves that the widths all differ.
    std::set<float> widths;
    for (const engine::Ref<engine::Transform>* layer : {&view->m_background, &view->m_midground, &view->m_foreground}) {
        ASSERT_TRUE(*layer);
        auto* sprite = (*layer)->GetGameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetSprite(), nullptr);
        const float width = sprite->GetSprite()->GetRect().width;
        EXPECT_GT(width, 640);
        widths.insert(width);
        // The layers keep their place in the view: they hang under the floor that moves with the camera.
        EXPECT_TRUE((*layer)->IsChildOf(view->m_cameraFloor.Get()));
    }
    EXPECT_EQ(widths.size(), 3u);
}

} // namespace
