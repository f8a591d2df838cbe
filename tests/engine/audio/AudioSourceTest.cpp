/*
 * Tests audio playback without a sound device: sources are driven by a manual clock and a silent
 * mixer, so their timing can be checked exactly. Clips are generated in memory as WAV data,
 * attached to an AudioSource, started with Play and advanced by running frames. Other tests cover
 * when silence is chosen, how distance and blend shape the volume, and what happens when clips or
 * sources go away or cannot be decoded. The AudioSilenceTest cases that need an Application build
 * their own, while the rest use the one from the fixture.
 */
#include "support/EngineFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentMixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/WavEncoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/AudioClip.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

// A mono 16-bit WAV of `frames` samples of a quiet square wave at 44100 Hz.
std::vector<uint8_t> MakeWav(int frames)
{
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // The sign flips every 50 samples, so one period is 100 samples, or 441 Hz at this rate.
        samples[static_cast<size_t>(i)] = (i / 50) % 2 == 0 ? 1000 : -1000;
    }
    return EncodeWav(samples, 44100);
}

// Frames of 1/64 s: a binary fraction, so the manual clock reaches 0.5 s exactly after 32 of them.
constexpr double kStep = 1.0 / 64.0;

// Adds helpers for a source with a clip and for a clip of known length to the engine fixture.
class AudioSourceTest : public EngineTest
{
protected:
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip)
    {
        auto* go = GameObject::Create("sound");
        auto* s = go->AddComponent<AudioSource>();
        // Switched off so that a source is silent until the test calls Play itself.
        s->SetPlayOnAwake(false);
        s->SetClip(std::move(clip));
        return s;
    }

    // 22050 samples at 44100 Hz last 0.5 s, which is 32 frames of kStep.
    std::shared_ptr<AudioClip> HalfSecond() { return AudioClip::FromWAV(MakeWav(22050), "half.wav"); }
};

TEST_F(AudioSourceTest, TestsGetTheSilentMixer)
{
    EXPECT_TRUE(AudioSystem::Get().IsSilent());
    EXPECT_NE(dynamic_cast<SilentMixer*>(&AudioSystem::Get().GetMixer()), nullptr);
    EXPECT_TRUE(AudioSystem::Get().CanDecode());
}

// One reason is enough for silence: a manual clock, the mute option or the dummy driver. A null
// driver stands for an unset variable and does not ask for silence by itself.
TEST(AudioSilenceTest, TheSilentMixerIsChosenForManualClocksMuteAndTheDummyDriver)
{
    struct Case
    {
        bool manualClock;
        bool mute;
        const char* driver;
        bool silent;
    };
    const Case cases[] = {
        {true, false, nullptr, true},   {false, true, nullptr, true},   {false, false, "dummy", true},
        {false, false, "pulse", false}, {false, false, nullptr, false}, {true, true, "alsa", true},
    };
    for (const auto& c : cases) {
        AppOptions o;
        o.manualClock = c.manualClock;
        o.mute = c.mute;
        EXPECT_EQ(AudioSystem::WantsSilence(o, c.driver), c.silent)
            << c.manualClock << c.mute << (c.driver != nullptr ? c.driver : "(none)");
    }
}

// The clock is real here, so only the driver from the environment can make the system silent.
// Without that variable the test is skipped, because a run outside CTest might pick a real device.
TEST(AudioSilenceTest, CTestRunsWithTheDummyDriverSoEvenARealClockIsSilent)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver == nullptr || std::strcmp(driver, "dummy") != 0) {
        GTEST_SKIP() << "run through CTest, which sets SDL_AUDIODRIVER=dummy";
    }
    AppOptions o;
    o.manualClock = false;
    Application app(o);
    EXPECT_TRUE(AudioSystem::Get().IsSilent());
    EXPECT_TRUE(AudioSystem::Get().CanDecode());
}

