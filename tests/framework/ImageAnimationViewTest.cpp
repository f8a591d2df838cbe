/*
 * Checks how ImageAnimationView lays out the frames that an AnimationComponent plays on a UI
 * Image. Play takes a folder under Shape and a comma-separated list of frame names, and each frame
 * change sets the sprite, the size and the anchored position of the RectTransform. The pictures
 * are written by the fixture in sizes that make each rule visible. The last tests cover an object
 * without an Image and an AnimationComponent used directly on the Image.
 */
#include "framework/ImageAnimationView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationComponent.h"
#include "framework/ContentFixture.h"

using namespace engine;

namespace {

// Frames of the sizes the cases need, under Shape/Face.
class ImageAnimationViewTest : public ContentTest
{
protected:
    ImageAnimationViewTest()
    {
        WritePicture("Shape/Face/small", 40, 60);
        WritePicture("Shape/Face/wide", 100, 60);
        WritePicture("Shape/Face/tall", 200, 800);
        // The .meta file beside the picture moves the sprite's pivot to its lower left corner,
        // which gives this frame an offset that small, of the same size, does not have.
        WriteText(content / "Shape/Face/offset.png.meta", R"(<Sprite pivot="0,0"/>)");
        WritePicture("Shape/Face/offset", 40, 60);
        go = GameObject::Create("Face");
        rect = go->AddComponent<RectTransform>();
        image = go->AddComponent<Image>();
        view = go->AddComponent<ImageAnimationView>();
    }

    GameObject* go = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    ImageAnimationView* view = nullptr;
};

TEST_F(ImageAnimationViewTest, AFrameIsShownAtItsOwnSizeCentredOnTheAnchor)
{
    view->Play("Face", "small,wide");
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->GetName(), "small");
    EXPECT_EQ(rect->GetSize(), (Vector2{40, 60}));
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{0, 0}));
    auto* animation = go->GetComponent<AnimationComponent>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsLoop());
    // One frame of 0.1 moves the animation on by one picture. The next one wraps from wide back to
    // small, since Play made the animation loop.
    app.RunFrame(0.1);
    EXPECT_EQ(image->GetSprite()->GetName(), "wide");
    EXPECT_EQ(rect->GetSize(), (Vector2{100, 60}));
    app.RunFrame(0.1);
    EXPECT_EQ(image->GetSprite()->GetName(), "small");
}

TEST_F(ImageAnimationViewTest, AFrameOver400HighIsShown400HighWithItsProportions)
{
    view->Play("Face", "tall");
    // The height is cut from 800 to 400, a factor of 0.5, and the width follows from 200 to 100.
    EXPECT_EQ(rect->GetSize(), (Vector2{100, 400}));
}

TEST_F(ImageAnimationViewTest, TheFirstFramesOffsetCentresItAndLaterFramesKeepIt)
{
    view->Play("Face", "offset,small");
    // Pivot at the lower left: the bounds' centre is (20, 30) from the pivot.
    EXPECT_EQ(view->m_centerPoint, (Vector2{-20, -30}));
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{-20, -30}));
    app.RunFrame(0.1);
    // The second frame's position is twice the stored centre point: -20 - 20 = -40 and -30 - 30 =
    // -60.
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{-40, -60}));
}

TEST_F(ImageAnimationViewTest, WithoutAnImageNothingIsPlacedButTheScriptPlays)
{
    GameObject* bare = GameObject::Create("Bare");
    auto* plain = bare->AddComponent<ImageAnimationView>();
    plain->Play("Face", "small");
    // Index 3 is past the single frame in the list. With no Image to place, the call must return
    // without touching anything, and the centre point stays at zero.
    plain->OnIndexChange(3);
    EXPECT_EQ(plain->m_centerPoint, (Vector2{0, 0}));
    ASSERT_NE(bare->GetComponent<AnimationComponent>(), nullptr);
    EXPECT_TRUE(bare->GetComponent<AnimationComponent>()->isPlaying());
}

TEST_F(ImageAnimationViewTest, OnTheImageTheChainMarkWithoutAFollowOnGoesOn)
{
    auto* animation = go->AddComponent<AnimationComponent>();
    int finishes = 0;
    // SCROVER in the list is a mark, not a picture. Reaching it runs the finish callback once and,
    // with no follow-on set, the same step goes on to wide.
    animation->Play("Face", "small,SCROVER,wide", false, false)->SetOnFinish([&] { ++finishes; });
    EXPECT_EQ(image->GetSprite()->GetName(), "small");
    app.RunFrame(0.1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(image->GetSprite()->GetName(), "wide");
    // The animation draws on the Image that is already there, so it must not add a SpriteRenderer
    // as well.
    EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>(), nullptr);
}

} // namespace
