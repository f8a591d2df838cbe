#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Small whole-file helpers. Failures return nullopt or false; callers decide what to log.
namespace FileSystem {

// Regular files only (a folder, a FIFO or a device gives nullopt without blocking), and at most `maxBytes`.
std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& file, size_t maxBytes = SIZE_MAX);
std::optional<std::string> ReadAllText(const std::filesystem::path& file, size_t maxBytes = SIZE_MAX);

// Creates or truncates the file; parent folders are made as needed.
bool WriteAllBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);
bool WriteAllText(const std::filesystem::path& file, std::string_view text);

// Writes a temporary file beside the target, then renames it over the target, so readers see the old file or
// the new one, never half of one.
bool WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);
bool WriteAtomically(const std::filesystem::path& file, std::string_view text);

// Renames `from` to `to` unless something already has that name: false with `error` set (EEXIST then) otherwise.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

} // namespace FileSystem

} // namespace engine
