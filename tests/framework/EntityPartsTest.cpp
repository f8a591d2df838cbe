/*
 * Checks small components that animate or follow the pointer, by stepping the application with
 * chosen frame times. Clips come from ClipOf at 10 frames a second, so a clip's length in seconds
 * is its frame count divided by 10. The components' results are read from renderers, transforms,
 * particle systems and their own public fields. The pointer tests also need template files, which
 * are written to the test's content folder before they are loaded.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "framework/AnimationControl.h"
#include "framework/ChangeAnimation.h"
#include "framework/ClickTrackController.h"
#include "framework/ContentFixture.h"
#include "framework/FireBallAct.h"

using namespace engine;

namespace {

using EntityPartsTest = ContentTest;

// The frames share one 1 x 1 texture, since the tests look at timing and not at pictures.
std::shared_ptr<AnimationClip> ClipOf(const std::string& name, int frames)
{
    auto clip = AnimationClip::Create(name, 10);
    auto texture = Texture::Create(1, 1);
    for (int i = 0; i < frames; ++i) {
        clip->AddFrame(Sprite::Create(texture, Rect{0, 0, 1, 1}));
    }
    return clip;
}

TEST_F(EntityPartsTest, AnimationControlRunsTheEventThenTheFinishOnce)
{
    GameObject* go = GameObject::Create("Clip");
    auto* clips = go->AddComponent<Animation>();
    clips->AddClip(ClipOf("attack", 5), "attack");
    auto* control = go->AddComponent<AnimationControl>();
    EXPECT_FLOAT_EQ(control->GetAnimationTime("attack"), 0.5f);
    // An unknown clip name gives 0 and not an error.
    EXPECT_EQ(control->GetAnimationTime("none"), 0.0f);

    std::vector<std::string> seen;
    // This form takes no finish time and uses the clip's length: the event is due at 0.2 s and the
    // finish at 0.5 s. The frames below reach 0.1, 0.2 and 0.5 s.
    control->Play(
        "attack", false, 0.2f, [&] { seen.push_back("event"); }, [&] { seen.push_back("finish"); });
    EXPECT_TRUE(clips->IsPlaying("attack"));
    app.RunFrame(0.1);
    EXPECT_TRUE(seen.empty());
    app.RunFrame(0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"event"});
    app.RunFrame(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"event", "finish"}));
    // More frames must not repeat either call.
    app.RunFrames(5);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EntityPartsTest, AnimationControlDoesNotCountWhileLoopingOrAfterAPlainPlay)
{
    GameObject* go = GameObject::Create("Clip");
    go->AddComponent<Animation>()->AddClip(ClipOf("idle", 2), "idle");
    auto* control = go->AddComponent<AnimationControl>();
    int calls = 0;
    // Both times are 0, so the calls would be due at the first frame if a looping clip were
    // counted.
    control->Play(
        "idle", true, 0.0f, [&] { ++calls; }, 0.0f, [&] { ++calls; });
    app.RunFrames(3);
    EXPECT_EQ(calls, 0);
    control->Play(
        "idle", false, 0.1f, [&] { ++calls; }, 0.2f, [&] { ++calls; });
    // The plain form drops the calls that the line before had set for 0.1 and 0.2 s.
    control->Play("idle");
    app.RunFrames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(EntityPartsTest, FireBallActPulsesOnceASecond)
{
    GameObject* go = GameObject::Create("Glow");
    auto* sr = go->AddComponent<SpriteRenderer>();
    go->AddComponent<FireBallAct>();
    // One frame's length and the value expected after it for both the alpha and the scale.
    struct Step
    {
        double dt;
        float v;
    };
    // Times 0.25, 0.75 and then 1.0, where it starts over and keeps the last value.
    for (const Step& s : {Step{0.25, 0.75f}, Step{0.5, 0.75f}, Step{0.25, 0.75f}, Step{0.1, 0.9f}}) {
        // The values fit 1 - t in the first half second and t in the second: 1 - 0.25 = 0.75, then
        // 0.75, and after the restart 1 - 0.1 = 0.9.
        app.RunFrame(s.dt);
        EXPECT_FLOAT_EQ(sr->GetColor().a, s.v);
        EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, s.v);
        EXPECT_FLOAT_EQ(sr->GetColor().r, 1.0f);
    }
}

TEST_F(EntityPartsTest, ChangeAnimationPicksAClipAfterItsRandomWait)
{
    GameObject* go = GameObject::Create("Idle");
    auto* clips = go->AddComponent<Animation>();
    clips->AddClip(ClipOf("a", 2), "a");
    clips->AddClip(ClipOf("b", 2), "b");
    auto* change = go->AddComponent<ChangeAnimation>();
    const float wait = change->m_waitTime;
    EXPECT_GE(wait, 2.0f);
    EXPECT_LT(wait, 10.0f);
    // The wait is a whole number from 2 to 9, which a float holds exactly, so the next frame can
    // land on it precisely.
    EXPECT_EQ(wait, std::floor(wait));
    app.RunFrame(wait);
    // Reaching the wait is not enough; the time has to go past it before a clip is picked.
    EXPECT_TRUE(change->m_animName.empty());
    app.RunFrame(0.5);
    ASSERT_FALSE(change->m_animName.empty());
    EXPECT_TRUE(clips->IsPlaying(change->m_animName));
    // The count starts again from 0 once a clip is picked, and the extra time is not carried over.
    EXPECT_EQ(change->m_time, 0.0f);
}

TEST_F(EntityPartsTest, ClickTrackControllerFollowsTheHeldPointerAndStopsOnRelease)
{
    // The effect does not play by itself, so the later IsPlaying checks prove that the press
    // started it.
    WriteText(content / "Prefabs/Common/Trail.prefab.xml", R"(<GameObject name="Trail">
    <GameObject name="Fire"><ParticleSystem playOnAwake="false"/></GameObject>
    <GameObject name="Smoke"><ParticleSystem playOnAwake="false"/></GameObject>
</GameObject>)");
    WriteText(content / "Prefabs/Common/ClickTrack.prefab.xml", R"(<GameObject name="ClickTrack">
    <ClickTrackController m_particleTemplate="Prefabs/Common/Trail"/>
</GameObject>)");
    GameObject* go = Instantiate(engine::Resources::Get().LoadTemplate("Prefabs/Common/ClickTrack"));
    ASSERT_NE(go, nullptr);
    auto* track = go->GetComponent<ClickTrackController>();
    // The handles are filled by instantiating the track, before any frame has run.
    ASSERT_TRUE(track->particle.IsAlive());
    ASSERT_TRUE(track->fire.IsAlive());
    ASSERT_TRUE(track->smoke.IsAlive());
    EXPECT_EQ(track->particle->GetTransform()->GetParent(), go->GetTransform());

    Input::Driver().MouseDown(0, {1280, 720});
    app.RunFrame();
    // No camera is made in this test, and the pointer at (1280, 720) then gives the position (320,
    // 240, 0).
    EXPECT_EQ(track->particle->GetTransform()->GetLocalPosition(), (Vector3{320, 240, 0}));
    EXPECT_TRUE(track->fire->IsPlaying());
    EXPECT_TRUE(track->smoke->IsPlaying());
    Input::Driver().MouseUp(0, {1280, 720});
    app.RunFrame();
    EXPECT_FALSE(track->fire->IsPlaying());
    EXPECT_FALSE(track->smoke->IsPlaying());
}

TEST_F(EntityPartsTest, ClickTrackControllerPositionThroughTheMainCamera)
{
    GameObject* go = GameObject::Create("ClickTrack");
    auto* track = go->AddComponent<ClickTrackController>();
    // Added from code, the component has no template path, so it makes no effect object.
    EXPECT_FALSE(track->particle.IsAlive());
    // Without a main camera the position falls back to zero.
    EXPECT_EQ(track->CalcPosition(), (Vector3{0, 0, 0}));
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetTaggedMain(true);
    Input::Driver().MouseMove({640, 360});
    app.RunFrame();
    // The expected point uses the same depth of -11 as the component, as the exact comparison
    // requires.
    const Vector3 expected = camera->ScreenToWorldPoint({640, 360, -11});
    EXPECT_EQ(track->CalcPosition(), expected);
}

} // namespace
