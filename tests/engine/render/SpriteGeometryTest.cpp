/*
 * Draws small scenes and samples single pixels to check where sprites land, which way round they
 * appear and which texture they show. A test sets up transforms, sprites or materials, calls Draw
 * and compares points inside and outside the expected outline. Several tests then change one thing
 * and draw again, so the second result depends on state left by the first. The perspective tests
 * replace the fixture's orthographic camera and surface size with their own.
 */
#include "RenderFixture.h"

#include "engine/render/Material.h"

using namespace engine;

namespace {

// 40 x 40 pixels, one unit per pixel, world (0, 0) at pixel (20, 20).
class SpriteGeometryTest : public RenderTest
{
protected:
    SpriteGeometryTest()
    {
        UseScreen(40, 40);
        camera = OrthoCamera(20);
    }

    // 20 x 10 pixels: the left half red, the right half blue; pivot in the centre.
    static std::shared_ptr<Sprite> HalfAndHalf()
    {
        auto t = Texture::Create(20, 10, "halves");
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                t->SetPixel32(x, y, x < 10 ? kRed : kBlue);
            }
        }
        t->Apply();
        return Sprite::Create(t, Rect{0, 0, 20, 10}, {0.5f, 0.5f}, 1.0f);
    }

    // The perspective tests destroy this camera's object, and the pointer must not be used after
    // that.
    Camera* camera = nullptr;
};

TEST_F(SpriteGeometryTest, ASpriteShowsItsTextureTheRightWayUp)
{
    auto t = Texture::Create(2, 2, "quadrants");
    t->SetPixel32(0, 0, kRed);    // lower left
    t->SetPixel32(1, 0, kGreen);  // lower right
    t->SetPixel32(0, 1, kBlue);   // upper left
    t->SetPixel32(1, 1, kYellow); // upper right
    t->Apply();
    // At 0.1 pixels per unit each texel is 10 units wide, so the sprite covers pixels 10 to 30
    // both ways and the samples at 15 and 25 hit the middle of each quadrant.
    AddSprite("q", Sprite::Create(t, Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 0.1f), {0, 0, 0});
    Draw();
    EXPECT_EQ(Pixel(15, 15), kRed);
    EXPECT_EQ(Pixel(25, 15), kGreen);
    EXPECT_EQ(Pixel(15, 25), kBlue);
    EXPECT_EQ(Pixel(25, 25), kYellow);
}

TEST_F(SpriteGeometryTest, AParentWithNegativeScaleMirrorsItsChildSprite)
{
    auto* parent = GameObject::Create("mirror");
    // One negative axis also reverses the winding of the quad, so a renderer that dropped back
    // faces would lose the sprite.
    parent->GetTransform()->SetLocalScale({-1, 1, 1});
    AddSprite("child", HalfAndHalf(), {5, 0, 0}, 0, parent->GetTransform());
    Draw();
    // The child sits at world x = -5 and covers -15..5; its red half is now on the right.
    EXPECT_EQ(Pixel(7, 20), kBlue);   // world x -12.5
    EXPECT_EQ(Pixel(22, 20), kRed);   // world x 2.5
    EXPECT_EQ(Pixel(27, 20), kBlack); // world x 7.5: nothing
}

TEST_F(SpriteGeometryTest, MirroringByBothAxesTurnsTheSpriteUpsideDown)
{
    auto t = Texture::Create(1, 2, "top and bottom");
    t->SetPixel32(0, 0, kRed);
    t->SetPixel32(0, 1, kBlue);
    t->Apply();
    auto* parent = GameObject::Create("flip");
    // Negating both axes equals a half turn, so unlike a single mirror it keeps the winding.
    parent->GetTransform()->SetLocalScale({-0.4f, -0.4f, 1}); // the mirrored soldiers' scale
    AddSprite("child", Sprite::Create(t, Rect{0, 0, 1, 2}, {0.5f, 0.5f}, 0.1f), {0, 0, 0}, 0, parent->GetTransform());
    Draw();
    // 10 x 20 units scaled by 0.4: 4 x 8 pixels, blue now below.
    EXPECT_EQ(Pixel(20, 17), kBlue);
    EXPECT_EQ(Pixel(20, 22), kRed);
    EXPECT_EQ(Pixel(23, 20), kBlack);
}

