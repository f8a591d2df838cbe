#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The developer tool that turns the password-encrypted files of a save folder into readable ".xml" copies.
// Its password comes from the environment variable TIANXIA_SAVE_KEY or else the setting "SaveToolKey"; it is
// never stored in the repository or the program, and never logged.
class test
{
public:
    static constexpr const char* KeySetting = "SaveToolKey";
    static constexpr const char* KeyEnvironment = "TIANXIA_SAVE_KEY";

    struct Summary
    {
        int decrypted = 0;
        int failed = 0;
    };

    explicit test(std::string keyString) : m_keyString(std::move(keyString)) {}

    // The plain bytes of an encrypted file; throws on a read or cipher failure.
    std::vector<uint8_t> Decrypt(const std::filesystem::path& filePath) const;
    // Writes the encrypted bytes to the file, replacing it atomically.
    void Encrypt(std::span<const uint8_t> bytes, const std::filesystem::path& filePath) const;
    // Decrypts every file of the folder whose name does not end in ".xml" into that name + ".xml", replacing an
    // older output atomically; a file that fails is logged in one line and the others go on.
    Summary DecryptFolder(const std::filesystem::path& folder) const;

    static Summary DecryptSaveFolder(const std::filesystem::path& folder, const std::string& password);
    // The tool's password: the environment variable, else the setting; none when neither is set.
    static std::optional<std::string> ConfiguredKey();

private:
    std::string m_keyString;
};
