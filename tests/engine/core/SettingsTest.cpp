/*
 * Writes settings with one Application and reads them with the next, and checks how a settings
 * file that cannot be read is put aside. The two applications share a data folder, and the first
 * is closed by the end of its scope before the second opens, so a value can reach the second by
 * way of the disk alone. The static Settings functions are called while an application is open.
 * Two tests use Settings::Store directly, to reach its parser and its refusal to write.
 */
#include "support/EngineFixture.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Settings.h"

#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace engine;

namespace {

TEST(SettingsTest, ValuesSurviveSaveAndANewApplication)
{
    {
        Application app(EngineTest::MakeOptions());
        Settings::SetInt("Difficulty", 2);
        Settings::SetFloat("Volume", 0.75f);
        Settings::SetString("IsAutoSave", "True");
        // Non-ASCII text together with characters that have a meaning in XML: unescaped, the
        // quotes would end the attribute and the < would break the file.
        Settings::SetString("Name", "曹操 <&> \"quoted\"");
        ASSERT_TRUE(Settings::Save());
    }
    Application app(EngineTest::MakeOptions());
    EXPECT_EQ(Settings::GetInt("Difficulty", 0), 2);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Volume", 0), 0.75f);
    EXPECT_EQ(Settings::GetString("IsAutoSave", "False"), "True");
    EXPECT_EQ(Settings::GetString("Name"), "曹操 <&> \"quoted\"");
    EXPECT_EQ(Settings::GetInt("Missing", 7), 7);
    // A key read as another type gives the default.
    EXPECT_EQ(Settings::GetInt("IsAutoSave", -1), -1);
    // No temporary file may remain beside the settings once Save() has succeeded.
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "settings.xml.tmp"));
}

TEST(SettingsTest, UnsavedChangesAreNotWritten)
{
    {
        Application app(EngineTest::MakeOptions());
        Settings::SetInt("Difficulty", 3);
    }
    Application app(EngineTest::MakeOptions());
    // Closing the application without a save drops the change.
    EXPECT_FALSE(Settings::HasKey("Difficulty"));
}

TEST(SettingsTest, ADamagedFileIsSetAsideWithAWarningAndDefaultsAreUsed)
{
    // Four kinds of damage: a number with letters after it, text that is not XML, a wrong root
    // element, and an entry without a key.
    const char* damaged[] = {"<settings><int key=\"a\" value=\"12x\"/></settings>", "not xml at all <",
                             "<other/>", "<settings><int value=\"1\"/></settings>"};
    for (const char* content : damaged) {
        std::filesystem::path file;
        {
            // Opened just to learn the path. It closes before the damaged text is written, so the
            // application under test is the one that meets it.
            Application probe(EngineTest::MakeOptions());
            file = probe.DataFolder() / "settings.xml";
        }
        // Frees the name used in the round before; a copy left there would let the check below
        // pass without a new move.
        std::filesystem::remove(file.string() + ".damaged");
        std::ofstream(file) << content;
        // The capture must exist before the application, because the warning is logged while that
        // starts.
        LogCapture log;
        Application app(EngineTest::MakeOptions());
        EXPECT_EQ(Settings::GetInt("a", 5), 5) << content;
        EXPECT_EQ(log.Texts(LogType::Warning).size(), 1u) << content;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << content;
        EXPECT_FALSE(std::filesystem::exists(file)) << content;
    }
}

// The settings file of a fresh data folder, with no application left open.
std::filesystem::path SettingsFile()
{
    Application probe(EngineTest::MakeOptions());
    return probe.DataFolder() / "settings.xml";
}

// A file that cannot be read gives "(none)", which a failed comparison shows as different from an
// empty file.
std::string TextOf(const std::filesystem::path& file)
{
    return FileSystem::ReadAllText(file).value_or("(none)");
}