TEST_F(SpriteGeometryTest, FlipXMirrorsAboutThePivot)
{
    auto* r = AddSprite("flipped", HalfAndHalf(), {0, 0, 0});
    // The sprite covers pixels 10 to 30 with its pivot at 20, so the outline stays put and the
    // halves swap sides.
    r->SetFlipX(true);
    Draw();
    EXPECT_EQ(Pixel(12, 20), kBlue);
    EXPECT_EQ(Pixel(27, 20), kRed);
}

TEST_F(SpriteGeometryTest, UnevenParentScaleStretchesAndRotationTurns)
{
    auto* parent = GameObject::Create("stretch");
    // The 4 x 4 sprite now covers x 18 to 22 and y 14 to 26.
    parent->GetTransform()->SetLocalScale({1, 3, 1});
    AddSprite("child", FlatSprite(4, 4, kGreen), {0, 0, 0}, 0, parent->GetTransform());
    Draw();
    EXPECT_EQ(Pixel(20, 25), kGreen); // 12 pixels tall
    EXPECT_EQ(Pixel(24, 20), kBlack); // still 4 wide

    // Rotation applies after scale, so the stretched shape turns as a whole and covers x 14 to 26
    // and y 18 to 22. In the other order it would stay tall.
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    Draw();
    EXPECT_EQ(Pixel(25, 20), kGreen); // now 12 wide
    EXPECT_EQ(Pixel(20, 24), kBlack);
}

TEST_F(SpriteGeometryTest, BoundsFollowTheTransformedSprite)
{
    auto* parent = GameObject::Create("p");
    parent->GetTransform()->SetLocalScale({-2, 1, 1});
    parent->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* r = AddSprite("child", HalfAndHalf(), {1, 0, 0}, 0, parent->GetTransform());
    // The child's local x of 1 becomes 1 + (-2 * 1) = -1 in the world. The width is 20 * 2 = 40,
    // positive in spite of the negative scale.
    Bounds b = r->GetBounds();
    EXPECT_NEAR(b.center.x, -1, 1e-5f);
    EXPECT_NEAR(b.center.y, 2, 1e-5f);
    EXPECT_NEAR(b.size.x, 40, 1e-4f);
    EXPECT_NEAR(b.size.y, 10, 1e-4f);
    // Without a sprite the bounds have no width, and asking for them is still allowed.
    r->SetSprite(nullptr);
    EXPECT_EQ(r->GetBounds().size.x, 0);
}

TEST_F(SpriteGeometryTest, ChangingASharedMaterialsMainTextureShowsOnEveryRendererUsingIt)
{
    // No texture is set on the material yet, so the first draw shows each sprite's own. The
    // renderer c never gets this material and serves as the control.
    auto shared = Material::Create("Plan");
    auto* a = AddSprite("a", FlatSprite(10, 10, kRed), {-10, 0, 0});
    auto* b = AddSprite("b", FlatSprite(10, 10, kBlue), {10, 0, 0});
    auto* c = AddSprite("c", FlatSprite(10, 10, kRed), {0, 10, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    Draw();
    EXPECT_EQ(Pixel(10, 20), kRed);
    EXPECT_EQ(Pixel(30, 20), kBlue);

    // Once set, the material's texture takes the place of the sprite's own, for a and b alike.
    shared->SetMainTexture(FlatTexture(4, 4, kGreen));
    Draw();
    EXPECT_EQ(Pixel(10, 20), kGreen);
    EXPECT_EQ(Pixel(30, 20), kGreen);
    EXPECT_EQ(Pixel(20, 30), kRed); // c keeps the default material

    // A renderer that asks for its own material stops sharing.
    b->GetMaterial()->SetMainTexture(FlatTexture(4, 4, kYellow));
    Draw();
    EXPECT_EQ(Pixel(10, 20), kGreen);
    EXPECT_EQ(Pixel(30, 20), kYellow);
    // GetMaterial gave b a copy of its own, and GetSharedMaterial now returns that copy, so later
    // changes to the shared material no longer reach b.
    EXPECT_EQ(b->GetSharedMaterial()->GetName(), "Plan (Instance)");
    EXPECT_EQ(a->GetSharedMaterial(), shared);
    EXPECT_EQ(c->GetSharedMaterial(), RenderSystem::Get().GetDefaultMaterial());
}

TEST_F(SpriteGeometryTest, PixelChangesShowAfterApply)
{
    auto sprite = FlatSprite(10, 10, kRed);
    AddSprite("s", sprite, {0, 0, 0});
    Draw();
    EXPECT_EQ(Pixel(20, 20), kRed);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // The renderer draws this same texture, so the edits need no new sprite.
            sprite->GetTexture()->SetPixel32(x, y, kGreen);
        }
    }
    sprite->GetTexture()->Apply();
    Draw();
    EXPECT_EQ(Pixel(20, 20), kGreen);
}

