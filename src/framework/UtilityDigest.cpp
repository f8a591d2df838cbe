/*
 * Computes MD5 through OpenSSL and spells the digest out in hexadecimal. The span overload does
 * the work; the text and byte variants convert their input or its result, so a failure in any of
 * them surfaces as the same std::runtime_error.
 */
#include "framework/UtilityDigest.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

std::string OpenSslError()
{
    // Takes the oldest entry off the thread's OpenSSL error queue; 0 means the queue is empty.
    unsigned long code = ERR_get_error();
    if (code == 0) {
        return "unknown error";
    }
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

std::vector<uint8_t> TextBytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

} // namespace

std::string UtilityDigest::GetMD5Hash(std::span<const uint8_t> buff)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(buff.data(), buff.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("GetMD5HashFromFile() fail,error:" + OpenSslError());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so the byte 0xAF becomes "af".
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0F]);
    }
    return text;
}

std::string UtilityDigest::GetMD5Hash(std::string_view str)
{
    return GetMD5Hash(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(str.data()), str.size()));
}

std::vector<uint8_t> UtilityDigest::GetMD5HashBytes(std::span<const uint8_t> buff)
{
    // A digest byte 0x3A therefore arrives as two bytes, 0x33 and 0x61.
    return TextBytes(GetMD5Hash(buff));
}

std::vector<uint8_t> UtilityDigest::GetMD5HashBytes(std::string_view str)
{
    return TextBytes(GetMD5Hash(str));
}
