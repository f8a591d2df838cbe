/*
 * Checks how the game's option flags are stored, read back and defaulted. A table pairs each saved
 * flag's key with its field, setter and default, so one loop can run the same check on them all.
 * Setters write to the engine's settings store, and GetSetting fills the fields from it. Restart
 * replaces the engine over the same data folder, which separates what reached the disk from what
 * was only in memory.
 */
#include "support/EngineFixture.h"

#include "engine/core/Settings.h"
#include "framework/startup/GamePublic.h"

#include <optional>
#include <string>

using engine::Settings;

namespace {

// The members are pointers to a field and a setter of GamePublic, applied to an object with the .*
// operator. A new saved flag needs a row in the table below to be covered by the loops.
struct Flag
{
    const char* key;
    bool GamePublic::*field;
    void (GamePublic::*set)(bool);
    bool defaultValue;
};

const Flag kFlags[] = {
    {"SpeedUp", &GamePublic::IsSpeedUp, &GamePublic::SetSpeedUp, false},
    {"SoldierHalf", &GamePublic::IsSoldierHalf, &GamePublic::SetSoldierHalf, false},
    {"IsLevelUp", &GamePublic::IsLevelUp, &GamePublic::SetIsLevelUp, false},
    {"IsSeckill", &GamePublic::IsSeckill, &GamePublic::SetIsSeckill, false},
    {"IsHelper", &GamePublic::IsHelper, &GamePublic::SetIsHelper, true},
    {"IsShowScene", &GamePublic::IsShowScene, &GamePublic::SetIsScene, false},
    {"IsGeneralStatus", &GamePublic::IsGeneralStatus, &GamePublic::SetIsGeneralStatus, false},
    {"IsIntellect", &GamePublic::IsIntellect, &GamePublic::SetIsIntellect, false},
    {"IsSoldier", &GamePublic::IsSoldier, &GamePublic::SetIsSoldier, false},
    {"IsAutoSave", &GamePublic::IsAutoSave, &GamePublic::SetIsAutoSave, false},
};

// Must match the logged text exactly, since the tests count this whole message.
std::string DamagedMessage(const std::string& key)
{
    return "GetSetting: the setting " + key + " is not true or false; its default is used";
}

// A settings store that starts empty, as on a fresh install, under an engine that can be restarted.
class GamePublicSettingsTest : public testing::Test
{
protected:
    GamePublicSettingsTest()
    {
        // The engine has to exist before its settings can be used. The emptied store is then
        // saved, so that a later Restart does not read back values left on disk.
        Restart();
        Settings::DeleteAll();
        Settings::Save();
    }

    // A new engine, and with it a new settings service, over the same data folder: the next run.
    void Restart()
    {
        // Ends the old engine before the new options are built. With emplace alone, its argument
        // would be evaluated while the old engine was still running.
        app.reset();
        app.emplace(EngineTest::MakeOptions());
    }