TEST(AudioSilenceTest, ASilentRunOpensNoAudioDeviceEvenWhilePlayingAWavClip)
{
    // A device, even the dummy one, makes every exit wait for its audio thread.
    struct Case
    {
        const char* name;
        bool manualClock;
        bool mute;
    };
    const Case cases[] = {{"headless", true, false}, {"muted", false, true}};
    for (const Case& c : cases) {
        AppOptions o;
        o.manualClock = c.manualClock;
        o.mute = c.mute;
        Application app(o);
        // Without the fixture there is no scene yet, so an empty one is loaded before objects are
        // created.
        app.Scenes().RegisterScene("TestScene", [] {});
        app.Scenes().LoadSceneNow("TestScene");
        auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::FromWAV(MakeWav(22050), "half.wav"));
        source->Play();
        app.RunFrame();
        EXPECT_TRUE(source->IsPlaying()) << c.name;
        EXPECT_TRUE(AudioSystem::Get().IsSilent()) << c.name;
        EXPECT_FALSE(AudioSystem::Get().IsDeviceOpen()) << c.name;
        // SDL_WasInit returns the mask of subsystems that are running, so 0 means SDL audio was
        // never brought up for this run.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << c.name;
    }
}

TEST_F(AudioSourceTest, AClipIsDecodedOnceForTheMixerAndTakesTheLengthOfItsSamples)
{
    auto clip = HalfSecond();
    ASSERT_NE(clip, nullptr);
    auto decoded = AudioSystem::Get().GetDecoded(*clip);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetSampleFrames(), 22050);
    EXPECT_DOUBLE_EQ(decoded->GetLength(), 0.5);
    EXPECT_EQ(decoded->GetName(), "half.wav");
    // The second request returns the same object, which shows that the decoded samples are cached
    // per clip.
    EXPECT_EQ(AudioSystem::Get().GetDecoded(*clip), decoded);
}

TEST_F(AudioSourceTest, ASilentSourcePlaysForExactlyItsClipsLengthOnTheManualClock)
{
    AudioSource* s = MakeSource(HalfSecond());
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    // Stops after 31 frames, at 0.484375 s, one step short of the end.
    for (int i = 1; i < 32; ++i) {
        app.RunFrame(kStep);
        ASSERT_TRUE(s->IsPlaying()) << "after " << i << " frames";
    }
    EXPECT_DOUBLE_EQ(s->GetTime(), 31 * kStep);
    app.RunFrame(kStep); // 0.5 s exactly
    EXPECT_FALSE(s->IsPlaying());
}

// 24 frames before the restart and 31 after it make 55, well past the 32 the clip lasts. The
// source can still be playing only because the second Play set its time back to zero.
TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndStopEndsAtOnce)
{
    AudioSource* s = MakeSource(HalfSecond());
    s->Play();
    for (int i = 0; i < 24; ++i) {
        app.RunFrame(kStep);
    }
    s->Play();
    EXPECT_DOUBLE_EQ(s->GetTime(), 0);
    for (int i = 0; i < 31; ++i) {
        app.RunFrame(kStep);
    }
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->GetTime(), 0);
}

// 40 frames are one full pass of 32 plus 8, so the reported time wraps to 8 steps instead of
// growing past the length.
TEST_F(AudioSourceTest, ALoopingSourceKeepsPlayingPastItsLength)
{
    AudioSource* s = MakeSource(HalfSecond());
    s->SetLoop(true);
    s->Play();
    for (int i = 0; i < 40; ++i) {
        app.RunFrame(kStep);
    }
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->GetTime(), 8 * kStep);
}

// Disabling stops the voice, and enabling does not resume it; only play-on-awake starts it again.
TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsIt)
{
    AudioSource* s = MakeSource(HalfSecond());
    s->Play();
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    s->SetEnabled(true); // play-on-awake is off
    EXPECT_FALSE(s->IsPlaying());
    s->SetPlayOnAwake(true);
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());
    Object::DestroyImmediate(s->GetGameObject());
    app.RunFrame(); // the volume pass must not reach the destroyed source
}

TEST_F(AudioSourceTest, ReleasingTheClipStopsItsVoices)
{
    auto clip = HalfSecond();
    AudioSource* s = MakeSource(clip);
    s->Play();
    // The shared pointers still hold the C++ object after this call, so the source keeps a clip
    // that is released but not freed. A later Play on it must start nothing.
    Object::DestroyImmediate(clip.get());
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    app.RunFrame();
}

