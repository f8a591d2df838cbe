#pragma once

#include "archive/FileChangeInfo.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace QVN::Compress::UPK {

// What a pack or unpack did, for tools that must tell success from failure.
struct UPKReport
{
    int64_t entries = 0;               // entries packed, or entries in the archive's table
    int64_t written = 0;               // files written by unpacking
    int64_t bytes = 0;                 // total frame bytes
    int64_t metaSkipped = 0;           // ".meta" files that packing left out
    std::vector<std::string> problems; // one line per skipped or failed entry
    bool Ok() const { return problems.empty(); }
};

// Packs every file of a folder tree into one UPK archive (Int32 count, the entry table, one LZMA file frame per
// file) and unpacks such an archive into a folder.
//
// Unpacking never writes outside the target folder: an entry with a ".." segment, or whose place resolves
// outside the folder through links already there, is skipped with a warning, and files are created without
// following a link at their own name. Every count, offset and size in the table is checked against the archive
// before anything is allocated or written; a damaged table is an ArchiveError naming the archive and the byte.
class UPKFolder
{
public:
    struct OneFileInfor
    {
        int32_t id = 0;
        int32_t startPos = 0;
        int32_t size = 0;
        int32_t pathLength = 0;
        std::string path;
        std::vector<uint8_t> data; // the entry's frame, while packing
    };

    class CodeProgress
    {
    public:
        explicit CodeProgress(Info::ProgressDelegate progress) : m_ProgressDelegate(std::move(progress)) {}
        void SetProgress(int64_t inSize, int64_t outSize);
        void SetProgressPercent(int64_t fileSize, int64_t processSize);

        Info::ProgressDelegate m_ProgressDelegate;
    };

    // Packing: progress is (listed files, index) while compressing, then (frame bytes, bytes written).
    static void PackFolder(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                           Info::ProgressDelegate progress = {});
    static void PackFolder(const std::filesystem::path& inpath, std::ostream& outStream,
                           Info::ProgressDelegate progress = {});
    static void PackFolderAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                                Info::ProgressDelegate progress = {});
    static void PackFolderAsync(const std::filesystem::path& inpath, std::shared_ptr<std::ostream> outStream,
                                Info::ProgressDelegate progress = {});

    // Unpacking: progress is (frame bytes, bytes processed).
    static void UnPackFolder(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                             Info::ProgressDelegate progress = {});
    static void UnPackFolder(std::istream& inputStream, const std::filesystem::path& outpath,
                             Info::ProgressDelegate progress = {});
    // Unpack over frames on a new "UnPack" object; progress comes at the end of each slice and (1, 1) at the end.
    static void UnPackFolderAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                                  Info::ProgressDelegate progress = {});
    static void UnPackFolderAsync(std::shared_ptr<std::istream> inputStream, const std::filesystem::path& outpath,
                                  Info::ProgressDelegate progress = {});

    // The bodies: packing uses inpath, outputStream, progressDelegate; unpacking inputStream, outpath and
    // progressDelegate.
    static void PackFolder(Info::FileChangeInfo& obj);
    static void UnPackFolder(Info::FileChangeInfo& obj);
    static engine::Routine UnPackFolderEnum(std::shared_ptr<Info::FileChangeInfo> obj,
                                            engine::Ref<engine::GameObject> go);

    // The same work with a report of what was skipped or failed. `byteProgress`, for progress bars, is called
    // often, inside large files too, in one unit throughout: (bytes of all files, bytes compressed) when packing,
    // (frame bytes, frame bytes decoded) when unpacking.
    static UPKReport PackFolderReport(const std::filesystem::path& inpath, std::ostream& outStream,
                                      const Info::ProgressDelegate& progress = {},
                                      const Info::ProgressDelegate& byteProgress = {});
    static UPKReport UnPackFolderReport(std::istream& inputStream, const std::filesystem::path& outpath,
                                        const Info::ProgressDelegate& progress = {},
                                        const std::string& archiveName = "archive",
                                        const Info::ProgressDelegate& byteProgress = {});

    // Reads and checks the entry table of the archive in the stream, in record order.
    static std::vector<OneFileInfor> ReadTable(std::istream& archive, const std::string& archiveName);
    // The entry's frame bytes, read from the archive at its offset.
    static std::vector<uint8_t> ReadEntryData(std::istream& archive, const OneFileInfor& entry,
                                              const std::string& archiveName);

    // Joins every packing worker thread started so far (called at quit).
    static void WaitForPending();
};

} // namespace QVN::Compress::UPK
