#pragma once

#include "archive/FileChangeInfo.h"
#include "archive/LZMARawCoder.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace QVN::Compress::LZMA {

// One self-describing compressed frame around a byte stream: Int32 header length, the scrambled header
// (properties, Int64 size, random filler) and the raw LZMA1 stream without end marker.
//
// The stream, object and asynchronous forms never throw: a failure is logged as one information line and the
// output keeps what was written before it. The file forms throw when a file cannot be opened or created.
class LZMAFile
{
public:
    static constexpr int32_t HeaderLength = 77;
    static constexpr int32_t MinHeaderLength = 13;
    static constexpr int FillerLength = 64;
    // No frame decodes to more than this; a larger stored size is refused before anything is written.
    static constexpr int64_t MaxStoredSize = int64_t(1) << 30;

    // The coder's progress object: passes (fileSize, processSize) on to the caller's callback.
    class CodeProgress
    {
    public:
        explicit CodeProgress(Info::ProgressDelegate progress) : m_ProgressDelegate(std::move(progress)) {}
        void SetProgress(int64_t inSize, int64_t outSize);
        void SetProgressPercent(int64_t fileSize, int64_t processSize);

        Info::ProgressDelegate m_ProgressDelegate;
    };

    struct FrameHeader
    {
        int32_t length = 0;
        CoderProperties properties;
        int64_t size = 0;
    };

    static void Compress(std::istream& inputStream, std::ostream& outputStream, Info::ProgressDelegate progress = {});
    static void DeCompress(std::istream& inputStream, std::ostream& outputStream, Info::ProgressDelegate progress = {});

    static void Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                         Info::ProgressDelegate progress = {});
    static void DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                           Info::ProgressDelegate progress = {});

    // Each starts one worker thread and returns at once; the worker shares the streams until it ends.
    static void CompressAsync(std::shared_ptr<std::istream> inputStream, std::shared_ptr<std::ostream> outputStream,
                              Info::ProgressDelegate progress = {});
    static void DeCompressAsync(std::shared_ptr<std::istream> inputStream, std::shared_ptr<std::ostream> outputStream,
                                Info::ProgressDelegate progress = {});
    // Open and create the files on the calling thread (throwing there), then code on a worker.
    static void CompressAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                              Info::ProgressDelegate progress = {});
    static void DeCompressAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                                Info::ProgressDelegate progress = {});

    // The bodies: code inputStream into outputStream with progressDelegate of the record.
    static void Compress(Info::FileChangeInfo& obj);
    static void DeCompress(Info::FileChangeInfo& obj);

    // As the object forms, telling success; the failure is logged either way, and its text goes to error.
    static bool TryCompress(Info::FileChangeInfo& obj, std::string* error = nullptr);
    static bool TryDeCompress(Info::FileChangeInfo& obj, std::string* error = nullptr);

    // Reads the length field and the header at the stream's position and checks them; throws ArchiveError.
    static FrameHeader ReadFrameHeader(std::istream& in, const std::string& where);

    // Joins every worker thread started by the asynchronous forms (called at quit).
    static void WaitForPending();
};

} // namespace QVN::Compress::LZMA
