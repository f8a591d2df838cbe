/*
 * Drives SoundController from Lua scripts and checks the effect on the C++ side, and also the
 * other way round through Eval. Both sides share the one object behind SoundController.Instance,
 * so a field written in a script can be read here at once. The tests separate plain field writes,
 * which change the value alone, from the setter methods, which also save the mute flags or pass
 * the effect volume to live sources. The last tests cover object identity and the bridge's error
 * texts.
 */
#include "bindings/BindingFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "framework/SoundController.h"

using namespace engine;

namespace {

class SoundControllerLuaTest : public BindingTest
{
protected:
    // Runs for each test, as the framework builds a new fixture object each time. Resetting first
    // means the script meets an instance without state from an earlier test.
    SoundControllerLuaTest()
    {
        SoundController::Reset();
        Run("import('SoundController') import('Vector3')");
    }
    // This body runs before the base fixture is torn down, so the controller is reset while the
    // base is still there.
    ~SoundControllerLuaTest() override { SoundController::Reset(); }

    static SoundController& sound() { return SoundController::Instance(); }
};

TEST_F(SoundControllerLuaTest, AScriptPlaysAnEffectAndMusicThroughTheSharedInstance)
{
    Run("local s = SoundController.Instance "
        "s:Initialize() "
        "s:PlaySound('ACCEPT') "
        "s:PlayBackgroundMusic('Theme01')");
    // A new effect loads its clip and starts in its first frame, so IsPlaying would still be false
    // without this.
    app.RunFrame();
    GameObject* accept = GameObject::Find("Sounds/ACCEPT");
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(accept->GetComponent<AudioSource>()->IsPlaying());
    GameObject* music = sound().MusicObject();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetName(), "BackgroundMusicTheme01");
    EXPECT_TRUE(music->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(SoundControllerLuaTest, ScriptsReadAndWriteTheFieldsWithoutSaving)
{
    EXPECT_FALSE(Eval("SoundController.Instance.isMusicMute").AsBool());
    EXPECT_EQ(Eval("SoundController.Instance.effectVolume").AsNumber(), 1);
    Run("local s = SoundController.Instance s.isMusicMute = true s.isEffectMute = true "
        "s.effectVolume = 0.5 s.musicVolume = 0.25");
    EXPECT_TRUE(sound().isMusicMute);
    EXPECT_TRUE(sound().isEffectMute);
    EXPECT_EQ(sound().effectVolume, 0.5f);
    EXPECT_EQ(sound().musicVolume, 0.25f);
    EXPECT_TRUE(Eval("SoundController.Instance.isEffectMute").AsBool());
    EXPECT_FALSE(Settings::HasKey("isMusicMute"));
    EXPECT_FALSE(Settings::HasKey("isEffectMute"));
}

TEST_F(SoundControllerLuaTest, TheMuteSettersSaveAndTheVolumeSettersApply)
{
    Run("local s = SoundController.Instance s:SetMusicMute(true) s:SetEffectMute(true)");
    EXPECT_EQ(Settings::GetInt("isMusicMute"), 1);
    EXPECT_EQ(Settings::GetInt("isEffectMute"), 1);
    EXPECT_TRUE(Eval("SoundController.Instance.isMusicMute").AsBool());
    // Unmuting has to come first, since a muted PlaySound creates no object and the lookup below
    // would find nothing. The volume is set after the sound exists to show that it reaches a live
    // source without a frame.
    Run("local s = SoundController.Instance s:SetEffectMute(false) s:PlaySound('ACCEPT') s:SetEffectVolume(0.5) "
        "s:SetBackgroundMusicVolume(0.75)");
    EXPECT_EQ(Settings::GetInt("isEffectMute"), 0);
    EXPECT_EQ(GameObject::Find("Sounds/ACCEPT")->GetComponent<AudioSource>()->GetVolume(), 0.5f);
    EXPECT_EQ(sound().musicVolume, 0.75f);
}

TEST_F(SoundControllerLuaTest, PlaySound3DTakesAVector)
{
    Run("SoundController.Instance:PlaySound3D('ACCEPT', Vector3.New(4, 5, 6))");
    GameObject* accept = GameObject::Find("Sounds/ACCEPT");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->GetTransform()->GetPosition(), Vector3(4, 5, 6));
}

TEST_F(SoundControllerLuaTest, NewMakesAFurtherObjectApartFromTheInstance)
{
    // `other` is a global on purpose: a local would be gone when the later Eval chunks run.
    Run("other = SoundController.New() other.effectVolume = 0.1");
    EXPECT_FALSE(Eval("other == SoundController.Instance").AsBool());
    EXPECT_EQ(sound().effectVolume, 1);
    // The field is a float, so Lua reads back 0.1f widened to double, which differs from the
    // double 0.1.
    EXPECT_EQ(Eval("other.effectVolume").AsNumber(), static_cast<double>(0.1f));
    EXPECT_TRUE(Eval("SoundController.Instance == SoundController.Instance").AsBool());
    EXPECT_EQ(ErrorOf("SoundController.New(1)"), "invalid arguments to method: SoundController.New");
}

TEST_F(SoundControllerLuaTest, TheBridgeChecksTheArguments)
{
    EXPECT_EQ(ErrorOf("SoundController.Instance = nil"), "field or property Instance does not exist");
    // The colon passes the object as an argument, so a call with empty brackets is counted as one.
    EXPECT_EQ(ErrorOf("SoundController.Instance:PlaySound()"),
              "no overload for method 'SoundController.PlaySound' takes '1' arguments");
    // Lua counts a method call's arguments after the object.
    EXPECT_EQ(ErrorOf("SoundController.Instance:SetMusicMute(1)"),
              "bad argument #1 to 'SetMusicMute' (boolean expected, got number)");
    EXPECT_EQ(ErrorOf("SoundController.PlaySound(nil, 'ACCEPT')"),
              "bad argument #1 to 'PlaySound' (SoundController expected, got nil)");
    EXPECT_EQ(ErrorOf("local x = SoundController.isMusicMute"), "unknown member name isMusicMute");
    // None of the rejected PlaySound calls got as far as adding a sound.
    EXPECT_TRUE(sound().Sounds().empty());
    EXPECT_FALSE(Eval("SoundController.GetClassType() == nil").AsBool());
}

} // namespace