// Between the minimum and maximum distance the linear factor is (500 - d) / 400, so 300 gives 0.5;
// it is held at 1 below and at 0 above. The blend mixes that factor with full volume: at 300 and
// blend 0.5 the result is 0.5 * 1 + 0.5 * 0.5 = 0.75.
TEST_F(AudioSourceTest, LinearRolloffAgainstTheMainCameraFollowsTheSpatialBlend)
{
    auto* cam = GameObject::Create("listener")->AddComponent<Camera>();
    cam->GetTransform()->SetPosition({0, 0, 0});
    AudioSource* s = MakeSource(HalfSecond());
    s->SetMinDistance(100);
    s->SetMaxDistance(500);
    s->SetRolloffMode(AudioRolloffMode::Linear);
    struct Case
    {
        float distance;
        float blend;
        float expected;
    };
    const Case cases[] = {{50, 1, 1},  {100, 1, 1}, {300, 1, 0.5f},    {500, 1, 0},
                          {900, 1, 0}, {900, 0, 1}, {900, 0.5f, 0.5f}, {300, 0.5f, 0.75f}};
    for (const auto& c : cases) {
        s->GetTransform()->SetPosition({c.distance, 0, 0});
        s->SetSpatialBlend(c.blend);
        EXPECT_FLOAT_EQ(s->GetEffectiveVolume(), c.expected) << c.distance << " " << c.blend;
    }
    // The logarithmic factor is the minimum distance over the actual one, 100 / 200 = 0.5. The
    // source now lies along y, so the distance is not read from x alone.
    s->SetRolloffMode(AudioRolloffMode::Logarithmic);
    s->SetSpatialBlend(1);
    s->GetTransform()->SetPosition({0, 200, 0});
    EXPECT_FLOAT_EQ(s->GetEffectiveVolume(), 0.5f);
    s->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(s->GetEffectiveVolume(), 0.25f);

    // The playing voice follows the source as it moves.
    s->SetRolloffMode(AudioRolloffMode::Linear);
    s->Play();
    // The reference cast throws if the mixer is another type, so the volumes below are known to
    // come from the silent one.
    auto& mixer = dynamic_cast<SilentMixer&>(AudioSystem::Get().GetMixer());
    // The source is still at 200, where the linear factor is 300 / 400 = 0.75, and its own volume
    // is 0.5.
    EXPECT_FLOAT_EQ(mixer.GetVolume(s->GetVoice()), 0.5f * 0.75f);
    s->GetTransform()->SetPosition({400, 0, 0});
    // The voice gets its new volume during a frame, not when the transform changes. At 400 the
    // factor is 100 / 400 = 0.25.
    app.RunFrame(kStep);
    EXPECT_FLOAT_EQ(mixer.GetVolume(s->GetVoice()), 0.5f * 0.25f);
}

// No camera exists here, so distance has nothing to be measured from and the rolloff is skipped,
// even at full blend and far beyond the usual range.
TEST_F(AudioSourceTest, WithoutAListenerASourceIsHeardAtItsOwnVolume)
{
    AudioSource* s = MakeSource(HalfSecond());
    s->SetSpatialBlend(1);
    s->SetRolloffMode(AudioRolloffMode::Linear);
    s->GetTransform()->SetPosition({10000, 0, 0});
    s->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(s->GetEffectiveVolume(), 0.8f);
}

TEST_F(AudioSourceTest, ASoundThatCannotBeDecodedLogsOneLineNamingItAndTheSourceCarriesOn)
{
    // The data begins like an Ogg stream but holds nothing that can be decoded, so the failure
    // appears only when Play asks for the samples.
    std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 0, 1, 2, 3, 4};
    AudioSource* s = MakeSource(AudioClip::FromOGG(junk, "kqmq2/Sound/broken"));
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    s->Play(); // the failure is remembered: no second line
    app.RunFrame();
    auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kqmq2/Sound/broken"), std::string::npos);

    // A null clip makes Play do nothing, and the earlier failure belongs to the clip, not the
    // source: a good clip plays at once.
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    s->SetClip(HalfSecond());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, AnOggClipOfUnknownLengthPlaysForItsDecodedLength)
{
    // No OGG encoder is at hand, so the same path is taken by a WAV clip whose header length is not known.
    auto wav = MakeWav(11025);
    // The bytes are WAV but the format says Ogg, so the length stays 0 until the samples are
    // decoded. 11025 samples last 0.25 s, or 16 frames: the source plays after 15 and has ended
    // after one more.
    auto clip = std::make_shared<AudioClip>("quarter", AudioFormat::Ogg, wav);
    EXPECT_EQ(clip->GetLength(), 0);
    AudioSource* s = MakeSource(clip);
    s->Play();
    for (int i = 1; i < 16; ++i) {
        app.RunFrame(kStep);
    }
    EXPECT_TRUE(s->IsPlaying());
    app.RunFrame(kStep);
    EXPECT_FALSE(s->IsPlaying());
}

} // namespace
