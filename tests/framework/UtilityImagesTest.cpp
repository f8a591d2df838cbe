/*
 * Checks how Utility turns picture paths into sprites, puts them on objects, reads sprite depth
 * and size, and resamples textures. A path starting with "~/" is read from the save folder, while
 * the other paths given to GetSprite resolve below "Shape/". The tests therefore write small PNGs
 * to the matching place first, then call Utility and inspect the returned sprite, the changed
 * object or the fixture's error log. Picture sizes differ in width and height where a mix-up
 * should show. The scaling tests work on textures in memory and compare single pixels.
 */
#include "framework/ContentFixture.h"
#include "framework/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/GameDefine.h"

#include <filesystem>
#include <string>

using namespace engine;

namespace {

// Extends the content fixture, whose WritePicture serves the "Shape/" paths, with a writer for the
// pictures that "~/" paths name.
class UtilityImagesTest : public ContentTest
{
protected:
    // A PNG of the save folder, named without its ".png".
    void WriteSaved(const std::string& name, int w, int h)
    {
        // The suffix is appended as text, so WriteSaved("face", 7, 9) creates face.png, which the
        // tests then request as "~/face".
        WriteBytes(std::filesystem::path(GameDefine::SaveDir()) / (name + ".png"), Png(w, h));
    }
};

// One row of the path table: a path as the game writes it and the resource path it must become.
struct ShapeCase
{
    const char* path;
    const char* resource;
};

// Derives straight from the googletest parameter class, without the content fixture, because
// mapping a path needs no files.
class ShapePathTest : public testing::TestWithParam<ShapeCase>
{
};

// Backslashes become slashes, one leading separator of either kind is dropped, letter case is
// kept, and "Shape/" goes in front.
TEST_P(ShapePathTest, GamePathsLieBelowShapeWithForwardSlashes)
{
    EXPECT_EQ(Utility::ShapePath(GetParam().path), GetParam().resource);
}

// googletest numbers the rows from 0 in the test names, so a failure ending in /3 is the path with
// the leading backslash.
INSTANTIATE_TEST_SUITE_P(Paths, ShapePathTest,
                         testing::Values(ShapeCase{"Army\\Flag\\01", "Shape/Army/Flag/01"},
                                         ShapeCase{"/Army/01", "Shape/Army/01"},
                                         ShapeCase{"MENU/TITLEBG2", "Shape/MENU/TITLEBG2"},
                                         ShapeCase{"\\Face\\01", "Shape/Face/01"}));

TEST_F(UtilityImagesTest, GetSpriteLoadsGamePathsBelowShape)
{
    WritePicture("Shape/Army/Flag/01", 6, 3);
    WritePicture("Shape/Army/01", 2, 5);
    // Both spellings go through the mapping above: this one finds Shape/Army/Flag/01, and
    // "/Army/01" below finds Shape/Army/01. The pictures have different sizes, so loading the
    // wrong one fails the checks.
    auto flag = Utility::GetSprite("Army\\Flag\\01");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->GetTexture()->GetWidth(), 6);
    auto army = Utility::GetSprite("/Army/01");
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->GetTexture()->GetHeight(), 5);
    // No picture was written under this name, and the result is null rather than an empty sprite.
    EXPECT_EQ(Utility::GetSprite("Army/None"), nullptr);
}

TEST_F(UtilityImagesTest, AMissingSavedPictureIsNullAfterTheErrorLine)
{
    EXPECT_EQ(Utility::GetSprite("~/Face/none"), nullptr);
    // Stops the test when nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(log.Texts(LogType::Error).empty());
    EXPECT_EQ(log.Texts(LogType::Error).front(), "GetSprite Error:~/Face/none");
}

TEST_F(UtilityImagesTest, ASavedPictureBecomesASpriteOfItsSizeReadAnewEachTime)
{
    WriteSaved("face", 7, 9);
    // Sides of 7 and 9 make swapped dimensions visible.
    auto sprite = Utility::GetSprite("~/face");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), 7);
    EXPECT_EQ(sprite->GetTexture()->GetHeight(), 9);
    EXPECT_EQ(sprite->GetRect().width, 7);
    EXPECT_EQ(sprite->GetPivot(), (Vector2{0.5f, 0.5f}));
    // One pixel per unit makes a saved picture as large in world units as in pixels; the sprite
    // size test further down relies on it.
    EXPECT_EQ(sprite->GetPixelsPerUnit(), 1);
    // The pointers differ, so the second call does not hand back the sprite of the first.
    EXPECT_NE(Utility::GetSprite("~/face"), sprite);
    // Two loads that succeed still leave two error entries, one per call. An entry in the error
    // log is therefore no sign that a saved picture failed to load.
    EXPECT_EQ(log.Texts(LogType::Error).size(), 2U);
}

