/*
 * Follows sound effects through their life: a request creates a named child under "Sounds", the
 * first frame loads the clip and plays it, and later requests reuse that object. Requests and
 * frames alternate in the tests because several results differ before and after the first frame.
 * The controller also keeps a map of sounds by name whose entries can outlive their objects, so
 * several tests destroy an object and then ask for the sound again.
 */
#include "SoundTestSupport.h"

#include "engine/core/Transform.h"
#include "engine/resources/AudioClip.h"
#include "framework/EffectController.h"

using namespace engine;

namespace {

using SoundControllerTest = SoundTest;

// Both requests come before a frame runs, so the second must find the first one's object although
// that has no clip yet.
TEST_F(SoundControllerTest, TheSameSoundTwiceGivesOneObjectUnderSounds)
{
    sound().PlaySound("ACCEPT");
    sound().PlaySound("ACCEPT");
    GameObject* root = GameObject::Find("Sounds");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(sound().Root(), root);
    ASSERT_EQ(ChildCount(root), 1);
    GameObject* accept = root->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(accept->GetName(), "ACCEPT");
    EXPECT_EQ(Effect("ACCEPT"), accept);
    EXPECT_EQ(accept->GetComponents<EffectController>().size(), 1u);
    EXPECT_EQ(accept->GetComponents<AudioSource>().size(), 1u);
}

// The request creates and configures the source at once but leaves loading to the first frame.
// Code that calls PlaySound can therefore not expect a clip or IsPlaying straight afterwards.
TEST_F(SoundControllerTest, ANewSoundWaitsForItsFirstFrameToLoadAndPlay)
{
    sound().PlaySound("ACCEPT");
    AudioSource* source = SourceOf(Effect("ACCEPT"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetClip(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
    // Set up already: it only lacks its clip.
    EXPECT_FALSE(source->GetPlayOnAwake());
    EXPECT_EQ(source->GetMinDistance(), 100);
    EXPECT_EQ(source->GetRolloffMode(), AudioRolloffMode::Linear);

    app.RunFrame();
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_EQ(source->GetClip()->GetName(), "ACCEPT");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->GetLoop());
    EXPECT_EQ(source->GetVolume(), 1);
}

TEST_F(SoundControllerTest, ASoundAskedForWhileItPlaysIsNotStartedAgain)
{
    sound().PlaySound("ACCEPT");
    sound().PlaySound("ACCEPT");
    app.RunFrame();
    AudioSource* source = SourceOf(Effect("ACCEPT"));
    ASSERT_TRUE(source->IsPlaying());
    int voice = source->GetVoice();
    sound().PlaySound("ACCEPT");
    // The same voice shows that the running playback was left alone; a restart would have brought
    // a new one.
    EXPECT_EQ(source->GetVoice(), voice);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundControllerTest, AFinishedSoundPlaysAgainOnTheSameObject)
{
    sound().PlaySound("ACCEPT");
    app.RunFrame();
    GameObject* accept = Effect("ACCEPT");
    AudioSource* source = SourceOf(accept);
    int voice = source->GetVoice();
    // Moves time past the end of the clip, so the next request finds a stopped source.
    app.Advance(0.1);
    EXPECT_FALSE(source->IsPlaying());

    sound().PlaySound("ACCEPT");
    EXPECT_EQ(Effect("ACCEPT"), accept);
    EXPECT_EQ(ChildCount(sound().Root()), 1);
    // No frame is needed this time, as the object already holds its clip. The changed voice below
    // proves a new start.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NE(source->GetVoice(), voice);
}

// While muted, both play methods return before creating the root, so not even "Sounds" exists.
TEST_F(SoundControllerTest, MutedEffectsCreateNothingUntilUnmuted)
{
    sound().SetEffectMute(true);
    sound().PlaySound("ACCEPT");
    sound().PlaySound3D("ACCEPT", Vector3(1, 2, 3));
    app.RunFrame();
    EXPECT_EQ(GameObject::Find("Sounds"), nullptr);
    EXPECT_TRUE(sound().Sounds().empty());

    sound().SetEffectMute(false);
    sound().PlaySound("ACCEPT");
    app.RunFrame();
    ASSERT_NE(Effect("ACCEPT"), nullptr);
    EXPECT_TRUE(SourceOf(Effect("ACCEPT"))->IsPlaying());
}

// The mute flag is tested by the play methods and not by GetSound, so a direct caller has to check
// it first if it matters.
TEST_F(SoundControllerTest, GetSoundDoesNotAskTheMuteSetting)
{
    sound().SetEffectMute(true);
    GameObject* go = sound().GetSound("ACCEPT", 0.5f);
    ASSERT_NE(go, nullptr);
    app.RunFrame();
    EXPECT_TRUE(SourceOf(go)->IsPlaying());
    EXPECT_EQ(SourceOf(go)->GetVolume(), 0.5f);
}

// Muting stops new requests and does not touch sources that already play.
TEST_F(SoundControllerTest, EffectsAlreadyPlayingGoOnWhenMuted)
{
    sound().PlaySound("ACCEPT");
    app.RunFrame();
    sound().SetEffectMute(true);
    app.RunFrame();
    EXPECT_TRUE(SourceOf(Effect("ACCEPT"))->IsPlaying());
}

// The missing clip is noticed in the first frame, not in the request, so the object exists for a
// short while. It is then destroyed and one error is logged. Later frames do not retry; a new
// request does, and logs a second error.
TEST_F(SoundControllerTest, AMissingClipLogsDestroysItsObjectAndIsTriedAgainOnTheNextRequest)
{
    sound().PlaySound("NOSUCHSOUND");
    ASSERT_NE(Effect("NOSUCHSOUND"), nullptr);
    app.RunFrame();
    EXPECT_EQ(log.Count("EffectController:NOSUCHSOUND"), 1u);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"EffectController:NOSUCHSOUND"});
    EXPECT_EQ(Effect("NOSUCHSOUND"), nullptr);
    EXPECT_EQ(ChildCount(sound().Root()), 0);
    // The dead entry stays until the next request replaces it.
    EXPECT_EQ(sound().Sounds().count("NOSUCHSOUND"), 1u);

    app.RunFrames(3);
    EXPECT_EQ(log.Count("EffectController:NOSUCHSOUND"), 1u);

    sound().PlaySound("NOSUCHSOUND");
    ASSERT_NE(Effect("NOSUCHSOUND"), nullptr);
    EXPECT_EQ(ChildCount(sound().Root()), 1);
    app.RunFrame();
    EXPECT_EQ(log.Count("EffectController:NOSUCHSOUND"), 2u);
    EXPECT_EQ(Effect("NOSUCHSOUND"), nullptr);
}

// The volume argument counts when the object is created. Here the sound has finished, so the
// second request plays it again but leaves 0.25 in place of 0.75.
TEST_F(SoundControllerTest, AFoundObjectKeepsTheVolumeItWasMadeWith)
{
    sound().GetSound("ACCEPT", 0.25f);
    app.RunFrame();
    app.Advance(0.1);
    sound().GetSound("ACCEPT", 0.75f);
    EXPECT_TRUE(SourceOf(Effect("ACCEPT"))->IsPlaying());
    EXPECT_EQ(SourceOf(Effect("ACCEPT"))->GetVolume(), 0.25f);
}

TEST_F(SoundControllerTest, EffectVolumeReachesEveryLiveSourceAtOnce)
{
    sound().PlaySound("ACCEPT");
    sound().PlaySound("NOSUCHSOUND");
    app.RunFrame();
    // Makes sure the map holds a dead entry, which SetEffectVolume has to pass over while it
    // updates the live source.
    ASSERT_EQ(Effect("NOSUCHSOUND"), nullptr);

    sound().SetEffectVolume(0.5f);
    EXPECT_EQ(sound().effectVolume, 0.5f);
    EXPECT_EQ(SourceOf(Effect("ACCEPT"))->GetVolume(), 0.5f);
    // New effects start at the new volume.
    sound().PlaySound("NOSUCHSOUND");
    // The source can be read because no frame has run yet to find the clip missing and destroy the
    // object.
    EXPECT_EQ(SourceOf(Effect("NOSUCHSOUND"))->GetVolume(), 0.5f);
}

TEST_F(SoundControllerTest, AVolumeSetBeforeAnEffectsFirstFrameIsTheOneItPlaysAt)
{
    sound().PlaySound("ACCEPT");
    sound().SetEffectVolume(0.3f);
    app.RunFrame();
    AudioSource* source = SourceOf(Effect("ACCEPT"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetVolume(), 0.3f);
}

// The position is set at once and again on a repeated request, even without a new object. Spatial
// blend stays 0, so the source remains two-dimensional.
TEST_F(SoundControllerTest, PlaySound3DMovesTheEffectAndLeavesItTwoDimensional)
{
    sound().PlaySound3D("ACCEPT", Vector3(10, -20, 5));
    GameObject* accept = Effect("ACCEPT");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->GetTransform()->GetPosition(), Vector3(10, -20, 5));
    app.RunFrame();
    EXPECT_TRUE(SourceOf(accept)->IsPlaying());
    EXPECT_EQ(SourceOf(accept)->GetSpatialBlend(), 0);

    sound().PlaySound3D("ACCEPT", Vector3(-1, 0, 0));
    EXPECT_EQ(Effect("ACCEPT"), accept);
    EXPECT_EQ(accept->GetTransform()->GetPosition(), Vector3(-1, 0, 0));
}

// No frame runs here, so the object without a clip still counts as a child.
TEST_F(SoundControllerTest, DifferentSoundsHaveObjectsOfTheirOwn)
{
    sound().PlaySound("ACCEPT");
    sound().PlaySound("NOSUCHSOUND");
    EXPECT_EQ(ChildCount(sound().Root()), 2);
    EXPECT_NE(Effect("ACCEPT"), Effect("NOSUCHSOUND"));
}

TEST_F(SoundControllerTest, ADestroyedRootIsMadeAgain)
{
    sound().PlaySound("ACCEPT");
    // Takes the root and its children away at once while the map still has an entry for ACCEPT.
    // The next request must replace both the root and the effect.
    Object::DestroyImmediate(sound().Root());
    sound().PlaySound("ACCEPT");
    GameObject* root = GameObject::Find("Sounds");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildCount(root), 1);
    app.RunFrame();
    EXPECT_TRUE(SourceOf(Effect("ACCEPT"))->IsPlaying());
}

} // namespace
