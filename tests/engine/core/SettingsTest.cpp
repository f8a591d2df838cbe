#include "support/EngineFixture.h"
#include "engine/core/Settings.h"

#include <fstream>

using namespace engine;

namespace {

TEST(SettingsTest, ValuesSurviveSaveAndANewApplication)
{
    {
        Application app(EngineTest::MakeOptions());
        Settings::SetInt("Difficulty", 2);
        Settings::SetFloat("Volume", 0.75f);
        Settings::SetString("IsAutoSave", "True");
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
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "settings.xml.tmp"));
}

TEST(SettingsTest, UnsavedChangesAreNotWritten)
{
    {
        Application app(EngineTest::MakeOptions());
        Settings::SetInt("Difficulty", 3);
    }
    Application app(EngineTest::MakeOptions());
    EXPECT_FALSE(Settings::HasKey("Difficulty"));
}

TEST(SettingsTest, ADamagedFileIsSetAsideWithAWarningAndDefaultsAreUsed)
{
    const char* damaged[] = {"<settings><int key=\"a\" value=\"12x\"/></settings>", "not xml at all <",
                             "<other/>", "<settings><int value=\"1\"/></settings>"};
    for (const char* content : damaged) {
        std::filesystem::path file;
        {
            Application probe(EngineTest::MakeOptions());
            file = probe.DataFolder() / "settings.xml";
        }
        std::filesystem::remove(file.string() + ".damaged");
        std::ofstream(file) << content;
        LogCapture log;
        Application app(EngineTest::MakeOptions());
        EXPECT_EQ(Settings::GetInt("a", 5), 5) << content;
        EXPECT_EQ(log.Texts(LogType::Warning).size(), 1u) << content;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << content;
        EXPECT_FALSE(std::filesystem::exists(file)) << content;
    }
}

} // namespace
