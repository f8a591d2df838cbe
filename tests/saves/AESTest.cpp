/*
 * Checks password-based AES on byte vectors and on its Base64 text form: round trips, one fixed
 * cipher text, repeatability, and the errors for bad input or settings. The fixture puts a test
 * salt and IV into the engine settings before each test, and the AES calls take both from there,
 * so a test that changes a setting changes the later calls in its own body. Errors are recognised
 * by their message text, which the fixture's helper catches and returns.
 */
#include "saves/AES.h"
#include "archive/ArchiveTestFiles.h"
#include "engine/core/Settings.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace archive_test;

namespace {

// Test values of our own: "TianxiaTestSalt!" and "TianxiaTestIV-16".
constexpr const char* TestSalt = "VGlhbnhpYVRlc3RTYWx0IQ==";
// Decodes to 16 bytes, the AES block size, which is the IV length that CBC needs.
constexpr const char* TestIV = "VGlhbnhpYVRlc3RJVi0xNg==";

class AESTest : public EngineTest
{
protected:
    AESTest()
    {
        engine::Settings::SetString(AES::SaltSetting, TestSalt);
        engine::Settings::SetString(AES::IVSetting, TestIV);
    }

    // Turns a thrown std::exception into its text, so a failed match prints the message. A call
    // that returns normally gives the placeholder, which matches none of the expected texts.
    // Anything not derived from std::exception passes through.
    static std::string MessageOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(nothing thrown)";
    }
};

TEST_F(AESTest, CipherBytesDecryptToThePlainBytes)
{
    // The lengths sit on both sides of the 16-byte block edge.
    for (size_t n : {1u, 15u, 16u, 17u, 100u, 4096u}) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> plain = RandomBytes(n, static_cast<uint32_t>(n));
        std::vector<uint8_t> cipher = AES::AESEncrypt(plain, "test-password");
        // Padding adds 1 to 16 bytes, so a whole last block still grows by one: 15 bytes give 16,
        // while 16 and 17 both give 32.
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1));
        EXPECT_EQ(AES::AESDecrypt(cipher, "test-password"), plain);
    }
}

TEST_F(AESTest, MatchesTheStandardCipherAndKeyDerivation)
{
    // openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:test-password -kdfopt hexsalt:<salt>
    //   -kdfopt iter:1000 PBKDF2, then openssl enc -aes-256-cbc -K <key> -iv <iv> -nosalt
    const std::vector<uint8_t> expected = {0xbe, 0xca, 0x4b, 0x2f, 0x47, 0xb3, 0xc0, 0xe7,
                                           0x3a, 0x44, 0x81, 0xa9, 0xdc, 0xa4, 0x6b, 0x3a};
    // The text is 14 bytes in UTF-8, so two bytes of padding fill the single expected block.
    EXPECT_EQ(AES::AESEncrypt(Bytes("三国 Tianxia"), "test-password"), expected);
}

TEST_F(AESTest, TheSamePlainBytesAndPasswordGiveTheSameCipherBytes)
{
    std::vector<uint8_t> plain = Bytes("same input");
    EXPECT_EQ(AES::AESEncrypt(plain, "pw"), AES::AESEncrypt(plain, "pw"));
    // Salt and IV are the same in both calls, so the password alone makes the difference.
    EXPECT_NE(AES::AESEncrypt(plain, "pw"), AES::AESEncrypt(plain, "other"));
}

TEST_F(AESTest, EmptyDataAndPasswordsAreRefusedInOrder)
{
    const std::vector<uint8_t> some = Bytes("data");
    const std::vector<uint8_t> none;
    struct Case
    {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    // Data is checked before the password, which the two "both empty" rows pin down: they expect
    // the data message.
    const std::vector<Case> cases = {
        {"encrypt empty data", [&] { AES::AESEncrypt(none, "pw"); }, "明文不得为空"},
        {"encrypt empty password", [&] { AES::AESEncrypt(some, ""); }, "密钥不得为空"},
        {"encrypt both empty", [&] { AES::AESEncrypt(none, ""); }, "明文不得为空"},
        {"decrypt empty data", [&] { AES::AESDecrypt(none, "pw"); }, "密文不得为空"},
        {"decrypt empty password", [&] { AES::AESDecrypt(AES::AESEncrypt(some, "pw"), ""); }, "密钥不得为空"},
        {"decrypt both empty", [&] { AES::AESDecrypt(none, ""); }, "密文不得为空"},
        {"encrypt empty text", [&] { AES::AESEncrypt(std::string_view(""), "pw"); }, "明文不得为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf(c.call), c.message);
    }
}

TEST_F(AESTest, WrongPasswordsAndDamagedCipherBytesFail)
{
    std::vector<uint8_t> cipher = AES::AESEncrypt(Bytes("guarded content"), "right");
    // About one wrong key in 256 leaves padding that looks valid. The fixed salt, IV and passwords
    // keep this outcome the same on every run.
    EXPECT_THAT(MessageOf([&] { AES::AESDecrypt(cipher, "wrong"); }), testing::HasSubstr("invalid padding"));
    // One byte short of a whole number of blocks, so the length check refuses it even with the
    // right password.
    std::vector<uint8_t> cut(cipher.begin(), cipher.end() - 1);
    EXPECT_THAT(MessageOf([&] { AES::AESDecrypt(cut, "right"); }), testing::HasSubstr("16-byte blocks"));
}

TEST_F(AESTest, TextFormsCarryBase64)
{
    // The string_view argument picks the text overload. Its 16 plain bytes become 32 cipher bytes
    // and so 44 Base64 characters.
    std::string cipher = AES::AESEncrypt(std::string_view("刘备 in Base64"), "pw");
    EXPECT_EQ(cipher.size() % 4, 0u);
    EXPECT_EQ(AES::AESDecrypt(std::string_view(cipher), "pw"), "刘备 in Base64");
    EXPECT_THAT(MessageOf([] { AES::AESDecrypt(std::string_view("not base64!"), "pw"); }),
                testing::HasSubstr("not Base64"));
}

TEST_F(AESTest, MissingOrMalformedSettingsAreReported)
{
    engine::Settings::DeleteKey(AES::SaltSetting);
    EXPECT_THAT(MessageOf([] { AES::AESEncrypt(Bytes("x"), "pw"); }), testing::HasSubstr("AESSalt"));
    // The salt goes back first, so that the next failure can only come from the IV. The new IV is
    // valid Base64 but holds 5 bytes instead of 16.
    engine::Settings::SetString(AES::SaltSetting, TestSalt);
    engine::Settings::SetString(AES::IVSetting, "c2hvcnQ=");
    EXPECT_THAT(MessageOf([] { AES::AESEncrypt(Bytes("x"), "pw"); }), testing::HasSubstr("AESIV"));
}

} // namespace
