/*
 * Checks how the mute flags and volumes of the sound service pass between the live SoundController
 * and the stored settings. The fixture hands over a controller that was reset and then initialized
 * from a fresh data folder. A later run is played in two ways: NextRun reads settings.xml again
 * from disk, or Reset followed by Initialize builds a new controller from the saved values. Mute
 * flags must survive that trip, while volumes must return to 1.
 */
#include "SoundTestSupport.h"

#include "engine/core/Settings.h"

#include <variant>

using namespace engine;

namespace {

using SoundSettingsTest = SoundTest;

// The settings as the next run reads them from the data folder.
Settings::Store NextRun()
{
    return Settings::Store(Application::Get().DataFolder() / "settings.xml");
}

int StoredInt(const Settings::Store& store, const std::string& key)
{
    // A missing key and a value of another type both give -1, so an expected 0 also proves that
    // the key was written as an int.
    auto it = store.values.find(key);
    if (it == store.values.end()) {
        return -1;
    }
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : -1;
}

TEST_F(SoundSettingsTest, AFreshInstallIsNotMutedAndPlaysAtFullVolume)
{
    EXPECT_FALSE(sound().isMusicMute);
    EXPECT_FALSE(sound().isEffectMute);
    EXPECT_EQ(sound().effectVolume, 1);
    EXPECT_EQ(sound().musicVolume, 1);
    EXPECT_FALSE(Settings::HasKey("isMusicMute"));
    EXPECT_FALSE(Settings::HasKey("isEffectMute"));
}

TEST_F(SoundSettingsTest, OnlyAStoredOneReadsAsMuted)
{
    struct Case
    {
        int stored; // -1: no key
        bool muted;
    };
    const Case cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}, {-5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this, a case with no key would read the value left by the case before it.
        Settings::DeleteAll();
        if (c.stored != -1) {
            Settings::SetInt("isMusicMute", c.stored);
            Settings::SetInt("isEffectMute", c.stored);
        }
        SoundController::Reset();
        sound().Initialize();
        EXPECT_EQ(sound().isMusicMute, c.muted);
        EXPECT_EQ(sound().isEffectMute, c.muted);
    }
}

TEST_F(SoundSettingsTest, TheMuteSettingsAreSavedForTheNextRun)
{
    sound().SetMusicMute(true);
    sound().SetEffectMute(true);
    EXPECT_EQ(StoredInt(NextRun(), "isMusicMute"), 1);
    EXPECT_EQ(StoredInt(NextRun(), "isEffectMute"), 1);

    sound().SetEffectMute(false);
    EXPECT_EQ(StoredInt(NextRun(), "isMusicMute"), 1);
    EXPECT_EQ(StoredInt(NextRun(), "isEffectMute"), 0);
    sound().SetMusicMute(false);
    EXPECT_EQ(StoredInt(NextRun(), "isMusicMute"), 0);
}

TEST_F(SoundSettingsTest, ANewInstanceReadsTheSavedMuteSettings)
{
    sound().SetMusicMute(true);
    SoundController::Reset();
    // Reset alone gives the unmuted default; the saved flag arrives with Initialize.
    EXPECT_FALSE(sound().isMusicMute);
    sound().Initialize();
    EXPECT_TRUE(sound().isMusicMute);
    EXPECT_FALSE(sound().isEffectMute);
}

TEST_F(SoundSettingsTest, VolumesAreNotSaved)
{
    sound().SetEffectVolume(0.2f);
    sound().SetBackgroundMusicVolume(0.3f);
    EXPECT_TRUE(NextRun().values.empty());
    SoundController::Reset();
    sound().Initialize();
    EXPECT_EQ(sound().effectVolume, 1);
    EXPECT_EQ(sound().musicVolume, 1);
}

} // namespace
