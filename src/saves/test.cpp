/*
 * Decrypts save files with the password held in the object and writes encrypted ones. A folder run
 * lists its inputs first, then passes each through ReadWhole, AES and WriteAtomically and counts
 * the results. The helpers report failure by exception; DecryptFolder turns that of a single file
 * into a log line and a count, while a folder that cannot be listed still throws.
 */
#include "saves/test.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "saves/AES.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::vector<uint8_t> ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

// A hidden sibling ending in ".xml", so a run that stops half-way leaves nothing the next run would decrypt.
std::filesystem::path TemporaryFor(const std::filesystem::path& path)
{
    std::string name = ".";
    name += path.filename().string();
    name += ".partial.xml";
    return path.parent_path() / name;
}

void WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::filesystem::path temp = TemporaryFor(path);
    {
        // A failed open needs no test of its own: it sets the fail state, the write does nothing
        // and the check after the flush catches it. The block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    std::error_code ec;
    // Both names share a directory, so the new content takes the old file's place in one step
    // instead of being copied over it.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot replace " + path.string() + ": " + ec.message());
    }
}

} // namespace

std::vector<uint8_t> test::Decrypt(const std::filesystem::path& filePath) const
{
    // The temporary vector lives until the whole expression ends, so the span is valid for the
    // length of the call.
    return AES::AESDecrypt(std::span<const uint8_t>(ReadWhole(filePath)), m_keyString);
}

void test::Encrypt(std::span<const uint8_t> bytes, const std::filesystem::path& filePath) const
{
    // Encryption is finished before any file is touched, so a cipher failure leaves the old
    // content.
    WriteAtomically(filePath, AES::AESEncrypt(bytes, m_keyString));
}

test::Summary test::DecryptFolder(const std::filesystem::path& folder) const
{
    // The outputs land in this same folder, so the names are gathered before the first write;
    // sorting makes the order independent of the directory's.
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.is_regular_file() && !item.path().filename().string().ends_with(".xml")) {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    Summary summary;
    for (const auto& file : files) {
        try {
            std::vector<uint8_t> plain = Decrypt(file);
            std::filesystem::path output = file;
            // Joins without a separator and keeps the old extension: a.dat becomes a.dat.xml.
            output += ".xml";
            WriteAtomically(output, plain);
            ++summary.decrypted;
        } catch (const std::exception& e) {
            engine::Log::Error("test: " + file.filename().string() + " was not decrypted: " + e.what());
            ++summary.failed;
        }
    }
    return summary;
}

test::Summary test::DecryptSaveFolder(const std::filesystem::path& folder, const std::string& password)
{
    return test(password).DecryptFolder(folder);
}

std::optional<std::string> test::ConfiguredKey()
{
    // A variable set to nothing counts as unset, and the setting is asked next.
    if (const char* fromEnvironment = std::getenv(KeyEnvironment); fromEnvironment != nullptr && *fromEnvironment) {
        return std::string(fromEnvironment);
    }
    std::string fromSetting = engine::Settings::GetString(KeySetting);
    if (!fromSetting.empty()) {
        return fromSetting;
    }
    return std::nullopt;
}
