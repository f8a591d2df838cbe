/*
 * Plays background music frame by frame and checks the fades by exact volume. Each music has an
 * object of its own, whose clip starts in its first frame; a fade component moves the volume over
 * half a second of real time and then removes itself or, when fading out, the whole object. Asking
 * for new music starts a fade-out on the old object beside the new one's fade-in. The controller
 * tracks only the newest object, so cases keep their own reference to older ones.
 */
#include "SoundTestSupport.h"

#include "engine/core/Time.h"
#include "engine/resources/AudioClip.h"
#include "framework/MusicController.h"

using namespace engine;

namespace {

// Frames of 1/64 s: binary fractions, so half a second is exactly 32 frames and every volume below is exact.
constexpr double kStep = 1.0 / 64.0;

// Adds frame stepping and two probes that can still be used after a music object is gone.
class MusicControllerTest : public SoundTest
{
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(kStep);
        }
    }
    // The volume heard from a music object, or -1 once it is gone.
    static float VolumeOf(const Ref<GameObject>& go)
    {
        // A missing object gives -1 and not 0, so a destroyed music is not mistaken for a silent
        // one.
        AudioSource* source = SourceOf(go.Get());
        return source != nullptr ? source->GetVolume() : -1.0f;
    }
    // Fades are components on the music object, so their number shows whether one is running and
    // whether a second was added.
    static size_t FadesOn(const Ref<GameObject>& go) { return go ? go->GetComponents<MusicController>().size() : 0; }
};

TEST_F(MusicControllerTest, AMusicObjectLoopsItsClipFromItsFirstFrame)
{
    sound().PlayBackgroundMusic("Theme01");
    GameObject* go = GameObject::Find("BackgroundMusicTheme01");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(sound().MusicObject(), go);
    AudioSource* source = SourceOf(go);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->GetLoop());
    // The object exists right after the request, but its clip is only set in the first frame.
    EXPECT_EQ(source->GetClip(), nullptr);

    Frames(1);
    EXPECT_TRUE(log.Contains("MusicController:Theme01"));
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_EQ(source->GetClip()->GetName(), "Theme01");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->GetPlayOnAwake());
    EXPECT_EQ(source->GetMinDistance(), 100);
    EXPECT_EQ(source->GetRolloffMode(), AudioRolloffMode::Linear);
    // Past the clip's end it goes on from the start.
    Frames(64 * 11);
    // Those 704 frames are 11 seconds, and the source still plays because it loops.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MusicControllerTest, AFadeInRisesOverHalfASecondOfRealTimeThenRemovesItself)
{
    struct Case
    {
        float timeScale;
        float musicVolume;
    };
    // A stopped or slowed game does not hold the fade up.
    const Case cases[] = {{1, 1}, {0, 1}, {0.5f, 1}, {1, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", music volume " << c.musicVolume);
        // Each round starts from a fresh controller, so the music volume of the last round does
        // not carry over.
        SoundController::Reset();
        Time::SetTimeScale(c.timeScale);
        sound().SetBackgroundMusicVolume(c.musicVolume);
        sound().PlayBackgroundMusic("Theme01");
        Ref<GameObject> go = sound().MusicObject();
        // The fade starts from silence in the frame the clip starts.
        Frames(1);
        EXPECT_EQ(VolumeOf(go), 0);
        // After the silent first frame each frame adds 1/32 of the music volume: at k = 8 and
        // volume 0.5 it is 0.125.
        for (int k = 1; k < 32; ++k) {
            Frames(1);
            EXPECT_EQ(VolumeOf(go), c.musicVolume * static_cast<float>(k) / 32) << "frame " << k;
        }
        EXPECT_EQ(FadesOn(go), 1u);
        // The 32nd step completes the half second, and the fade removes itself in that same frame.
        Frames(1);
        EXPECT_EQ(VolumeOf(go), c.musicVolume);
        EXPECT_EQ(FadesOn(go), 0u);
        Frames(10);
        EXPECT_EQ(VolumeOf(go), c.musicVolume);
        EXPECT_TRUE(SourceOf(go.Get())->IsPlaying());
        // The next round makes an object of the same name, so this one must be gone at once and
        // not at the end of a frame.
        Object::DestroyImmediate(go.Get());
    }
    Time::SetTimeScale(1);
}

