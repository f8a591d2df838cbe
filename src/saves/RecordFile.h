#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The disk side of slot and template files.
struct RecordFile
{
    // The decoded frame of the file. RecordError when it cannot be read, is larger than a frame of maxPayload
    // bytes could be, or its frame claims more than maxPayload bytes.
    static std::vector<uint8_t> ReadPayload(const std::filesystem::path& file, int64_t maxPayload);
    // The same for the bytes of a file; `name` names it in errors.
    static std::vector<uint8_t> DecodePayload(std::span<const uint8_t> bytes, int64_t maxPayload,
                                              const std::string& name);

    // The first (at most) maxPrefix decoded bytes of the file's frame, reading no more of the file than that can
    // need; as much as decodes of a damaged frame, nothing for a file that is no frame.
    static std::vector<uint8_t> ReadPayloadPrefix(const std::filesystem::path& file, size_t maxPrefix);

    // Writes bytes to `temporary` (synced), checks its length on disk against minBytes, then renames it over
    // `file` in one step and syncs the folder: a reader meets the old file or the new one, never neither.
    // RecordError when a step fails; a short temporary file is left as it is and `file` is untouched.
    static void WriteReplacing(const std::filesystem::path& file, const std::filesystem::path& temporary,
                               std::span<const uint8_t> bytes, size_t minBytes);
};
