#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A password-based byte cipher: AES-256-CBC with PKCS7 padding, the key derived from the password with
// PBKDF2-HMAC-SHA1 (1000 iterations). Salt and IV are 16 bytes each, read as Base64 from the settings
// "AESSalt" and "AESIV"; the repository holds no value for them. Every failure, the refusals of empty
// input included, is thrown to the caller as std::runtime_error.
class AES
{
public:
    static constexpr const char* SaltSetting = "AESSalt";
    static constexpr const char* IVSetting = "AESIV";

    static std::vector<uint8_t> AESEncrypt(std::span<const uint8_t> encryptByte, std::string_view encryptKey);
    static std::vector<uint8_t> AESDecrypt(std::span<const uint8_t> decryptByte, std::string_view decryptKey);
    // Text forms: UTF-8 text in, Base64 of the cipher bytes out, and back.
    static std::string AESEncrypt(std::string_view encryptString, std::string_view encryptKey);
    static std::string AESDecrypt(std::string_view decryptString, std::string_view decryptKey);
};