TEST_F(SpriteGeometryTest, ADestroyedTextureOrABadPictureDrawsNothingAndTheRendererCarriesOn)
{
    auto sprite = FlatSprite(10, 10, kRed);
    auto* r = AddSprite("s", sprite, {0, 0, 0});
    // The sprite still holds a shared pointer to the texture, so drawing meets a texture that is
    // present but destroyed and has to skip it.
    Object::DestroyImmediate(sprite->GetTexture().get());
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlack);

    // Begins like a PNG and then breaks off, so decoding has to fail.
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    auto bad = Texture::FromPNG(junk, "Shape/broken.png");
    EXPECT_EQ(bad, nullptr);
    auto errors = log.Texts(LogType::Error);
    // Exactly one error also shows that drawing with the destroyed texture logged none. The
    // assertion guards the index below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Shape/broken.png"), std::string::npos);
    r->SetSprite(nullptr);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlack);
    r->SetSprite(FlatSprite(10, 10, kBlue));
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlue);
}

TEST_F(SpriteGeometryTest, APerspectiveCameraShowsFartherSpritesSmaller)
{
    UseScreen(100, 100);
    // Leaves the new camera as the only one drawing.
    Object::DestroyImmediate(camera->GetGameObject());
    auto* go = GameObject::Create("eye");
    auto* eye = go->AddComponent<Camera>();
    // With 90 degrees the view reaches as far up as it is deep, so a point lands at pixel 50 + 50
    // * offset / distance. The near sprite's centre is at 50 + 50 * 5 / 10 = 75, the far one's at
    // 50 - 50 * 10 / 20 = 25.
    eye->SetFieldOfView(90);
    eye->SetClearFlags(CameraClearFlags::SolidColor);
    eye->SetBackgroundColor(Color::black());
    // 10 units wide: at distance 10 it spans pixels 25..75, at 20 only 37.5..62.5.
    AddSprite("near", FlatSprite(10, 4, kRed), {0, 5, 10});
    AddSprite("far", FlatSprite(10, 4, kGreen), {0, -10, 20});
    Draw();
    EXPECT_EQ(Pixel(27, 75), kRed);
    EXPECT_EQ(Pixel(23, 75), kBlack);
    // The near sprite is 4 units tall and ends at pixel 85.
    EXPECT_EQ(Pixel(27, 87), kBlack);
    EXPECT_EQ(Pixel(36, 25), kBlack);
    EXPECT_EQ(Pixel(40, 25), kGreen);
    EXPECT_EQ(Pixel(60, 25), kGreen);
    EXPECT_EQ(Pixel(64, 25), kBlack);
}

TEST_F(SpriteGeometryTest, ASpriteCrossingTheNearPlaneIsCutNotLost)
{
    UseScreen(100, 100);
    Object::DestroyImmediate(camera->GetGameObject());
    auto* go = GameObject::Create("eye");
    auto* eye = go->AddComponent<Camera>();
    eye->SetFieldOfView(90);
    eye->SetNearClipPlane(1);
    eye->SetClearFlags(CameraClearFlags::SolidColor);
    eye->SetBackgroundColor(Color::black());
    // A floor running from behind the eye to far ahead of it.
    auto* floor = AddSprite("floor", FlatSprite(10, 100, kGreen), {0, -2, 40});
    // Laid flat, the 100-unit sprite runs from z = -10 to z = 90 at 2 units below the eye, so it
    // crosses the near plane at 1.
    floor->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    Draw();
    EXPECT_EQ(Pixel(50, 2), kGreen);  // near the eye, low on the screen
    EXPECT_EQ(Pixel(50, 47), kGreen); // toward the horizon
    // Projected without the cut, the edge at z = -10 would flip over the horizon to 50 + 50 * (-2)
    // / (-10) = 60, which is this row.
    EXPECT_EQ(Pixel(50, 60), kBlack); // above the horizon
}

} // namespace