TEST_F(MusicControllerTest, ANewMusicCrossFadesWithTheOldOne)
{
    sound().PlayBackgroundMusic("Theme01");
    // One frame to start and 32 to fade make 33, so after 40 the music is at full volume.
    Frames(40);
    Ref<GameObject> old = sound().MusicObject();
    ASSERT_EQ(VolumeOf(old), 1);

    sound().PlayBackgroundMusic("NOSUCHMUSIC");
    Ref<GameObject> next = GameObject::Find("BackgroundMusicNOSUCHMUSIC");
    ASSERT_TRUE(next);
    EXPECT_EQ(sound().MusicObject(), next.Get());
    // The old fade starts at the request, the new one a frame later.
    for (int k = 1; k < 32; ++k) {
        Frames(1);
        // The two are a frame apart: at k = 16 the old music is at 0.5 and the new one at 15/32.
        EXPECT_EQ(VolumeOf(old), 1 - static_cast<float>(k) / 32) << "frame " << k;
        EXPECT_EQ(VolumeOf(next), static_cast<float>(k - 1) / 32) << "frame " << k;
    }
    Frames(1);
    // The fade-out ends by destroying the whole music object, one frame before the new music is at
    // full volume.
    EXPECT_FALSE(old);
    EXPECT_EQ(VolumeOf(next), 31.0f / 32);
    Frames(1);
    EXPECT_EQ(VolumeOf(next), 1);
    EXPECT_EQ(FadesOn(next), 0u);
}

TEST_F(MusicControllerTest, AFadeCountsRealTimeAcrossUnevenFrames)
{
    sound().PlayBackgroundMusic("Theme01");
    Ref<GameObject> go = sound().MusicObject();
    // The length of the first frame does not count. The next gives 0.125 / 0.5 = 0.25, and another
    // 0.0625 makes 0.1875 / 0.5 = 0.375.
    app.RunFrame(0.125);
    EXPECT_EQ(VolumeOf(go), 0);
    app.RunFrame(0.125);
    EXPECT_EQ(VolumeOf(go), 0.25f);
    app.RunFrame(0.0625);
    EXPECT_EQ(VolumeOf(go), 0.375f);
    // A frame longer than the rest of the fade ends at full volume and does not go past it.
    app.RunFrame(1);
    EXPECT_EQ(VolumeOf(go), 1);
    EXPECT_EQ(FadesOn(go), 0u);
}

TEST_F(MusicControllerTest, AMissingMusicLogsAndStaysTheCurrentMusicInSilence)
{
    sound().PlayBackgroundMusic("NOSUCHMUSIC");
    Ref<GameObject> go = sound().MusicObject();
    Frames(1);
    EXPECT_TRUE(log.Contains("MusicController:NOSUCHMUSIC"));
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"MusicController Error:NOSUCHMUSIC"});
    EXPECT_FALSE(SourceOf(go.Get())->IsPlaying());
    // The fade runs its course even with no clip: the volume reaches 1 while nothing plays.
    Frames(40);
    ASSERT_TRUE(go);
    EXPECT_EQ(sound().MusicObject(), go.Get());
    EXPECT_EQ(FadesOn(go), 0u);
    EXPECT_EQ(VolumeOf(go), 1);
}

TEST_F(MusicControllerTest, AnEmptyNameFadesTheMusicOutAndStartsNothing)
{
    sound().PlayBackgroundMusic("Theme01");
    Frames(40);
    Ref<GameObject> go = sound().MusicObject();
    sound().PlayBackgroundMusic("");
    // The controller lets go of the music at once, though its object lives on until the fade-out
    // ends.
    EXPECT_EQ(sound().MusicObject(), nullptr);
    // 16 frames are a quarter of a second, half of the fade.
    Frames(16);
    EXPECT_EQ(VolumeOf(go), 0.5f);
    Frames(16);
    EXPECT_FALSE(go);
    EXPECT_EQ(GameObject::Find("BackgroundMusic"), nullptr);
}

