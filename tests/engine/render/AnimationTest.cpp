/*
 * Plays sprite clips on an Animation component and checks which sprite its renderer shows after
 * each step. The fixture builds four distinct sprites and two clips from them; tests start a clip,
 * advance the app in fixed steps and compare the resulting list of sprite indices. Play changes
 * the sprite at once, while later changes need a frame to run.
 */
#include "RenderFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Animation.h"

using namespace engine;

namespace {

// A power of two adds up without rounding, so the clip time lands exactly on keyframe boundaries.
constexpr double kStep = 0.125;

// Clips at 8 frames a second, so each 1/8 s frame shows the next keyframe.
class AnimationTest : public RenderTest
{
protected:
    // The walk clip shows sprites 0 to 3 and lasts 4 / 8 = 0.5 s. The idle clip holds only sprite
    // 3, so a switch from an early walk frame is visible.
    AnimationTest()
    {
        for (int i = 0; i < 4; ++i) {
            frames.push_back(FlatSprite(1, 1, Color32{static_cast<uint8_t>(i), 0, 0, 255}));
        }
        auto* go = GameObject::Create("animated");
        renderer = go->AddComponent<SpriteRenderer>();
        animation = go->AddComponent<Animation>();
        walk = AnimationClip::Create("walk", 8);
        for (auto& f : frames) {
            walk->AddFrame(f);
        }
        idle = AnimationClip::Create("idle", 8);
        idle->AddFrame(frames[3]);
        animation->AddClip(walk, "walk");
        animation->AddClip(idle, "idle");
    }

    // Finds the sprite by identity, not by its pixels; -1 means the renderer shows none of the
    // four.
    int Shown() const
    {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (renderer->GetSprite() == frames[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Records after each frame, so the first entry is the state 1/8 s after Play and not the
    // starting sprite.
    std::vector<int> Run(int n)
    {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            app.RunFrame(kStep);
            shown.push_back(Shown());
        }
        return shown;
    }

    std::vector<std::shared_ptr<Sprite>> frames;
    SpriteRenderer* renderer = nullptr;
    Animation* animation = nullptr;
    std::shared_ptr<AnimationClip> walk;
    std::shared_ptr<AnimationClip> idle;
};

TEST_F(AnimationTest, ClipsAreCountedNamedAndMeasured)
{
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->GetClipNames(), (std::vector<std::string>{"walk", "idle"}));
    EXPECT_FLOAT_EQ(animation->GetState("walk")->GetLength(), 0.5f);
    EXPECT_FLOAT_EQ(idle->GetLength(), 0.125f);
    animation->AddClip(idle, "walk"); // replaces, keeps its place
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(animation->GetState("walk")->GetLength(), 0.125f);
    animation->RemoveClip("idle");
    EXPECT_EQ(animation->GetClipNames(), (std::vector<std::string>{"walk"}));
    EXPECT_EQ(animation->GetState("idle"), nullptr);
    walk->SetLength(2);
    EXPECT_FLOAT_EQ(walk->GetLength(), 2);
}

TEST_F(AnimationTest, PlayingByNameWithLoopShowsEachFrameInTurnAndWraps)
{
    EXPECT_TRUE(animation->Play("walk", WrapMode::Loop));
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Run(6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_TRUE(animation->IsPlaying("walk"));
}

TEST_F(AnimationTest, OnceStopsAtTheEndKeepingTheLastFrame)
{
    // Without a wrap mode the clip runs once: time reaches 0.5 s on the fourth step, and the last
    // sprite stays.
    animation->Play("walk");
    EXPECT_EQ(Run(5), (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(animation->IsPlaying("walk"));
}

TEST_F(AnimationTest, PingPongRunsBackAndClampForeverHolds)
{
    // There and back takes 1 s. The sixth step, at 0.75 s, mirrors to 0.25 s and shows sprite 2.
    animation->Play("walk", WrapMode::PingPong);
    // Frame 3 covers 0.375..0.5 on the way out and 0.5..0.375 on the way back, the turn between them.
    EXPECT_EQ(Run(10), (std::vector<int>{1, 2, 3, 3, 3, 2, 1, 0, 1, 2}));
    // Playing the same clip again starts it from time zero. Unlike a single run, holding the end
    // still counts as playing.
    animation->Play("walk", WrapMode::ClampForever);
    EXPECT_EQ(Run(6), (std::vector<int>{1, 2, 3, 3, 3, 3}));
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(AnimationTest, PlayingOneClipStopsTheOtherAndUnknownNamesPlayNothing)
{
    animation->Play("walk", WrapMode::Loop);
    Run(1);
    EXPECT_TRUE(animation->Play("idle"));
    EXPECT_FALSE(animation->IsPlaying("walk"));
    EXPECT_EQ(Shown(), 3);
    // An unknown name returns false and leaves the current clip running.
    EXPECT_FALSE(animation->Play("run"));
    EXPECT_TRUE(animation->IsPlaying("idle"));
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, SpeedScalesTheClipAndTheTimeScaleToo)
{
    animation->Play("walk", WrapMode::Loop);
    animation->GetState("walk")->speed = 2;
    // Double speed moves 0.25 s a frame: sprite 2 first, then 0.5 s wraps to sprite 0.
    EXPECT_EQ(Run(2), (std::vector<int>{2, 0}));
    Time::SetTimeScale(0);
    EXPECT_EQ(Run(2), (std::vector<int>{0, 0}));
    // The time scale is static, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenTheComponentIsEnabled)
{
    auto* go = GameObject::Create("auto");
    // Inactive while it is set up, so that activation finds the clip and wrap mode in place and
    // starts playing without a call to Play.
    go->SetActive(false);
    auto* r = go->AddComponent<SpriteRenderer>();
    auto* a = go->AddComponent<Animation>();
    a->SetClip(walk);
    a->SetWrapMode(WrapMode::Loop);
    go->SetActive(true);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(r->GetSprite(), frames[0]);
    EXPECT_EQ(a->GetClipNames(), (std::vector<std::string>{"walk"}));
}

} // namespace
