/*
 * Builds a whole scene in code, with the ground, the towns and their glow painted pixel by pixel
 * into textures. BuildAnimDemo loads the scripts, sets up the camera and the scenery, then starts
 * a troop on a route that restarts itself from its own end callback. DemoTroopOwner steps the
 * troop each frame, and TroopMovment picks the walk to play whenever the facing changes. The road,
 * the towns and the walk all read kRoute, so a change to it moves the three together.
 */
#include "framework/demo/AnimDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/FireBallAct.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/UtilityAnimation.h"
#include "framework/demo/DemoScripts.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

constexpr const char* kTroopFolder = "Army/Troop";
constexpr const char* kFlagFolder = "Army/Flag";
constexpr float kScale = 2;

// The round the troop walks, in pixels of the 1280 x 720 view: a stretch in each of the six facings.
const std::vector<engine::Vector3> kRoute = {
    {-420, -60, 0}, {-250, -230, 0}, {150, -200, 0}, {430, 120, 0}, {250, 250, 0}, {-150, 210, 0}, {-420, -60, 0},
};

// The walk of a facing: four frames of 2 units each.
std::string WalkOf(const std::string& facing)
{
    // The facing LU gives "#2,LU0,LU1,LU2,LU3".
    std::string script = "#2";
    for (int i = 0; i < 4; ++i) {
        script += "," + facing + std::to_string(i);
    }
    return script;
}

// Grass with the road of the round drawn on it, at half the view's resolution.
std::shared_ptr<engine::Sprite> Ground()
{
    constexpr int w = 640, h = 360;
    std::vector<engine::Color32> pixels(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A fixed pattern of even values from 0 to 20 roughens the green. At x = 1, y = 1 it
            // is 20 % 11 * 2 = 18, so red is 96 and green 130; the largest sums, 98 and 132, still
            // fit a byte.
            const uint8_t n = static_cast<uint8_t>(((x * 7 + y * 13) % 11) * 2);
            pixels[static_cast<size_t>(y * w + x)] = {static_cast<uint8_t>(78 + n), static_cast<uint8_t>(112 + n), 64,
                                                      255};
        }
    }
    for (size_t k = 0; k + 1 < kRoute.size(); ++k) {
        // The route is in view pixels from the centre, so it is halved for this texture and then
        // moved by half the width and height. The first point, (-420, -60), becomes (-210, -30)
        // and lands on pixel (110, 150).
        const engine::Vector3 a = kRoute[k] * 0.5f, b = kRoute[k + 1] * 0.5f;
        // About one step per pixel of length: the first stretch runs 85 across and 85 down, which
        // gives 120 steps. Two equal points give 0 steps, and the check on steps below avoids the
        // division and paints a single disc.
        const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y));
        for (int s = 0; s <= steps; ++s) {
            const float t = steps > 0 ? static_cast<float>(s) / steps : 0;
            const int cx = static_cast<int>(a.x + (b.x - a.x) * t) + w / 2;
            const int cy = static_cast<int>(a.y + (b.y - a.y) * t) + h / 2;
            // Each step stamps a disc of radius 6, so neighbouring stamps overlap into a road 13
            // pixels wide with rounded bends. The bounds check keeps a disc near the border from
            // writing outside the pixel array.
            for (int dy = -6; dy <= 6; ++dy) {
                for (int dx = -6; dx <= 6; ++dx) {
                    const int x = cx + dx, y = cy + dy;
                    if (dx * dx + dy * dy <= 36 && x >= 0 && x < w && y >= 0 && y < h) {
                        pixels[static_cast<size_t>(y * w + x)] = {196, 170, 118, 255};
                    }
                }
            }
        }
    }
    auto texture = engine::Texture::Create(w, h, "AnimDemoGround");
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    // At half a pixel per unit the 640 x 360 texture covers 1280 x 720 units, the same space the
    // route is given in.
    return engine::Sprite::Create(texture, engine::Rect{0, 0, w, h}, {0.5f, 0.5f}, 0.5f);
}

// A soft round light, brightest at its centre.
std::shared_ptr<engine::Sprite> Glow()
{
    constexpr int side = 48;
    std::vector<engine::Color32> pixels(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's middle, so the light is symmetric about the centre of the
            // even-sided texture. The distance is scaled to reach 1 at the middle of an edge; the
            // corners lie beyond it and stay transparent.
            const float d = std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f) / (side / 2.0f);
            // The inner third is fully opaque and the rest fades evenly to 0: at d = 0.5 the alpha
            // is 0.75, stored as 191.
            const float a = d >= 1 ? 0 : std::min(1.0f, 1.5f * (1 - d));
            pixels[static_cast<size_t>(y * side + x)] = {255, 230, 140, static_cast<uint8_t>(a * 255)};
        }
    }
    auto texture = engine::Texture::Create(side, side, "Glow");
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect{0, 0, side, side}, {0.5f, 0.5f}, 1.0f);
}