TEST(SettingsTest, WhatCannotBeReadAsAFileCountsAsDamagedAndIsSetAside)
{
    // A folder or a FIFO in the file's place: neither is read (a FIFO would block the start for good).
    struct Case
    {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inner"); }},
        {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = SettingsFile();
        // The round before saved a regular file here, and neither a folder nor a FIFO can be made
        // over it.
        std::filesystem::remove_all(file);
        c.make(file);
        LogCapture log;
        {
            Application app(EngineTest::MakeOptions());
            EXPECT_EQ(Settings::GetInt("a", 5), 5) << c.name;
            EXPECT_EQ(log.Texts(LogType::Warning).size(), 1u) << c.name;
            // Once the entry is moved, its place is free again: saving works as usual, and the
            // next application reads 6.
            Settings::SetInt("a", 6);
            EXPECT_TRUE(Settings::Save()) << c.name;
        }
        // symlink_status looks at the entry itself and does not follow a link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged"))) << c.name;
        Application app(EngineTest::MakeOptions());
        EXPECT_EQ(Settings::GetInt("a", 5), 6) << c.name;
        std::filesystem::remove_all(file.string() + ".damaged");
    }
}

TEST(SettingsTest, EveryDamagedFileKeepsItsOwnSetAsideCopy)
{
    std::filesystem::path file = SettingsFile();
    // The names in the order they are taken: the plain suffix first, then numbers from 1 while
    // earlier copies exist.
    const std::string copies[] = {".damaged", ".damaged.1", ".damaged.2"};
    for (const std::string& copy : copies) {
        std::ofstream(file) << "damaged before " << copy;
        LogCapture log;
        Application app(EngineTest::MakeOptions());
        EXPECT_FALSE(Settings::HasKey("a"));
        ASSERT_EQ(log.Count("Settings file " + file.string() + " is damaged; it was moved to " + file.string() + copy +
                            " and the defaults are used"),
                  1u)
            << copy;
    }
    // Read after the last round, so a later move that replaced an earlier copy would show here.
    for (const std::string& copy : copies) {
        EXPECT_EQ(TextOf(file.string() + copy), "damaged before " + copy);
    }
}

TEST(SettingsTest, ADamagedFileThatCannotBeSetAsideIsAnErrorAndIsNeverWrittenOver)
{
    // A name so long that the set-aside name is more than a folder entry can hold: the move fails.
    std::filesystem::path file = SettingsFile().parent_path() / (std::string(250, 's') + ".xml");
    std::ofstream(file) << "not xml <";
    LogCapture log;
    Settings::Store store(file);
    EXPECT_TRUE(store.values.empty());
    EXPECT_TRUE(log.Texts(LogType::Warning).empty());
    ASSERT_EQ(log.Texts(LogType::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogType::Error)[0].find("could not be moved aside"), std::string::npos);
    store.values["a"] = 1;
    // The store holds a value, yet it refuses to write, because the file still contains the only
    // copy of the damaged text.
    EXPECT_FALSE(store.Write());
    EXPECT_EQ(TextOf(file), "not xml <");
}

TEST(SettingsTest, ChangedSettingsAreWrittenWhenTheApplicationSavesOnQuit)
{
    {
        Application app(EngineTest::MakeOptions());
        // With nothing changed this succeeds without creating a file.
        EXPECT_TRUE(Settings::SaveIfChanged());
        EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "settings.xml"));
        Settings::SetInt("Difficulty", 3);
        EXPECT_TRUE(Settings::SaveIfChanged());
    }
    Application app(EngineTest::MakeOptions());
    EXPECT_EQ(Settings::GetInt("Difficulty", 0), 3);
}

TEST(SettingsTest, TheReaderTakesSettingsTextAndRefusesDamage)
{
    struct Case
    {
        std::string_view text;
        bool ok;
        size_t count;
    };
    // When parsing fails the map stays empty, even if a good entry came first, as in the case
    // whose root element is never closed. An empty root is valid, empty text is not, and 1e999 is
    // refused as too large for a float.
    const Case cases[] = {
        {"<settings><int key=\"a\" value=\"1\"/><float key=\"b\" value=\"0.5\"/>"
         "<string key=\"c\" value=\"x\"/></settings>",
         true, 3},
        {"<settings/>", true, 0},
        {"", false, 0},
        {"<settings><int key=\"a\" value=\"1\"/>", false, 0},
        {"<settings><bool key=\"a\" value=\"1\"/></settings>", false, 0},
        {"<settings><float key=\"a\" value=\"1e999\"/></settings>", false, 0},
    };
    for (const Case& c : cases) {
        std::map<std::string, Settings::Store::Value> values;
        EXPECT_EQ(Settings::Store::Parse(c.text, values), c.ok) << c.text;
        EXPECT_EQ(values.size(), c.count) << c.text;
    }
}

} // namespace
