/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decode checks length,
 * padding and alphabet itself before calling OpenSSL, whose decoder would otherwise skip blanks
 * around the text.
 */
#include "saves/Base64.h"

#include <openssl/evp.h>
#include <stdexcept>

std::string Base64::Encode(std::span<const uint8_t> bytes)
{
    // Four characters for each started group of 3 bytes: 16 bytes give 24. The encoder also writes
    // a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text)
{
    auto isAlphabet = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    if (text.size() % 4 != 0) {
        throw std::runtime_error("the text is not Base64: its length is not a multiple of 4");
    }
    size_t padding = 0;
    // At most two "=" count as padding; a third falls to the alphabet check below, so "A===" is
    // refused at position 1.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (size_t i = 0; i + padding < text.size(); ++i) {
        if (!isAlphabet(text[i])) {
            throw std::runtime_error("the text is not Base64: bad character at position " + std::to_string(i));
        }
    }
    // Sized for full groups first: "TQ==" decodes to 3 bytes, and taking off its 2 padding
    // characters leaves 1.
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) {
        throw std::runtime_error("the text is not Base64");
    }
    // The block decoder counts the padding as zero bytes.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}
