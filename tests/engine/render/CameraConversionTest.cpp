/*
 * Checks how a camera converts between world, screen and viewport points and how it casts rays
 * through pixels. One table of matching world and screen points drives the conversions both ways,
 * with a fresh camera built for each row and destroyed after it. Further tests cover where rays
 * start and point, which camera counts as the main one, and a screen without any size.
 */
#include "RenderFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The world and screen fields describe the same point, so a row can be read in either direction.
struct ConversionCase
{
    std::string name;
    bool orthographic;
    // Half the view height in world units for an orthographic camera, or the vertical field of
    // view in degrees for a perspective one.
    float sizeOrFov;
    Vector3 position;
    Vector3 euler;
    int screenW;
    int screenH;
    Rect rect;
    Vector3 world;
    Vector3 screen; // x, y in pixels from the lower left, z the distance along the view
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraConversionTest : public RenderTest
{
protected:
    // Also resizes the screen, which the pixel results depend on. The caller destroys the camera's
    // object before the next row.
    Camera* Make(const ConversionCase& c)
    {
        UseScreen(c.screenW, c.screenH);
        auto* go = GameObject::Create(c.name);
        go->GetTransform()->SetPosition(c.position);
        go->GetTransform()->SetLocalEulerAngles(c.euler);
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(c.orthographic);
        if (c.orthographic) {
            camera->SetOrthographicSize(c.sizeOrFov);
        } else {
            camera->SetFieldOfView(c.sizeOrFov);
        }
        camera->SetRect(c.rect);
        return camera;
    }
};

const Rect kFull{0, 0, 1, 1};

// An orthographic size of 5 on 100 pixels gives 10 pixels a unit, so (-5, -2.5) lands at (100 -
// 50, 50 - 25) and z 3 is 13 from a camera at -10. With a 90 degree view the half height equals
// the depth: at depth 20, x 5 is a quarter of the way from the centre to the edge, 50 + 12.5 =
// 62.5.
const std::vector<ConversionCase> kCases = {
    {"ortho centre", true, 5, {0, 0, -10}, {}, 200, 100, kFull, {0, 0, 0}, {100, 50, 10}},
    {"ortho top-right corner", true, 5, {0, 0, -10}, {}, 200, 100, kFull, {10, 5, 0}, {200, 100, 10}},
    {"ortho quarter point", true, 5, {0, 0, -10}, {}, 200, 100, kFull, {-5, -2.5f, 3}, {50, 25, 13}},
    {"ortho moved camera", true, 5, {3, 4, -10}, {}, 200, 100, kFull, {3, 4, 0}, {100, 50, 10}},
    {"ortho rolled 90 degrees", true, 5, {0, 0, -10}, {0, 0, 90}, 200, 100, kFull, {0, 5, 0}, {150, 50, 10}},
    {"ortho right half of the screen",
     true,
     5,
     {0, 0, -10},
     {},
     200,
     100,
     Rect{0.5f, 0, 0.5f, 1},
     {5, 5, 0},
     {200, 100, 10}},
    {"perspective centre", false, 90, {0, 0, 0}, {}, 100, 100, kFull, {0, 0, 10}, {50, 50, 10}},
    {"perspective right edge", false, 90, {0, 0, 0}, {}, 100, 100, kFull, {10, 0, 10}, {100, 50, 10}},
    {"perspective farther is nearer the centre",
     false,
     90,
     {0, 0, 0},
     {},
     100,
     100,
     kFull,
     {5, -5, 20},
     {62.5f, 37.5f, 20}},
    {"perspective wide screen", false, 90, {0, 0, 0}, {}, 200, 100, kFull, {10, 0, 10}, {150, 50, 10}},
    {"perspective turned to +x", false, 90, {0, 0, 0}, {0, 90, 0}, 100, 100, kFull, {10, 0, -10}, {100, 50, 10}},
    {"perspective pitched down 20 degrees",
     false,
     38,
     {0, 0, -30},
     {20, 0, 0},
     1280,
     720,
     kFull,
     {0, -17.10101f, 16.98463f},
     {640, 360, 50}},
};

TEST_F(CameraConversionTest, WorldToScreenMatchesTheTable)
{
    for (const auto& c : kCases) {
        Camera* camera = Make(c);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f, c.name + ": world to screen");
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraConversionTest, ScreenToWorldInvertsTheTable)
{
    for (const auto& c : kCases) {
        Camera* camera = Make(c);
        // The z of the screen point supplies the depth; a pixel alone would match a whole line of
        // world points.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f, c.name + ": screen to world");
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraConversionTest, ScreenToViewportDividesByTheCameraRectangle)
{
    for (const auto& c : kCases) {
        Camera* camera = Make(c);
        Rect px = camera->GetPixelRect();
        // Viewport coordinates run from 0 to 1 within the camera's own rectangle. For the camera
        // on the right half, which starts at pixel 100 and is 100 wide, screen x 200 becomes 1.
        Vector3 expected{(c.screen.x - px.x) / px.width, (c.screen.y - px.y) / px.height, c.screen.z};
        ExpectNear(camera->ScreenToViewportPoint(c.screen), expected, 1e-5f, c.name + ": screen to viewport");
        ExpectNear(camera->ViewportToScreenPoint(expected), c.screen, 1e-3f, c.name + ": viewport to screen");
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraConversionTest, PointsAlongAScreenRayProjectBackToItsPixel)
{
    // The same pixels are used for every row, so on the small screens some lie outside the view.
    // The round trip has to hold there too.
    const std::vector<Vector3> pixels = {{0, 0, 0}, {640, 360, 0}, {1279, 5, 0}, {100, 700, 0}};
    for (const auto& c : kCases) {
        Camera* camera = Make(c);
        for (Vector3 p : pixels) {
            Ray ray = camera->ScreenPointToRay(p);
            // A unit direction makes the steps along the ray world units.
            EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f) << c.name;
            for (float along : {0.0f, 5.0f, 40.0f}) {
                Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(along));
                EXPECT_NEAR(back.x, p.x, 2e-2f) << c.name << " at " << along;
                EXPECT_NEAR(back.y, p.y, 2e-2f) << c.name << " at " << along;
            }
        }
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraConversionTest, OrthographicRaysRunAlongTheViewAndPerspectiveRaysSpreadFromTheEye)
{
    UseScreen(1280, 720);
    // A size of 360 on 720 pixels is one unit a pixel, so the lower-left pixel lies at (-640,
    // -360). The ray starts on the near plane, not at the camera.
    Camera* ortho = OrthoCamera(360);
    Ray a = ortho->ScreenPointToRay({0, 0, 0});
    ExpectNear(a.direction, {0, 0, 1}, 1e-6f, "orthographic direction");
    ExpectNear(a.origin, {-640, -360, -10 + ortho->GetNearClipPlane()}, 1e-3f, "orthographic origin");

    // The battle camera's ray through the lower-left pixel points down and to the left.
    auto* go = GameObject::Create("battle");
    go->GetTransform()->SetLocalPosition({0, 0, -30});
    go->GetTransform()->SetLocalEulerAngles({20, 0, 0});
    auto* camera = go->AddComponent<Camera>();
    camera->SetFieldOfView(38);
    camera->SetNearClipPlane(10);
    camera->SetFarClipPlane(1000);
    Ray r = camera->ScreenPointToRay({0, 0, 0});
    EXPECT_LT(r.direction.x, 0);
    EXPECT_LT(r.direction.y, 0);
    EXPECT_GT(r.direction.z, 0);
    // Multiplying by the cosine between the ray and the view turns the slanted distance into
    // depth, which must equal the near plane's 10. The distance itself is longer for a corner
    // pixel.
    EXPECT_NEAR(Vector3::Distance(r.origin, camera->GetPosition()) * Vector3::Dot(r.direction, camera->GetForward()),
                10.0f, 1e-3f);
}

TEST_F(CameraConversionTest, MainIsTheFirstTaggedCameraElseTheFirstEnabledCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = OrthoCamera(5, "first");
    Camera* second = OrthoCamera(5, "second");
    EXPECT_EQ(Camera::main(), first);
    // The tag outranks creation order, but only while its camera is enabled: disabling the second
    // camera brings the first one back.
    second->SetTaggedMain(true);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    // The first camera's object is still inactive, so the list holds the second alone.
    second->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{second});
}

TEST_F(CameraConversionTest, AZeroSizedScreenGivesFiniteConversions)
{
    // Width and height of zero would make plain divisions by the screen size or aspect blow up;
    // the aspect is expected to fall back to 1.
    UseScreen(0, 0);
    Camera* camera = OrthoCamera(5);
    Vector3 s = camera->WorldToScreenPoint({1, 2, 3});
    Vector3 w = camera->ScreenToWorldPoint({1, 2, 3});
    for (float v : {s.x, s.y, s.z, w.x, w.y, w.z}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_EQ(camera->GetAspect(), 1.0f);
    // Nothing is compared here; drawing to an empty screen only has to finish.
    Draw();
}

} // namespace
