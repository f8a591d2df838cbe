/*
 * Builds two views of one world and lets the user play with the first. The orthographic camera
 * draws everything except kFieldLayer, and the perspective camera draws only that layer in a
 * rectangle on the right, so the layer alone decides where an object appears. BuildWorldDemo then
 * makes a particle trail and a DemoController, and hands the controller the orthographic camera,
 * the trail and the click sound. From then on DemoController::Update handles zoom, click and trail
 * on each update, while DemoSpinner turns its own object.
 */
#include "engine/demo/WorldDemo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/demo/DemoArt.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/AudioClip.h"

#include <algorithm>

namespace engine::demo {

namespace {

// The layer that only the perspective camera sees.
constexpr int kFieldLayer = 9;

constexpr Color32 kRed{200, 60, 50, 255};
constexpr Color32 kBlue{60, 90, 200, 255};
constexpr Color32 kGold{220, 180, 60, 255};

// The position is local to the parent, or to the world without one. The layer is not set here, so
// objects for the perspective view must get theirs from the caller. Returning the renderer lets
// callers go on to scale or extend the object.
SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Sprite> sprite, Vector3 position, int order,
                          Transform* parent = nullptr)
{
    auto* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingOrder(order);
    return r;
}

// Returns the camera because the controller needs it to zoom and to turn the pointer position into
// a world position.
Camera* BuildOrthographicView()
{
    auto* go = GameObject::Create("Main Camera");
    go->GetTransform()->SetPosition({0, 0, -100});
    auto* camera = go->AddComponent<Camera>();
    camera->SetTaggedMain(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(360); // one unit a pixel at 720 pixels high
    // The camera stands at z -100, so these planes cover z -200 to 900, and the sprites at z 0 lie
    // well inside.
    camera->SetNearClipPlane(-100);
    camera->SetFarClipPlane(1000);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.13f, 0.16f, 0.22f, 1));
    camera->SetCullingMask(~(1 << kFieldLayer));

    // The 64-unit tile scaled by 10 and 5 covers x -620 to 20 and y -280 to 40. Order -10 keeps it
    // behind the soldiers, whose orders start at 1.
    auto ground = AddSprite("Ground", GroundTile(64), {-300, -120, 0}, -10);
    ground->GetTransform()->SetLocalScale({10, 5, 1});

    // Three soldiers overlapping: the sorting order, not the creation order, decides who is in front.
    AddSprite("Soldier back", Soldier(kBlue), {-470, -150, 0}, 1)->GetTransform()->SetLocalScale({3, 3, 1});
    AddSprite("Soldier front", Soldier(kRed), {-420, -170, 0}, 3)->GetTransform()->SetLocalScale({3, 3, 1});
    AddSprite("Soldier middle", Soldier(kGold), {-370, -150, 0}, 2)->GetTransform()->SetLocalScale({3, 3, 1});

    // The same soldier under a parent with negative x scale faces left.
    auto* mirror = GameObject::Create("Mirror");
    mirror->GetTransform()->SetLocalPosition({-100, -160, 0});
    mirror->GetTransform()->SetLocalScale({-3, 3, 1});
    // The child has no scale of its own; size and mirroring both come from the parent.
    AddSprite("Soldier mirrored", Soldier(kRed), {0, 0, 0}, 2, mirror->GetTransform());
    AddSprite("Soldier facing right", Soldier(kRed), {-200, -160, 0}, 2)->GetTransform()->SetLocalScale({3, 3, 1});

    // The soldier's pivot is at its feet, so it swings round them and not round its middle.
    auto* spinner = AddSprite("Spinner", Soldier(kGold), {-300, 150, 0}, 2);
    spinner->GetTransform()->SetLocalScale({2, 2, 1});
    spinner->GetGameObject()->AddComponent<DemoSpinner>();

    auto* gem = AddSprite("Gem", GemFrame(0, 8), {-500, 150, 0}, 2);
    gem->GetTransform()->SetLocalScale({3, 3, 1});
    // The renderer starts with the same picture as the clip's first frame. The clip is added under
    // the name that Play asks for, so the two strings must match.
    auto clip = AnimationClip::Create("turn", 10);
    for (int i = 0; i < 8; ++i) {
        clip->AddFrame(GemFrame(i, 8));
    }
    auto* animation = gem->GetGameObject()->AddComponent<Animation>();
    animation->AddClip(clip, "turn");
    animation->Play("turn", WrapMode::Loop);

    auto* fountain = GameObject::Create("Fountain");
    fountain->GetTransform()->SetLocalPosition({-520, -300, 0});
    fountain->GetTransform()->SetLocalEulerAngles({-90, 0, 0}); // the cone's +z points up
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->SetSprite(Spark());
    ps->rateOverTime = 120;
    ps->angle = 15;
    ps->startSpeedMin = 300;
    ps->startSpeedMax = 380;
    // At 120 particles a second and 1.4 seconds each, about 168 are alive at once. Fired straight
    // up at 380 under gravity 400, one climbs about 180 units and is on its way down when it
    // fades.
    ps->startLifetimeMin = ps->startLifetimeMax = 1.4f;
    ps->startSizeMin = 14;
    ps->startSizeMax = 24;
    ps->endSizeFactor = 0.4f;
    ps->gravity = {0, -400, 0};
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->colorOverLifetime = {{0, Color(1, 1, 0.6f, 1)}, {0.6f, Color(1, 0.5f, 0.1f, 0.9f)}, {1, Color(1, 0, 0, 0)}};
    ps->SetSortingOrder(5);
    return camera;
}