TEST_F(UtilityImagesTest, ASavedPicturePathCannotLeaveTheSaveFolder)
{
    // A picture beside the save folder, which "~/../x" would name.
    WriteBytes(std::filesystem::path(GameDefine::SaveDir()) / ".." / "x.png", Png(2, 2));
    // The file exists, so null here means the path was refused, not that nothing was found. The
    // next two paths hide the same step up: "Face/../.." cancels Face and then climbs one level,
    // and the last one does so with backslashes.
    EXPECT_EQ(Utility::GetSprite("~/../x"), nullptr);
    EXPECT_EQ(Utility::GetSprite("~/Face/../../x"), nullptr);
    EXPECT_EQ(Utility::GetSprite("~/Face\\..\\..\\x"), nullptr);
    const auto errors = log.Texts(LogType::Error);
    // Three refused paths leave two entries each: first the line with the path, then the reason.
    // The assertion also guards the indexing below.
    ASSERT_EQ(errors.size(), 6U);
    EXPECT_EQ(errors[0], "GetSprite Error:~/../x");
    EXPECT_NE(errors[1].find("leaves the save folder"), std::string::npos);
}

TEST_F(UtilityImagesTest, SetImageAndSetSpriteAddTheirComponentAndActivate)
{
    WritePicture("Shape/Face/01", 4, 4);
    GameObject* face = GameObject::Create("Face");
    // Starts inactive, because an object that was active already could not show that SetImage
    // activates it.
    face->SetActive(false);
    Utility::SetImage(face, "Face/01");
    ASSERT_NE(face->GetComponent<Image>(), nullptr);
    EXPECT_NE(face->GetComponent<Image>()->GetSprite(), nullptr);
    EXPECT_TRUE(face->IsActiveSelf());

    GameObject* flag = GameObject::Create("Flag");
    flag->SetActive(false);
    // The same path as for SetImage, but the sprite lands in a SpriteRenderer instead of an Image.
    Utility::SetSprite(flag, "Face/01");
    ASSERT_NE(flag->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_NE(flag->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_TRUE(flag->IsActiveSelf());

    // An empty path changes nothing; a null object is ignored.
    GameObject* idle = GameObject::Create("Idle");
    // Inactive and without components, so both an added component and an activation would be
    // noticed.
    idle->SetActive(false);
    Utility::SetImage(idle, "");
    Utility::SetSprite(idle, "");
    EXPECT_EQ(idle->GetComponent<Image>(), nullptr);
    EXPECT_EQ(idle->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_FALSE(idle->IsActiveSelf());
    // Nothing is checked after these two calls; the test passes when they return.
    Utility::SetImage(nullptr, "Face/01");
    Utility::SetSprite(nullptr, "Face/01");
}

TEST_F(UtilityImagesTest, SetPlanTextureChangesEveryObjectSharingTheMaterial)
{
    WritePicture("Shape/Map/Plain", 8, 8);
    auto material = Material::Create("Plan");
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    for (GameObject* go : {first, second}) {
        // Both renderers hold the same material object, not copies of it.
        go->AddComponent<SpriteRenderer>()->SetSharedMaterial(material);
    }
    // Only the second object is passed in, and it must come out active; the first one is reached
    // through the material alone.
    second->SetActive(false);
    Utility::SetPlanTexture(second, "Map\\Plain");
    ASSERT_NE(material->GetMainTexture(), nullptr);
    EXPECT_EQ(material->GetMainTexture()->GetWidth(), 8);
    // The first object was never passed to SetPlanTexture, yet its renderer shows the same
    // texture.
    EXPECT_EQ(first->GetComponent<SpriteRenderer>()->GetSharedMaterial()->GetMainTexture(), material->GetMainTexture());
    EXPECT_TRUE(second->IsActiveSelf());

    // Without a renderer, an object or a path: nothing.
    GameObject* bare = GameObject::Create("Bare");
    // The path is valid here, so the missing renderer alone must keep the object inactive.
    bare->SetActive(false);
    Utility::SetPlanTexture(bare, "Map/Plain");
    EXPECT_FALSE(bare->IsActiveSelf());
    Utility::SetPlanTexture(nullptr, "Map/Plain");
    Utility::SetPlanTexture(first, "");
}

TEST_F(UtilityImagesTest, SetPlanTextureLeavesRenderersOnTheDefaultMaterialAlone)
{
    WritePicture("Shape/Map/Plain", 8, 8);
    // Neither renderer is given a material, so this covers the case where the texture must not go
    // into a material that others share.
    auto* plain = GameObject::Create("Plain")->AddComponent<SpriteRenderer>();
    auto* other = GameObject::Create("Other")->AddComponent<SpriteRenderer>();
    Utility::SetPlanTexture(plain->GetGameObject(), "Map/Plain");
    ASSERT_NE(plain->GetSharedMaterial()->GetMainTexture(), nullptr);
    EXPECT_EQ(plain->GetSharedMaterial()->GetMainTexture()->GetWidth(), 8);
    // If the texture were written into the default material, this renderer would show it too. The
    // plain renderer must therefore end up with a material other than the default one.
    EXPECT_EQ(other->GetSharedMaterial()->GetMainTexture(), nullptr);
    EXPECT_EQ(RenderSystem::Get().GetDefaultMaterial()->GetMainTexture(), nullptr);
}

TEST_F(UtilityImagesTest, CreateSpriteMakesARootObjectShowingTheSprite)
{
    WritePicture("Shape/Army/02", 3, 3);
    // The path carries its "Shape/" prefix here, unlike the paths given to SetImage and SetSprite.
    GameObject* go = Utility::CreateSprite("Banner", "Shape/Army/02");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetName(), "Banner");
    EXPECT_EQ(go->GetTransform()->GetParent(), nullptr);
    ASSERT_NE(go->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_NE(go->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
}

TEST_F(UtilityImagesTest, SortingDepthReadsThePositionAndWritesTheRenderer)
{
    GameObject* go = GameObject::Create("Man");
    go->GetTransform()->SetLocalPosition({0, 0, -12.7f});
    // The order is the negated z cut toward zero: -12.7 gives 12, and 3.9 below gives -3, where
    // rounding down would give -4.
    EXPECT_EQ(Utility::GetSpriteSortingOrder(go), 12);
    go->GetTransform()->SetLocalPosition({0, 0, 3.9f});
    EXPECT_EQ(Utility::GetSpriteSortingOrder(go), -3);
    EXPECT_EQ(Utility::GetSpriteSortingOrder(nullptr), 0);

    // There is no renderer yet, so this call has nothing to write to and must simply return. The
    // same call is repeated once the renderer exists.
    Utility::SetSpriteSortingOrder(go, 7);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    Utility::SetSpriteSortingOrder(go, 7);
    EXPECT_EQ(renderer->GetSortingOrder(), 7);
    // The depth read is the position's, not the renderer's.
    EXPECT_EQ(Utility::GetSpriteSortingOrder(go), -3);
}

TEST_F(UtilityImagesTest, SpriteSizeIsTheSpritesBoundsInWorldUnits)
{
    WriteSaved("wide", 40, 20);
    GameObject* go = GameObject::Create("Man");
    // Zero size covers three cases: no renderer, a renderer without a sprite, and a null object.
    EXPECT_EQ(Utility::GetSpriteSize(go), (Vector2{0, 0}));
    auto* renderer = go->AddComponent<SpriteRenderer>();
    EXPECT_EQ(Utility::GetSpriteSize(go), (Vector2{0, 0}));
    renderer->SetSprite(Utility::GetSprite("~/wide"));
    // At one pixel per unit, the 40 x 20 picture measures 40 x 20 units.
    EXPECT_EQ(Utility::GetSpriteSize(go), (Vector2{40, 20}));
    EXPECT_EQ(Utility::GetSpriteSize(nullptr), (Vector2{0, 0}));
}

// Each pixel a colour of its own, so that every sample can be told apart.
std::shared_ptr<Texture> Gradient(int w, int h)
{
    auto texture = Texture::Create(w, h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            // Red holds the column and green the row, so a pixel tells where it came from. Both
            // are bytes, so sides up to 256 stay distinct; the largest used here is 200 x 240.
            texture->SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
        }
    }
    return texture;
}

TEST_F(UtilityImagesTest, ScalingHalfSizeTakesEverySecondPixelOfEverySecondRow)
{
    // The step is source size over destination size: 200 / 100 and 240 / 120 both give 2. Samples
    // then fall on whole pixels, and the comparison can be exact.
    auto src = Gradient(200, 240);
    auto dest = Texture::Create(100, 120);
    const uint64_t version = dest->GetVersion();
    Utility::ScaleTexture(src.get(), dest.get());
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 120; ++j) {
            ASSERT_EQ(dest->GetPixel32(i, j), src->GetPixel32(2 * i, 2 * j)) << i << "," << j;
        }
    }
    // Writing the pixels must also raise the version of the destination.
    EXPECT_GT(dest->GetVersion(), version);
}

TEST_F(UtilityImagesTest, ScalingBlendsTheFourNeighboursOfASample)
{
    // 3 columns into 2: column 1 samples x = 1.5, halfway between source columns 1 and 2.
    auto src = Texture::Create(3, 1);
    src->SetPixel32(0, 0, {0, 0, 0, 255});
    src->SetPixel32(1, 0, {100, 0, 0, 255});
    src->SetPixel32(2, 0, {200, 40, 0, 255});
    auto dest = Texture::Create(2, 1);
    Utility::ScaleTexture(src.get(), dest.get());
    EXPECT_EQ(dest->GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    // Red is halfway between 100 and 200, green halfway between 0 and 40. Column 0 samples x = 0
    // and keeps its source pixel unblended.
    EXPECT_EQ(dest->GetPixel32(1, 0), (Color32{150, 20, 0, 255}));
}

TEST_F(UtilityImagesTest, ScalingIntoASmallerDestinationWritesOnlyItsPixels)
{
    auto src = Gradient(200, 240);
    auto dest = Texture::Create(50, 60);
    Utility::ScaleTexture(src.get(), dest.get());
    // rx = 4, ry = 4: exact samples again, and nothing outside the destination.
    for (int i = 0; i < 50; ++i) {
        for (int j = 0; j < 60; ++j) {
            // The last pixel, (49, 59), samples (196, 236), which still lies inside the 200 x 240
            // source.
            ASSERT_EQ(dest->GetPixel32(i, j), src->GetPixel32(4 * i, 4 * j)) << i << "," << j;
        }
    }
}

TEST_F(UtilityImagesTest, ScalingALargeDestinationFillsOnlyTheFacePart)
{
    auto src = Gradient(20, 24);
    auto dest = Texture::Create(200, 240);
    // Taken before scaling, from a spot outside the 100 x 120 part, as the reference for untouched
    // pixels.
    const Color32 blank = dest->GetPixel32(150, 200);
    Utility::ScaleTexture(src.get(), dest.get());
    // rx = ry = 0.1: column 10 samples source column 1 exactly.
    EXPECT_EQ(dest->GetPixel32(10, 10), src->GetPixel32(1, 1));
    // The last written pixel samples (9.9, 11.9) between four source pixels.
    EXPECT_EQ(dest->GetPixel32(99, 119), (Color32{10, 12, 7, 255}));
    // Column 100 and row 120 are the first ones past the written part.
    EXPECT_EQ(dest->GetPixel32(100, 0), blank);
    EXPECT_EQ(dest->GetPixel32(0, 120), blank);
    EXPECT_EQ(dest->GetPixel32(150, 200), blank);
}

TEST_F(UtilityImagesTest, ScalingANarrowSourceReadsItsEdgeBeyondIt)
{
    // A 10 x 12 source into 100 x 120 samples x up to 9.9: the right neighbour of column 9 is column 9 itself.
    auto src = Gradient(10, 12);
    auto dest = Texture::Create(100, 120);
    Utility::ScaleTexture(src.get(), dest.get());
    // Column 99 samples x = 9.9. Both neighbours are column 9, so red stays 9; a neighbour of
    // value 10 would have pulled it up to 10.
    EXPECT_EQ(dest->GetPixel32(99, 0).r, 9);
    // The same at the other edge: row 119 samples y = 11.9, and row 11 is the last one.
    EXPECT_EQ(dest->GetPixel32(0, 119).g, 11);
    EXPECT_EQ(dest->GetPixel32(95, 0).r, 9);
    // No source or destination: nothing.
    Utility::ScaleTexture(nullptr, dest.get());
    Utility::ScaleTexture(src.get(), nullptr);
}

} // namespace