// A town: a walled square with a glow that pulses on it.
void AddTown(engine::Vector3 at)
{
    constexpr int side = 40;
    std::vector<engine::Color32> pixels(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool wall = x < 4 || y < 4 || x >= side - 4 || y >= side - 4;
            // A diamond round (20, 20) that spans pixels 11 to 29, well clear of the 4-pixel wall.
            const bool roof = std::abs(x - side / 2) + std::abs(y - side / 2) < 10;
            pixels[static_cast<size_t>(y * side + x)] = wall   ? engine::Color32{120, 110, 100, 255}
                                                        : roof ? engine::Color32{150, 60, 40, 255}
                                                               : engine::Color32{210, 200, 170, 255};
        }
    }
    auto texture = engine::Texture::Create(side, side, "Town");
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    engine::GameObject* town = engine::GameObject::Create("Town");
    town->GetTransform()->SetLocalPosition(at);
    auto* renderer = town->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Create(texture, engine::Rect{0, 0, side, side}, {0.5f, 0.5f}, 1.0f));
    renderer->SetSortingOrder(1);

    // The pulse sets its own scale, so a holder makes it larger than the town.
    engine::GameObject* holder = engine::GameObject::Create("GlowHolder", town->GetTransform());
    holder->GetTransform()->SetLocalScale({2.4f, 2.4f, 1});
    engine::GameObject* glow = engine::GameObject::Create("Glow", holder->GetTransform());
    auto* light = glow->AddComponent<engine::SpriteRenderer>();
    light->SetSprite(Glow());
    // Drawn under the town (1) but over the ground (-10), so the light shows round the walls. With
    // the holder's scale, the 48 pixels are about 115 units wide before the pulse, against the
    // town's 40.
    light->SetSortingOrder(0);
    glow->AddComponent<FireBallAct>();
}

} // namespace

std::string TroopMovment::FacingOf(engine::Vector3 start, engine::Vector3 end)
{
    const engine::Vector3 d = end - start;
    // The absolute x folds left onto right, so the angle is the slope alone, from -90 to 90
    // degrees. The first stretch of the route, (170, -170), gives -45 and so RD; the fifth, (-400,
    // -40), gives about -6 and so LM.
    const float degrees = std::atan2(d.y, std::abs(d.x)) * 57.29578f;
    // No sideways movement counts as right: straight up is RU, and equal points give RM.
    const char side = d.x < 0 ? 'L' : 'R';
    const char slope = degrees > 30 ? 'U' : degrees < -30 ? 'D' : 'M';
    return std::string{side, slope};
}

void TroopMovment::SetDirection(engine::Vector3 start, engine::Vector3 end)
{
    const std::string facing = FacingOf(start, end);
    // Two stretches with the same facing keep the walk that is already playing. m_facing begins
    // empty, so the first call does start one.
    if (facing == m_facing) {
        return;
    }
    m_facing = facing;
    if (auto* animation = GetComponent<AnimationComponent>()) {
        animation->Play(kTroopFolder, WalkOf(facing), true);
    }
}

void DemoTroop::CreateEntityObject()
{
    engine::GameObject* go = engine::GameObject::Create("Troop");
    go->GetTransform()->SetLocalScale({kScale, kScale, 1});
    SetEntityObject(go);
}

void DemoTroop::AddRoleComponents()
{
    engine::GameObject* go = GetEntityObject();
    // The animation and the movement must sit on the same object, because TroopMovment looks for
    // the AnimationComponent beside it and plays nothing without one. The object itself has to be
    // set by CreateEntityObject before this runs.
    SetAnimationComponent(go->AddComponent<AnimationComponent>());
    SetMovmentComponent(go->AddComponent<TroopMovment>());
    SetSprite(go->AddComponent<engine::SpriteRenderer>());
    // Above the ground (-10), the glows (0) and the towns (1); the flag takes 11 to stay in front
    // of the troop.
    GetSprite()->SetSortingOrder(10);

    AnimationComponent* flag = UtilityAnimation::AddAnimationObject(go, kFlagFolder, "#3,flag0,flag1,flag2,flag3", true);
    flag->GetTransform()->SetLocalPosition({-10, 26, 0});
    if (auto* renderer = flag->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSortingOrder(11);
    }
}

void DemoTroopOwner::Update()
{
    if (troop != nullptr) {
        troop->Update();
    }
}

void BuildAnimDemo()
{
    // A failure is only logged, and the scene is built all the same.
    if (!LoadDemoScripts("anim-demo")) {
        engine::Log::Error("anim-demo: no global config, frame times are 0");
    }

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetTaggedMain(true);
    camera->SetOrthographic(true);
    // Half the height of the view: 720 units from top to bottom, so one unit is one pixel of the
    // 1280 x 720 view.
    camera->SetOrthographicSize(360);
    camera->SetNearClipPlane(-100);
    camera->SetFarClipPlane(1000);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.2f, 0.3f, 0.2f, 1));

    engine::GameObject* ground = engine::GameObject::Create("Ground");
    auto* groundRenderer = ground->AddComponent<engine::SpriteRenderer>();
    groundRenderer->SetSprite(Ground());
    groundRenderer->SetSortingOrder(-10);
    // The towns stand 50 units outside the route's leftmost and rightmost points, at (-470, -60)
    // and (480, 120), so the troop turns beside them and does not walk over them.
    AddTown(kRoute[0] + engine::Vector3{-50, 0, 0});
    AddTown(kRoute[3] + engine::Vector3{50, 0, 0});

    auto troop = std::make_shared<DemoTroop>();
    // Has to come before the movement is fetched, since the component is only added while the
    // entity is set up.
    troop->Initialize();
    MovmentComponent* movment = troop->GetMovmentComponent();
    // At the end of the round the next one starts from its path-over callback.
    movment->SetSpeed(120)->SetPathOverCallbackCS([movment] { movment->SetPathRoute(kRoute); });
    // The route ends on the point it starts from, so each restart begins where the troop already
    // stands.
    movment->SetPathRoute(kRoute);

    engine::GameObject* owner = engine::GameObject::Create("AnimDemo");
    // The component shares ownership, which keeps the troop alive after this function returns.
    owner->AddComponent<DemoTroopOwner>()->troop = troop;
}