    engine::LogCapture log;
    std::optional<engine::Application> app;
};

TEST_F(GamePublicSettingsTest, AnEmptyStoreGivesTheDefaultsWithOnlyTheHelperOn)
{
    GamePublic game;
    // Both are switched on so that GetSetting has something to turn off.
    game.IsAddGeneral = true;
    game.IsBattleSkip = true;
    game.GetSetting();
    for (const Flag& flag : kFlags) {
        SCOPED_TRACE(flag.key);
        EXPECT_EQ(game.*flag.field, flag.defaultValue);
    }
    EXPECT_FALSE(game.IsAddGeneral);
    EXPECT_FALSE(game.IsBattleSkip);
    EXPECT_EQ(game.Difficulty(), 0);
}

TEST_F(GamePublicSettingsTest, TheTwoUnsavedFlagsStayOffWhateverIsAsked)
{
    GamePublic game;
    game.SetIsBattleSkip(true);
    game.SetIsAddGeneral(true);
    EXPECT_FALSE(game.IsBattleSkip);
    EXPECT_FALSE(game.IsAddGeneral);
    EXPECT_FALSE(Settings::HasKey("IsBattleSkip"));
    EXPECT_FALSE(Settings::HasKey("IsAddGeneral"));
}

TEST_F(GamePublicSettingsTest, EachFlagIsWrittenCapitalisedAndSavedAtOnce)
{
    for (const Flag& flag : kFlags) {
        SCOPED_TRACE(flag.key);
        GamePublic game;
        // The opposite of the default, so a setter that did nothing would be caught.
        const bool value = !flag.defaultValue;
        (game.*flag.set)(value);
        EXPECT_EQ(game.*flag.field, value);
        EXPECT_EQ(Settings::GetString(flag.key), value ? "True" : "False");
        // What a new run would read from the data folder.
        Settings::Store onDisk(app->DataFolder() / "settings.xml");
        // This store is read from the file itself, so a value held only in the running service
        // would not be found.
        auto stored = onDisk.values.find(flag.key);
        ASSERT_NE(stored, onDisk.values.end());
        EXPECT_EQ(std::get<std::string>(stored->second), value ? "True" : "False");
    }
}

TEST_F(GamePublicSettingsTest, OnlyTheSetOperationsSurviveARestart)
{
    {
        GamePublic game;
        game.SetIsAutoSave(true);
        game.SetIsHelper(false);
        // The field alone changes this run only.
        game.IsSoldier = true;
    }
    Restart();
    GamePublic game;
    game.GetSetting();
    EXPECT_TRUE(game.IsAutoSave);
    EXPECT_FALSE(game.IsHelper);
    EXPECT_FALSE(game.IsSoldier);
}

TEST_F(GamePublicSettingsTest, StoredFlagsReadIgnoringCaseAndSurroundingSpace)
{
    struct Case
    {
        std::string stored;
        bool value;
    };
    // Each text is stored under two flags with opposite defaults, false for IsSoldier and true for
    // IsHelper. If a text were ignored, one of the two would show the wrong value.
    const Case cases[] = {{"True", true}, {"TRUE", true}, {" true\t", true}, {"False", false}, {"fAlSe", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Settings::SetString("IsSoldier", c.stored);
        Settings::SetString("IsHelper", c.stored);
        GamePublic game;
        game.GetSetting();
        EXPECT_EQ(game.IsSoldier, c.value);
        EXPECT_EQ(game.IsHelper, c.value);
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(GamePublicSettingsTest, ADamagedValueIsLoggedWithItsKeyAndTheDefaultIsUsed)
{
    for (const Flag& c : kFlags) {
        SCOPED_TRACE(c.key);
        log.Clear();
        Settings::DeleteAll();
        // The other flags still read their stored values.
        Settings::SetString("IsSoldier", "True");
        // In the IsSoldier round this overwrites the good value stored just before, which is why
        // the check on the other flag is skipped for that key.
        Settings::SetString(c.key, "yes");
        GamePublic game;
        game.GetSetting();
        EXPECT_EQ(game.*c.field, c.defaultValue);
        if (std::string(c.key) != "IsSoldier") {
            EXPECT_TRUE(game.IsSoldier);
        }
        EXPECT_EQ(log.Count(DamagedMessage(c.key)), 1u);
    }
    // A value of another kind than text is as damaged.
    Settings::DeleteAll();
    Settings::SetInt("IsHelper", 1);
    GamePublic game;
    game.GetSetting();
    // True is the default and also what a 1 might be taken for, so the logged message is what
    // proves the number was refused.
    EXPECT_TRUE(game.IsHelper);
    EXPECT_TRUE(log.Contains(DamagedMessage("IsHelper")));
}

TEST_F(GamePublicSettingsTest, TheDifficultySetterStoresWithoutWriting)
{
    {
        GamePublic game;
        game.SetDifficulty(2);
        EXPECT_EQ(Settings::GetInt("Difficulty", 0), 2);
    }
    // The value could be read in the run that set it, but nothing saved it, so the next run does
    // not have the key.
    Restart();
    EXPECT_FALSE(Settings::HasKey("Difficulty"));
}

} // namespace