TEST_F(MusicControllerTest, StoppingTwiceDoesNotStartTheFadeOutAgain)
{
    sound().PlayBackgroundMusic("Theme01");
    Frames(40);
    Ref<GameObject> go = sound().MusicObject();
    sound().PlayBackgroundMusic("");
    Frames(16);
    sound().PlayBackgroundMusic("");
    EXPECT_EQ(FadesOn(go), 1u);
    // This is frame 17 since the first stop, so the volume is 1 - 17/32 = 15/32. The second stop
    // neither restarted the fade nor added another.
    Frames(1);
    EXPECT_EQ(VolumeOf(go), 15.0f / 32);
    Frames(15);
    EXPECT_FALSE(go);
}

TEST_F(MusicControllerTest, AskingAgainForThePlayingMusicStartsItAnew)
{
    sound().PlayBackgroundMusic("Theme01");
    Frames(40);
    Ref<GameObject> old = sound().MusicObject();
    sound().PlayBackgroundMusic("Theme01");
    // Old and new share one name while they fade, so they are told apart by reference and not by a
    // search for the name.
    Ref<GameObject> again = sound().MusicObject();
    ASSERT_TRUE(again);
    EXPECT_NE(again.Get(), old.Get());
    EXPECT_EQ(again->GetName(), "BackgroundMusicTheme01");
    Frames(32);
    EXPECT_FALSE(old);
    EXPECT_TRUE(SourceOf(again.Get())->IsPlaying());
}

TEST_F(MusicControllerTest, AVolumeChangeDuringAFadeInGivesWayToTheFadesOwnVolume)
{
    sound().PlayBackgroundMusic("Theme01");
    Ref<GameObject> go = sound().MusicObject();
    // The first frame is silent, so nine frames give 8/32 = 0.25.
    Frames(9);
    EXPECT_EQ(VolumeOf(go), 0.25f);
    sound().SetBackgroundMusicVolume(0.5f);
    EXPECT_EQ(VolumeOf(go), 0.5f);
    // The fade writes its own volume in each frame, so the 0.5 just set lasts only until this one.
    Frames(1);
    EXPECT_EQ(VolumeOf(go), 9.0f / 32);
    Frames(30);
    // After the fade the music stays at the volume the fade was made with, until it is set again.
    EXPECT_EQ(VolumeOf(go), 1);
    // With the fade gone nothing overwrites the volume any more, so the new value stays.
    sound().SetBackgroundMusicVolume(0.4f);
    EXPECT_EQ(VolumeOf(go), 0.4f);
    EXPECT_EQ(sound().musicVolume, 0.4f);
}

TEST_F(MusicControllerTest, AMusicAskedForWhileMutedIsNotRemembered)
{
    sound().SetMusicMute(true);
    sound().PlayBackgroundMusic("Theme01");
    EXPECT_EQ(sound().MusicObject(), nullptr);
    EXPECT_EQ(GameObject::Find("BackgroundMusicTheme01"), nullptr);
    // Removing the mute does not start the music asked for meanwhile; it has to be asked for
    // again.
    sound().SetMusicMute(false);
    Frames(1);
    EXPECT_EQ(sound().MusicObject(), nullptr);
    sound().PlayBackgroundMusic("Theme01");
    EXPECT_NE(sound().MusicObject(), nullptr);
}

TEST_F(MusicControllerTest, MutingMusicFadesTheCurrentMusicOut)
{
    sound().PlayBackgroundMusic("Theme01");
    Frames(40);
    Ref<GameObject> go = sound().MusicObject();
    sound().SetMusicMute(true);
    EXPECT_TRUE(sound().isMusicMute);
    // Muting fades the music like a stop and does not cut it: 8 of 32 steps leave 0.75, and 24
    // more destroy the object.
    Frames(8);
    EXPECT_EQ(VolumeOf(go), 0.75f);
    Frames(24);
    EXPECT_FALSE(go);
    sound().SetMusicMute(false);
    Frames(1);
    // The faded music is not brought back when the mute ends.
    EXPECT_EQ(sound().MusicObject(), nullptr);
}

} // namespace
