/*
 * Runs the developer tools by name and checks their exit codes, their printed text and the files
 * they leave in the data and save folders. A tool that has done its work gives 0, one that failed
 * gives 1, the decryption without a key gives 2, and an unknown name gives no value at all. The
 * converter is also tried as a component in a scene, where no tool name is involved.
 */
#include "framework/tools/DeveloperTools.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/resources/Texture.h"
#include "framework/GameDefine.h"
#include "framework/tools/TestPNGTextureData.h"
#include "saves/AES.h"
#include "saves/test.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <sstream>

using namespace engine;

namespace {

class DeveloperToolsTest : public EngineTest
{
protected:
    // Cleared before and after, so a key set in the environment of whoever runs the tests cannot
    // change the results.
    DeveloperToolsTest() { unsetenv(test::KeyEnvironment); }
    ~DeveloperToolsTest() override { unsetenv(test::KeyEnvironment); }

    // A 3 x 2 picture with a colour of its own in every pixel, as FACE001.png in the data folder.
    std::shared_ptr<Texture> WriteFace()
    {
        std::shared_ptr<Texture> face = Texture::Create(3, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Red tells the column and green the row: the pixel at x 2, y 1 is (12, 21, 30,
                // 255). A flipped or shifted picture would therefore show.
                face->SetPixel32(x, y, Color32(static_cast<uint8_t>(10 + x), static_cast<uint8_t>(20 + y), 30, 255));
            }
        }
        EXPECT_TRUE(FileSystem::WriteAllBytes(app.DataFolder() / "FACE001.png", face->EncodeToPNG()));
        return face;
    }
    std::optional<int> Run(const std::string& tool)
    {
        // Empties the text of the previous run, so a message found afterwards comes from this one.
        out.str("");
        return RunDeveloperTool(tool, out);
    }

    std::ostringstream out;
};

TEST_F(DeveloperToolsTest, TheFacePictureBecomesItsRawPixelBytes)
{
    std::shared_ptr<Texture> face = WriteFace();
    EXPECT_EQ(Run("TestPNGTextureData"), 0);
    auto bytes = FileSystem::ReadAllBytes(app.DataFolder() / "FACE001.bytes");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 3u * 2u * 4u);
    std::span<const uint8_t> expected = face->GetRawData();
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), expected.begin(), expected.end()));
    // As the engine holds them: the bottom row first, RGBA.
    EXPECT_EQ((*bytes)[0], 10);
    EXPECT_EQ((*bytes)[1], 20);
    // Byte 13 is the green of the first pixel in the second row, 20 + 1.
    EXPECT_EQ((*bytes)[3 * 4 + 1], 21);
}

TEST_F(DeveloperToolsTest, AMissingOrBrokenFacePictureFails)
{
    EXPECT_EQ(Run("TestPNGTextureData"), 1);
    EXPECT_NE(out.str().find("FACE001.png was not converted"), std::string::npos) << out.str();
    ASSERT_TRUE(FileSystem::WriteAllText(app.DataFolder() / "FACE001.png", "not a picture"));
    EXPECT_EQ(Run("TestPNGTextureData"), 1);
    // A failed conversion must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "FACE001.bytes"));
}

TEST_F(DeveloperToolsTest, PlacedInASceneTheConverterWorksOnItsFirstFrame)
{
    WriteFace();
    GameObject::Create("Tool")->AddComponent<TestPNGTextureData>();
    app.RunFrame();
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "FACE001.bytes"));
}

TEST_F(DeveloperToolsTest, TheSaveDecryptionRefusesToRunWithoutAKey)
{
    // The save folder does not exist here either, yet the result is 2 and not 1: the key is
    // checked first.
    EXPECT_EQ(Run("test"), 2);
    EXPECT_NE(out.str().find("no key is configured"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(test::KeyEnvironment), std::string::npos);
}

TEST_F(DeveloperToolsTest, TheSaveDecryptionMakesReadableCopiesOfTheSaveFolder)
{
    // Set before anything is encrypted and left alone until the tool has run, because decryption
    // gives the text back only with the values used to encrypt it.
    Settings::SetString(AES::SaltSetting, "VGlhbnhpYVRlc3RTYWx0IQ==");
    Settings::SetString(AES::IVSetting, "VGlhbnhpYVRlc3RJVi0xNg==");
    Settings::SetString(test::KeySetting, "a key of the tests");
    EXPECT_EQ(Run("test"), 1);
    EXPECT_NE(out.str().find("there is no save folder"), std::string::npos) << out.str();

    std::filesystem::path folder = GameDefine::SaveDir();
    std::filesystem::create_directories(folder);
    const std::string record = "<GameRecord>slot one</GameRecord>";
    test("a key of the tests")
        .Encrypt(std::span(reinterpret_cast<const uint8_t*>(record.data()), record.size()), folder / "MOD_DROLM1.bin");
    EXPECT_EQ(Run("test"), 0);
    // The copy keeps the full name and adds .xml, so it lies beside the encrypted file without
    // replacing it.
    EXPECT_EQ(FileSystem::ReadAllText(folder / "MOD_DROLM1.bin.xml"), record);
    EXPECT_NE(out.str().find("1 decrypted, 0 failed"), std::string::npos) << out.str();
    // The key is never shown.
    EXPECT_EQ(out.str().find("a key of the tests"), std::string::npos);
    // The log is searched as well as the printed text, and covers both runs of this test.
    for (const std::string& text : log.Texts()) {
        EXPECT_EQ(text.find("a key of the tests"), std::string::npos) << text;
    }
}

TEST_F(DeveloperToolsTest, AnUnknownToolIsNone)
{
    // No value, unlike an exit code, lets the caller tell an unknown name from a tool that ran and
    // failed.
    EXPECT_EQ(Run("TestLua"), std::nullopt);
    EXPECT_EQ(Run(""), std::nullopt);
}

} // namespace
