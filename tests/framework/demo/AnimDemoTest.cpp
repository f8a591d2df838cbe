/*
 * Loads the anim-demo scene with the real game content and checks the troop that walks in it. One
 * test feeds single road stretches to the facing rule; the other loads the scene, then samples the
 * sprite names of the troop and its flag frame by frame into sets. Both share a fixture that
 * clears the game's static state before registering the scenes and again after the test, so
 * loading starts from nothing each time.
 */
#include "framework/demo/AnimDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameScenes.h"
#include "support/EngineFixture.h"

#include "TianxiaSourcePaths.h"
#include <set>

using namespace engine;

namespace {

// The demo over the game's own content: the scripts, the global config and the troop and flag sprites under
// kqmq2/Shape/Army/.
class AnimDemoTest : public testing::Test
{
protected:
    static AppOptions Options()
    {
        AppOptions o = EngineTest::MakeOptions();
        o.contentFolder = TIANXIA_SOURCE_CONTENT;
        return o;
    }

    AnimDemoTest() : app(Options())
    {
        GamePublic::Reset();
        ResourcesManager::Reset();
        GlobalConfig::Data.reset();
        RegisterGameScenes(app.Scenes());
    }
    ~AnimDemoTest() override
    {
        // This body runs before the members are destroyed, so the static state is let go while the
        // application still exists.
        GamePublic::Reset();
        ResourcesManager::Reset();
        GlobalConfig::Data.reset();
    }

    // Gives "-" when the object, its renderer or its sprite is missing, so a gap shows up as a
    // wrong name instead of a crash.
    std::string FrameOf(const char* path) const
    {
        GameObject* go = GameObject::Find(path);
        auto* renderer = go != nullptr ? go->GetComponent<SpriteRenderer>() : nullptr;
        return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->GetName() : "-";
    }

    LogCapture log;
    Application app;
};

TEST_F(AnimDemoTest, TheFacingOfAStretchOfRoad)
{
    struct Case
    {
        Vector3 to;
        const char* facing;
    };
    // The diagonal facings need a steep enough stretch: {10, 5} still counts as level and gives
    // RM, while {10, 10} gives RU. A stretch straight up, {0, 10}, has no side of its own and
    // takes the right one, RU.
    const Case cases[] = {
        {{10, 0, 0}, "RM"},    {{10, 10, 0}, "RU"}, {{10, -10, 0}, "RD"}, {{-10, 0, 0}, "LM"},  {{-10, 10, 0}, "LU"},
        {{-10, -10, 0}, "LD"}, {{10, 5, 0}, "RM"},  {{0, 10, 0}, "RU"},   {{-1, -10, 0}, "LD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TroopMovment::FacingOf({0, 0, 0}, c.to), c.facing) << c.to.x << "," << c.to.y;
    }
}

TEST_F(AnimDemoTest, TheTroopWalksItsRoundWithItsFlagAfterTheScriptsAndConfigAreLoaded)
{
    ASSERT_TRUE(app.Scenes().LoadSceneNow("anim-demo"));
    ASSERT_NE(GlobalConfig::Data, nullptr);
    EXPECT_TRUE(log.Contains("Lua load success!"));
    GameObject* troop = GameObject::Find("Troop");
    ASSERT_NE(troop, nullptr);
    const Vector3 start = troop->GetTransform()->GetLocalPosition();
    EXPECT_EQ(FrameOf("Troop"), "RD0");
    EXPECT_EQ(FrameOf("Troop/New Game Object"), "flag0");

    std::set<std::string> troopFrames;
    std::set<std::string> flagFrames;
    // Sets keep each name once, so 1200 samples shrink to the distinct frames: six facings of four
    // frames make the 24 expected below.
    for (int i = 0; i < 60 * 20; ++i) {
        app.RunFrame();
        troopFrames.insert(FrameOf("Troop"));
        flagFrames.insert(FrameOf("Troop/New Game Object"));
    }
    EXPECT_NE(troop->GetTransform()->GetLocalPosition(), start);
    // Every facing's four frames are walked in a round, and the flag waves all the while.
    EXPECT_EQ(troopFrames.size(), 24u);
    EXPECT_EQ(flagFrames, (std::set<std::string>{"flag0", "flag1", "flag2", "flag3"}));
    EXPECT_TRUE(troop->GetComponent<AnimationComponent>()->isPlaying());
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
    EXPECT_TRUE(log.Texts(LogType::Warning).empty());
    EXPECT_FALSE(log.Contains("LoadFromPak no res"));
}

} // namespace
