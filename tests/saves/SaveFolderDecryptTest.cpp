/*
 * Encrypts files into a temporary folder with the tool class and checks the readable copies that
 * DecryptSaveFolder puts beside them. A file decrypts when the folder call gets the password the
 * tool was made with, and the returned summary counts successes and failures. The fixture sets the
 * salt and IV settings before a test makes a tool, and clears the key's environment variable
 * before and after.
 */
#include "archive/ArchiveTestFiles.h"
#include "engine/core/Settings.h"
#include "saves/AES.h"
#include "saves/test.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <gmock/gmock.h>

using namespace archive_test;

namespace {

constexpr const char* Password = "a tool password of our own";

class SaveFolderDecryptTest : public EngineTest
{
protected:
    SaveFolderDecryptTest()
    {
        engine::Settings::SetString(AES::SaltSetting, "VGlhbnhpYVRlc3RTYWx0IQ==");
        engine::Settings::SetString(AES::IVSetting, "VGlhbnhpYVRlc3RJVi0xNg==");
        // The environment belongs to the whole process, so a key set outside or by another test
        // would otherwise win over the setting.
        unsetenv(test::KeyEnvironment);
    }
    ~SaveFolderDecryptTest() override { unsetenv(test::KeyEnvironment); }

    TempFolder folder;
};

TEST_F(SaveFolderDecryptTest, EveryFileNotEndingInXmlGetsAReadableCopyBesideIt)
{
    test tool(Password);
    tool.Encrypt(Bytes("<GameRecord>one</GameRecord>"), folder / "MOD_DROLM1.bin");
    tool.Encrypt(Bytes("<GameRecord>two</GameRecord>"), folder / "MOD_DROLM2.bin");
    tool.Encrypt(Bytes("template"), folder / "GeneralDataTemplate");
    WriteFile(folder / "notes.xml", "left alone");

    test::Summary summary = test::DecryptSaveFolder(folder.Path(), Password);
    // Four files are there but three count: notes.xml is skipped and adds to neither number. A
    // copy's name is the full name plus .xml, so MOD_DROLM1.bin becomes MOD_DROLM1.bin.xml.
    EXPECT_EQ(summary.decrypted, 3);
    EXPECT_EQ(summary.failed, 0);
    EXPECT_EQ(ReadFile(folder / "MOD_DROLM1.bin.xml"), "<GameRecord>one</GameRecord>");
    EXPECT_EQ(ReadFile(folder / "MOD_DROLM2.bin.xml"), "<GameRecord>two</GameRecord>");
    EXPECT_EQ(ReadFile(folder / "GeneralDataTemplate.xml"), "template");
    EXPECT_EQ(ReadFile(folder / "notes.xml"), "left alone");
    EXPECT_FALSE(std::filesystem::exists(folder / "notes.xml.xml"));
}

TEST_F(SaveFolderDecryptTest, AFailingFileIsLoggedOnceAndTheOthersGoOn)
{
    test tool(Password);
    WriteFile(folder / "MOD_DROLM1.bin", "these bytes were never encrypted");
    tool.Encrypt(Bytes("second"), folder / "MOD_DROLM2.bin");
    tool.Encrypt(Bytes("third"), folder / "MOD_DROLM3.bin");

    test::Summary summary = test::DecryptSaveFolder(folder.Path(), Password);
    EXPECT_EQ(summary.decrypted, 2);
    EXPECT_EQ(summary.failed, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "MOD_DROLM1.bin.xml"));
    EXPECT_EQ(ReadFile(folder / "MOD_DROLM3.bin.xml"), "third");
    std::vector<std::string> errors = log.Texts(engine::LogType::Error);
    // Stops the test if nothing was logged, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("MOD_DROLM1.bin"));
    for (const auto& line : log.Texts()) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(Password)));
    }
}

TEST_F(SaveFolderDecryptTest, AnOlderOutputIsReplacedWholeAndNoPartialFileStays)
{
    test tool(Password);
    tool.Encrypt(Bytes("new"), folder / "MOD_DROLM4.bin");
    // The old copy is longer than the new text, so writing over it in place without cutting it
    // would leave a tail.
    WriteFile(folder / "MOD_DROLM4.bin.xml", "an older and much longer readable copy");

    test::DecryptSaveFolder(folder.Path(), Password);
    EXPECT_EQ(ReadFile(folder / "MOD_DROLM4.bin.xml"), "new");
    // Two files are the encrypted one and its copy, with no temporary file beside them.
    EXPECT_EQ(ReadTree(folder.Path()).size(), 2u);
}

TEST_F(SaveFolderDecryptTest, TheWrongPasswordFailsEveryFile)
{
    test(Password).Encrypt(Bytes("content"), folder / "MOD_DROLM5.bin");
    test::Summary summary = test::DecryptSaveFolder(folder.Path(), "another password");
    EXPECT_EQ(summary.decrypted, 0);
    EXPECT_EQ(summary.failed, 1);
}

TEST_F(SaveFolderDecryptTest, ThePasswordComesFromTheEnvironmentElseTheSetting)
{
    EXPECT_EQ(test::ConfiguredKey(), std::nullopt);
    engine::Settings::SetString(test::KeySetting, "from the setting");
    EXPECT_EQ(test::ConfiguredKey(), "from the setting");
    // The setting is still present, so this shows that the environment comes first. The final 1
    // lets setenv replace an existing value.
    setenv(test::KeyEnvironment, "from the environment", 1);
    EXPECT_EQ(test::ConfiguredKey(), "from the environment");
}

} // namespace
