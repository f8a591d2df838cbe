#include "battle/BattleFightingControl_CS.h"
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "battle/demo/BattleDemo.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Surface.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/StartUpFixture.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicExtendControl.h"

#include "TianxiaSourcePaths.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Where a man shows on the screen, in pixels from the lower left: his feet (the spot the battle places him on)
// and the box of his pictures; a man without a picture (a fallen general's is taken away) has an empty box.
struct ManOnScreen
{
    std::string name;
    float feetX = 0;
    float feetY = 0;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
};

ManOnScreen Project(const engine::Camera& camera, const HumanEntity& man)
{
    engine::GameObject* go = man.GetEntityObject();
    ManOnScreen seen{go->GetName()};
    const engine::Vector3 feet = camera.WorldToScreenPoint(go->GetTransform()->GetPosition());
    seen.feetX = feet.x;
    seen.feetY = feet.y;
    for (const engine::SpriteRenderer* sprite : go->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (sprite->GetSprite() == nullptr) {
            continue;
        }
        const engine::Bounds bounds = sprite->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 lo = bounds.min();
            const engine::Vector3 hi = bounds.max();
            const engine::Vector3 point{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
            const engine::Vector3 screen = camera.WorldToScreenPoint(point);
            seen.left = std::min(seen.left, screen.x);
            seen.right = std::max(seen.right, screen.x);
            seen.top = std::max(seen.top, screen.y);
        }
    }
    return seen;
}

// Every man on the field now: the generals, the aides and both sides' soldiers.
std::vector<const HumanEntity*> MenOnTheField()
{
    WarControl& war = WarControl::Instance();
    std::vector<const HumanEntity*> men;
    for (const WarControl::ManPtr* general : {&war.leftGeneral, &war.rightGeneral, &war.m_aideLeft, &war.m_aideRight}) {
        if (*general != nullptr && (*general)->GetEntityObject() != nullptr) {
            men.push_back(general->get());
        }
    }
    for (const auto& list : {war.leftSoliders, war.rightSoliders}) {
        for (const WarControl::ManPtr& soldier : *list) {
            if (soldier != nullptr && soldier->GetEntityObject() != nullptr) {
                men.push_back(soldier.get());
            }
        }
    }
    return men;
}

// The rows of the frame drawn now that are mostly left unpainted (the rasteriser's black).
std::vector<int> UnpaintedRows()
{
    engine::FrameDrawList frame;
    engine::RenderSystem::Get().BuildFrame(frame);
    engine::Surface surface;
    engine::SoftwareRasterizer::DrawFrame(frame, surface);
    std::vector<int> rows;
    for (int y = 0; y < surface.GetHeight(); ++y) {
        int black = 0;
        for (int x = 0; x < surface.GetWidth(); ++x) {
            const engine::Color32 pixel = surface.GetPixel(x, y);
            black += pixel.r == 0 && pixel.g == 0 && pixel.b == 0 ? 1 : 0;
        }
        if (black * 2 > surface.GetWidth()) {
            rows.push_back(y);
        }
    }
    return rows;
}

// A moment of the demo battle at which the battle camera's view is looked at: `framesAfter` frames after the
// battle's sub-state first has the name `subState`.
struct Moment
{
    const char* name;
    const char* subState;
    int framesAfter;
};

// The demo battle over the packaged content, seeded with 7, drawn headless at 1280 x 720 and looked at through the
// battle camera when the front ranks meet, while a general's skill is cast and as a general falls: the ground, the
// scenery and the sky fill the frame, and every man stands on the ground inside it at a size a player can see.
TEST(BattleFieldViewTest, TheFieldFillsTheFrameAndEveryManStandsInsideItAtASensibleSize)
{
    ResetGameServices();
    GamePublic::Reset();
    WarControl::Reset();
    MagicExtendControl::Reset();
    BattleFightingControl_CS::Reset();
    {
        engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        options.seed = 7;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        options.contentFolder = TIANXIA_SOURCE_CONTENT;
        engine::Application app(options);
        RegisterGameComponents(engine::ComponentRegistry::Global());
        app.Scenes().RegisterScene("battle-demo", [] { BuildBattleDemo(); });
        app.Scenes().LoadSceneNow("battle-demo");

        const Moment moments[] = {
            {"the front ranks' meeting", "WarStatesRunning", 400},
            {"a skill's cast", "WarStatesMagic", 40},
            {"a general's fall", "WarStatesDead", 0},
        };
        int frame = 0;
        for (const Moment& moment : moments) {
            SCOPED_TRACE(moment.name);
            int after = -1;
            for (; frame < 36000 && !app.IsQuitRequested() && after < moment.framesAfter; ++frame) {
                app.RunFrame();
                if (after >= 0 || WarControl::Instance().state() == moment.subState) {
                    ++after;
                }
            }
            ASSERT_EQ(after, moment.framesAfter) << "the demo never reached " << moment.subState;

            EXPECT_EQ(UnpaintedRows(), std::vector<int>()) << "rows of the frame the field does not cover";

            const engine::Camera* camera = GamePublic::Instance().SceneCamera();
            ASSERT_NE(camera, nullptr);
            int inView = 0;
            for (const HumanEntity* man : MenOnTheField()) {
                const ManOnScreen seen = Project(*camera, *man);
                if (seen.left > seen.right) {
                    continue;
                }
                SCOPED_TRACE(seen.name);
                // Standing on the ground above the frame's bottom edge, not cut off at its top.
                EXPECT_GT(seen.feetY, 0);
                EXPECT_LT(seen.top, kHeight);
                // The box of his pictures reaches 5 to 45 per cent of the frame's height above his feet.
                EXPECT_GT(seen.top - seen.feetY, kHeight * 0.05f);
                EXPECT_LT(seen.top - seen.feetY, kHeight * 0.45f);
                inView += seen.feetX >= 0 && seen.feetX <= kWidth ? 1 : 0;
            }
            // The camera looks at the fight, not at an empty field.
            EXPECT_GE(inView, 5);
        }
        // The run stops mid-battle: the field is taken down as leaving the battle would.
        WarControl::Instance().UnInitialize();
    }
    WarControl::Reset();
    GamePublic::Reset();
    ResetGameServices();
}

} // namespace
