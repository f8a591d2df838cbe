/*
 * Encrypts and decrypts bytes or text with a password. The text forms only add Base64 around the
 * byte forms, which refuse empty input and then share Run for both directions. Run reads salt and
 * IV from the settings on every call, derives the key, and feeds the input through one OpenSSL
 * cipher context. Data decrypts properly only under the same password, salt and IV it was
 * encrypted with.
 */
#include "saves/AES.h"

#include "engine/core/Settings.h"
#include "saves/Base64.h"

#include <array>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

constexpr int Iterations = 1000;
constexpr size_t KeyLength = 32;
constexpr size_t BlockLength = 16;

// Text that is not Base64 and text of the wrong length end in the same error, which names the
// setting. 16 bytes take 24 characters: six groups of 4 decode to 18 bytes, less 2 for the
// padding.
std::array<uint8_t, BlockLength> SettingBytes(const char* key)
{
    std::string text = engine::Settings::GetString(key);
    std::vector<uint8_t> bytes;
    try {
        bytes = Base64::Decode(text);
    } catch (const std::exception&) {
        bytes.clear();
    }
    if (bytes.size() != BlockLength) {
        throw std::runtime_error(std::string("AES: the setting \"") + key +
                                 "\" must hold 16 bytes as 24 Base64 characters");
    }
    std::array<uint8_t, BlockLength> out{};
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

// The derived key, wiped when it goes.
struct Key
{
    std::array<uint8_t, KeyLength> bytes{};
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// Lets unique_ptr free the OpenSSL context on every way out of Run, the throwing ones included.
struct CipherFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<uint8_t> Run(std::span<const uint8_t> input, std::string_view password, bool encrypt)
{
    std::array<uint8_t, BlockLength> salt = SettingBytes(AES::SaltSetting);
    std::array<uint8_t, BlockLength> iv = SettingBytes(AES::IVSetting);
    // Declared before the derivation so that its destructor wipes the key bytes even when a later
    // step throws.
    Key key;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), Iterations, EVP_sha1(), static_cast<int>(key.bytes.size()),
                          key.bytes.data()) != 1) {
        throw std::runtime_error("AES: the key cannot be derived");
    }
    // CBC output is whole blocks, so any other length cannot be a complete cipher text. Encryption
    // takes any length, since padding fills the last block.
    if (!encrypt && input.size() % BlockLength != 0) {
        throw std::runtime_error("AES: the cipher bytes (" + std::to_string(input.size()) +
                                 ") are not a whole number of 16-byte blocks");
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.bytes.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("AES: the cipher cannot be set up");
    }
    // One spare block leaves room for the padding, which is added even to full blocks: 16 plain
    // bytes become 32, and 20 also become 32.
    std::vector<uint8_t> out(input.size() + BlockLength);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw std::runtime_error("AES: the cipher failed");
    }
    int last = 0;
    // Writes the block the update held back, right after the bytes already written. When
    // decrypting, the padding is checked here, so a wrong password normally shows up at this step
    // and not earlier.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        throw std::runtime_error(encrypt ? "AES: the cipher failed"
                                         : "AES: invalid padding (a wrong password or damaged cipher bytes)");
    }
    // Cuts the spare room off. Decrypting 32 bytes that hold 20 gives 16 from the update and 4
    // from the final step.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

std::vector<uint8_t> AES::AESEncrypt(std::span<const uint8_t> encryptByte, std::string_view encryptKey)
{
    if (encryptByte.empty()) {
        throw std::runtime_error("明文不得为空");
    }
    if (encryptKey.empty()) {
        throw std::runtime_error("密钥不得为空");
    }
    return Run(encryptByte, encryptKey, true);
}

std::vector<uint8_t> AES::AESDecrypt(std::span<const uint8_t> decryptByte, std::string_view decryptKey)
{
    if (decryptByte.empty()) {
        throw std::runtime_error("密文不得为空");
    }
    if (decryptKey.empty()) {
        throw std::runtime_error("密钥不得为空");
    }
    return Run(decryptByte, decryptKey, false);
}

std::string AES::AESEncrypt(std::string_view encryptString, std::string_view encryptKey)
{
    return Base64::Encode(AESEncrypt(Bytes(encryptString), encryptKey));
}

std::string AES::AESDecrypt(std::string_view decryptString, std::string_view decryptKey)
{
    // The decoded temporary lives until the end of this statement, so the span over it stays valid
    // for the whole call.
    std::vector<uint8_t> plain = AESDecrypt(std::span<const uint8_t>(Base64::Decode(decryptString)), decryptKey);
    return std::string(plain.begin(), plain.end());
}