// Objects of this view need kFieldLayer set one by one, as the code does for the parent, the
// ground and each man. One left out would vanish from this camera and show up in the orthographic
// view instead.
void BuildPerspectiveView()
{
    auto* go = GameObject::Create("Field Camera");
    go->GetTransform()->SetLocalPosition({0, 120, -360});
    // Pitched 20 degrees down from a height of 120, the line of sight meets the ground about 330
    // ahead, at z -30, just before the first row of soldiers.
    go->GetTransform()->SetLocalEulerAngles({20, 0, 0});
    auto* camera = go->AddComponent<Camera>();
    camera->SetFieldOfView(38);
    camera->SetNearClipPlane(10);
    camera->SetFarClipPlane(1000);
    camera->SetDepth(1);
    // Fractions of the window: at 1280 x 720 the view is about 576 x 605 pixels, starting about
    // 666 from the left.
    camera->SetRect(Rect{0.52f, 0.08f, 0.45f, 0.84f});
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.55f, 0.70f, 0.85f, 1));
    camera->SetCullingMask(1 << kFieldLayer);

    auto* field = GameObject::Create("Field");
    field->SetLayer(kFieldLayer);
    auto* ground = AddSprite("Field ground", GroundTile(64), {0, 0, 150}, -1, field->GetTransform());
    // Sprites stand upright, so the tile is turned to lie flat. At scale 14 it is 896 units a side
    // and reaches from z -298 to 598, well past the soldiers at z 0 to 240.
    ground->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    ground->GetTransform()->SetLocalScale({14, 14, 1});
    ground->GetGameObject()->SetLayer(kFieldLayer);
    for (int row = 0; row < 5; ++row) {
        for (int col = -3; col <= 3; ++col) {
            // Column 0 counts as right, so each row has three blue soldiers and four red ones.
            bool left = col < 0;
            auto* man =
                AddSprite("Man", Soldier(left ? kBlue : kRed),
                          {static_cast<float>(col) * 45, 0, static_cast<float>(row) * 60}, 0, field->GetTransform());
            // The left side faces right; the right side is mirrored to face it.
            man->GetTransform()->SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
            man->GetGameObject()->SetLayer(kFieldLayer);
        }
    }
}

} // namespace

// The cameras come first because the controller needs the one that BuildOrthographicView returns.
// The trail and the controller keep the default layer, so the trail shows in the orthographic
// view.
void BuildWorldDemo()
{
    Application::Get().SetTargetFrameRate(60);
    Camera* camera = BuildOrthographicView();
    BuildPerspectiveView();

    // Built inactive, so that it does not start playing before it is told not to.
    auto* trail = GameObject::Create("Trail");
    trail->SetActive(false);
    auto* ps = trail->AddComponent<ParticleSystem>();
    ps->SetSprite(Spark());
    ps->playOnAwake = false;
    ps->shape = ParticleShape::Sphere;
    ps->rateOverTime = 90;
    ps->startSpeedMin = 10;
    ps->startSpeedMax = 40;
    ps->startLifetimeMin = 0.3f;
    ps->startLifetimeMax = 0.6f;
    ps->startSizeMin = ps->startSizeMax = 14;
    ps->endSizeFactor = 0.2f;
    // Particles stay where they were emitted while the emitter follows the pointer; that is what
    // draws a trail.
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->colorOverLifetime = {{0, Color(0.6f, 0.9f, 1, 1)}, {1, Color(0.2f, 0.4f, 1, 0)}};
    ps->SetSortingOrder(10);
    trail->SetActive(true);

    // The fields are filled in after the component exists, and DemoController::Update checks them
    // for null before use.
    auto* controller = GameObject::Create("Demo")->AddComponent<DemoController>();
    controller->camera = camera;
    controller->trail = ps;
    controller->click = controller->GetGameObject()->AddComponent<AudioSource>();
    // Switched off before the clip is set, so the click waits for a mouse press.
    controller->click->SetPlayOnAwake(false);
    controller->click->SetClip(AudioClip::FromWAV(ClickWav(), "demo/click"));
}

void DemoSpinner::Update()
{
    Vector3 e = GetTransform()->GetLocalEulerAngles();
    // Scaling by the frame time keeps the speed the same at any frame rate.
    e.z += degreesPerSecond * Time::deltaTime();
    GetTransform()->SetLocalEulerAngles(e);
}

// Escape is handled before the null test, so quitting works without a camera or a trail. The zoom
// comes before the pointer is converted, so the trail's position already uses the new view size.
void DemoController::Update()
{
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Application::Get().Quit();
    }
    if (camera == nullptr || trail == nullptr) {
        return;
    }
    if (float wheel = Input::mouseScrollDelta().y; wheel != 0) {
        // One wheel step up takes the size from 360 to 324. The limits are a quarter and four
        // times the starting size, and they also catch a scroll of 10 or more, where the factor
        // would reach zero or below.
        camera->SetOrthographicSize(std::clamp(camera->GetOrthographicSize() * (1 - 0.1f * wheel), 90.0f, 1440.0f));
    }
    if (Input::GetMouseButtonDown(0) && click != nullptr) {
        click->Play();
    }
    Vector3 p = camera->ScreenToWorldPoint(Input::mousePosition());
    // Only x and y are taken from the pointer; z is put back to 0, the plane of the sprites.
    // Moving before Play starts a new trail under the pointer.
    trail->GetTransform()->SetPosition({p.x, p.y, 0});
    // Testing IsPlaying means Play and Stop are called when the button state and the trail
    // disagree, not on each update while the button is held.
    if (Input::GetMouseButton(0) && !trail->IsPlaying()) {
        trail->Simulate(0);
        trail->Play();
    } else if (!Input::GetMouseButton(0) && trail->IsPlaying()) {
        trail->Stop();
    }
}

} // namespace engine::demo
