/*
 * Packs a folder into one archive, each file compressed as an LZMA frame of its own, and unpacks
 * such archives. An archive is an entry count, a table of ids, offsets, sizes and paths, then the
 * frames in table order. The packing calls all end in PackFolderReport. Unpacking runs either in
 * one go through UnPackFolderReport or spread over engine frames by UnPackFolderEnum, and both
 * give each table entry to UnPackEntry. Background packing goes to one shared set of workers,
 * which WaitForPending joins.
 */
#include "archive/UPKFolder.h"

#include "archive/ArchiveError.h"
#include "archive/LZMAFile.h"
#include "archive/LittleEndian.h"
#include "archive/MemoryStreams.h"
#include "archive/NoFollowFile.h"
#include "archive/PendingWorkers.h"
#include "archive/UPKTargetPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/UnPackComponent.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <system_error>

namespace QVN::Compress::UPK {

namespace {

// The table stores offsets and sizes as signed 32-bit numbers, so header and frames together must
// not pass 2147483647 bytes.
constexpr int64_t MaxArchiveSize = std::numeric_limits<int32_t>::max();
// How long UnPackFolderEnum may work before it gives the frame back to the engine.
constexpr double SliceSeconds = 0.1;

// Made on first use and the same object for every caller, so WaitForPending joins the very workers
// PackFolderAsync started.
PendingWorkers& Workers()
{
    static PendingWorkers workers;
    return workers;
}

std::string Slashes(std::string s)
{
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// The folder's full path with "/" separators; a trailing separator is kept only when the caller gave one.
std::string FullFolderPath(const std::filesystem::path& inpath)
{
    std::string given = Slashes(inpath.string());
    std::string full = Slashes(std::filesystem::absolute(given).lexically_normal().generic_string());
    // PackFolderReport cuts this path's length off each file's path, so the separator shows in the
    // table: for "/a/b" the file "/a/b/c.txt" becomes "/c.txt", for "/a/b/" it becomes "c.txt".
    bool trailing = !given.empty() && given.back() == '/';
    while (!trailing && full.size() > 1 && full.back() == '/') {
        full.pop_back();
    }
    return full;
}

std::filesystem::filesystem_error FileError(const char* what, const std::filesystem::path& path, int code)
{
    return std::filesystem::filesystem_error(what, path, std::error_code(code, std::generic_category()));
}

std::shared_ptr<std::ifstream> OpenArchive(const std::filesystem::path& path)
{
    // Cleared so that a value found after a failed open cannot come from an earlier call. A stream
    // need not set errno, hence the fallback code below.
    errno = 0;
    auto in = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*in) {
        throw FileError("cannot open the archive", path, errno != 0 ? errno : ENOENT);
    }
    return in;
}

std::shared_ptr<std::ofstream> CreateArchive(const std::filesystem::path& path)
{
    errno = 0;
    auto out = std::make_shared<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) {
        throw FileError("cannot create the archive", path, errno != 0 ? errno : EACCES);
    }
    return out;
}

std::string NameOf(const Info::FileChangeInfo& obj)
{
    return obj.inpath.empty() ? "archive" : obj.inpath;
}

// Summed in 64 bits, since the 32-bit sizes of a table can add up to more than 32 bits hold.
int64_t TotalSize(const std::vector<UPKFolder::OneFileInfor>& table)
{
    int64_t total = 0;
    for (const auto& e : table) {
        total += e.size;
    }
    return total;
}

// A folder at the entry's name is never replaced by a file.
void RefuseFolderAt(const std::filesystem::path& file)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link that points to a folder passes this test and
    // is later replaced by the rename in Keep. A path where nothing exists passes too.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, ec))) {
        throw FileError("a folder has the name of the entry's file", file, EISDIR);
    }
}

// An entry is decoded into a new file beside its target and renamed over the target only once it decoded
// whole, so a damaged entry leaves the file of that name as it was. Unless kept, the new file goes again.
class PartialFile
{
public:
    explicit PartialFile(const std::filesystem::path& target)
    {
        // A short name of its own, so a long entry name cannot make it too long; never one that exists.
        for (int n = 0;; ++n) {
            m_path = target.parent_path() / ("unpacking-" + std::to_string(n) + ".partial");
            try {
                m_out = std::make_unique<NoFollowOutputFile>(m_path, NoFollowOutputFile::Mode::CreateNew);
                return;
            } catch (const std::filesystem::filesystem_error& e) {
                // Only a name already taken leads to the next number. Any other error is thrown
                // on, as is a clash at 999, so the search ends after a thousand names.
                if (e.code() != std::errc::file_exists || n == 999) {
                    throw;
                }
            }
        }
    }
    ~PartialFile()
    {
        if (!m_kept) {
            // The stream goes first because some platforms refuse to remove an open file. The
            // remove with an error code does not throw, which matters when the destructor runs
            // during another exception.
            m_out.reset();
            std::error_code ec;
            std::filesystem::remove(m_path, ec);
        }
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    std::ostream& Stream() { return *m_out; }

    // Closes the file and puts it in the target's place (a link there is replaced, not followed).
    void Keep(const std::filesystem::path& target)
    {
        m_out->Close();
        std::filesystem::rename(m_path, target);
        // Set last: when Close or rename throws, the destructor still removes the partial file.
        m_kept = true;
    }

private:
    std::filesystem::path m_path;
    std::unique_ptr<NoFollowOutputFile> m_out;
    bool m_kept = false;
};

// Writes one entry into the folder; false when it was skipped.
// `byteProgress` (may be empty) hears the share of the entry's frame decoded so far, in frame bytes.
bool UnPackEntry(std::istream& archive, const std::filesystem::path& folder, const UPKFolder::OneFileInfor& entry,
                 const std::string& name, UPKReport& report, const std::function<void(int64_t)>& byteProgress = {})
{
    // The entry's path comes from the archive, so it is resolved against the folder before
    // anything is created. A refusal is logged and reported, and the remaining entries still get
    // their turn.
    UPKTarget target = ResolveUPKTarget(folder, entry.path);
    if (!target.file) {
        std::string line = "UPK " + name + ": entry " + std::to_string(entry.id) + " \"" + entry.path +
                           "\" skipped: " + target.refusal;
        engine::Log::Warning(line);
        report.problems.push_back(line);
        return false;
    }
    std::filesystem::create_directories(target.file->parent_path());
    RefuseFolderAt(*target.file);
    // Made before the entry's data is read; if a later step throws, its destructor removes the new
    // file and the target stays as it was.
    PartialFile out(*target.file);
    std::vector<uint8_t> data = UPKFolder::ReadEntryData(archive, entry, name);
    MemoryInputStream frame(data);
    Info::FileChangeInfo job;
    job.inpath = name + ":" + entry.path;
    job.inputStream = Info::Borrow<std::istream>(frame);
    job.outputStream = Info::Borrow<std::ostream>(out.Stream());
    if (byteProgress) {
        // Scales the decoder's progress to frame bytes: for an entry of 200 bytes, 50 of 100
        // written counts as 100. A file size of 0 counts as the whole entry, which avoids dividing
        // by zero. The product is formed in double so that it cannot overflow 64 bits.
        job.progressDelegate = [&byteProgress, &entry](int64_t fileSize, int64_t written) {
            byteProgress(fileSize > 0
                             ? static_cast<int64_t>(static_cast<double>(entry.size) * static_cast<double>(written) /
                                                    static_cast<double>(fileSize))
                             : entry.size);
        };
    }
    std::string error;
    if (LZMA::LZMAFile::TryDeCompress(job, &error)) {
        out.Keep(*target.file);
        ++report.written;
    } else {
        report.problems.push_back("UPK " + name + ": entry " + std::to_string(entry.id) + " \"" + entry.path +
                                  "\" failed: " + error);
    }
    // Also true when decoding failed: the callers then count the entry's bytes as processed. After
    // a refused entry they do not, so the processed sum ends below the total.
    return true;
}

} // namespace

void UPKFolder::CodeProgress::SetProgress(int64_t, int64_t) {}

void UPKFolder::CodeProgress::SetProgressPercent(int64_t fileSize, int64_t processSize)
{
    if (m_ProgressDelegate) {
        m_ProgressDelegate(fileSize, processSize);
    }
}

// All frames are kept in memory until every file is compressed, because the table with their
// offsets comes before them in the archive. Nothing is written to outStream until then, so an
// error while compressing leaves it untouched. The progress delegate counts files in the first
// stage and frame bytes in the second.
UPKReport UPKFolder::PackFolderReport(const std::filesystem::path& inpath, std::ostream& outStream,
                                      const Info::ProgressDelegate& progress,
                                      const Info::ProgressDelegate& byteProgress)
{
    // Made only for a delegate that can be called, so the calls further down need to test just
    // this pointer.
    std::unique_ptr<CodeProgress> codeProgress;
    if (progress) {
        codeProgress = std::make_unique<CodeProgress>(progress);
    }
    std::string folder = FullFolderPath(inpath);
    engine::Log::Info("遍历文件夹 " + folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw FileError("the folder does not exist", folder, ENOENT);
    }
    // Sorted, so the same folder always packs into the same table.
    std::vector<std::filesystem::path> listed;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (item.is_regular_file()) {
            listed.push_back(item.path());
        }
    }
    std::sort(listed.begin(), listed.end(),
              [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });

    // The test is case-sensitive: "a.meta" is left out, "a.META" is packed.
    auto skipped = [](const std::filesystem::path& file) { return file.generic_string().ends_with(".meta"); };
    int64_t inputBytes = 0;
    if (byteProgress) {
        for (const auto& file : listed) {
            // A file whose size cannot be read counts as 0 here; its error is left to the open in
            // the main loop.
            std::error_code sizeError;
            uintmax_t size = skipped(file) ? 0 : std::filesystem::file_size(file, sizeError);
            inputBytes += sizeError ? 0 : static_cast<int64_t>(size);
        }
    }

    UPKReport report;
    std::vector<OneFileInfor> entries;
    int64_t total = 0;
    // Starts with the 4 bytes of the entry count; each entry adds four 32-bit fields and its path.
    // With the single entry "/c.txt" the header is 4 + 16 + 6 = 26 bytes, and the first frame
    // starts at offset 26.
    int64_t headerLength = 4;
    int64_t compressed = 0;
    for (size_t i = 0; i < listed.size(); ++i) {
        std::string full = Slashes(listed[i].generic_string());
        if (skipped(listed[i])) {
            ++report.metaSkipped;
            continue;
        }
        OneFileInfor e;
        e.path = full.substr(std::min(full.size(), folder.size()));
        // Counted from the entries kept, not from the listing, so files left out cause no gaps in
        // the ids.
        e.id = static_cast<int32_t>(entries.size());
        e.pathLength = static_cast<int32_t>(e.path.size());
        {
            std::ifstream file(listed[i], std::ios::binary);
            if (!file) {
                throw FileError("cannot open the file", listed[i], errno != 0 ? errno : EACCES);
            }
            MemoryOutputStream frame;
            Info::FileChangeInfo job;
            job.inpath = full;
            job.inputStream = Info::Borrow<std::istream>(file);
            job.outputStream = Info::Borrow<std::ostream>(frame);
            int64_t fileBytes = 0;
            if (byteProgress) {
                job.progressDelegate = [&](int64_t, int64_t done) {
                    fileBytes = done;
                    // The cap keeps the share within the total when a file has grown since it was
                    // measured, or could not be measured.
                    byteProgress(inputBytes, std::min(inputBytes, compressed + done));
                };
            }
            std::string error;
            bool ok = LZMA::LZMAFile::TryCompress(job, &error);
            // Adds the last amount the compressor reported, so the next file's progress continues
            // from there.
            compressed += fileBytes;
            // The failure is recorded and not thrown, so the other files are still packed.
            if (!ok) {
                report.problems.push_back("UPK: \"" + e.path + "\" failed: " + error);
            }
            e.data = frame.TakeBytes();
        }
        if (codeProgress) {
            codeProgress->m_ProgressDelegate(static_cast<int64_t>(listed.size()), static_cast<int64_t>(i));
        }
        // The cap only keeps the cast in range. A frame that large never reaches the table, since
        // its true size goes into total and trips the limit below.
        e.size = static_cast<int32_t>(std::min<size_t>(e.data.size(), MaxArchiveSize));
        total += static_cast<int64_t>(e.data.size());
        headerLength += 16 + static_cast<int64_t>(e.path.size());
        if (headerLength + total > MaxArchiveSize) {
            throw ArchiveError("UPK: the archive of " + folder + " would exceed 2 GiB, the limit of its offsets");
        }
        entries.push_back(std::move(e));
    }
    engine::Log::Info("文件数量 : " + std::to_string(entries.size()));
    engine::Log::Info("文件总大小 : " + std::to_string(total));

    // Offsets can be given only now, because the header's length depends on the paths of all
    // entries.
    int64_t position = headerLength;
    for (auto& e : entries) {
        e.startPos = static_cast<int32_t>(position);
        position += e.size;
    }
    PutInt32(outStream, static_cast<int32_t>(entries.size()));
    for (const auto& e : entries) {
        PutInt32(outStream, e.id);
        PutInt32(outStream, e.startPos);
        PutInt32(outStream, e.size);
        PutInt32(outStream, e.pathLength);
        outStream.write(e.path.data(), static_cast<std::streamsize>(e.path.size()));
    }
    int64_t written = 0;
    for (auto& e : entries) {
        outStream.write(reinterpret_cast<const char*>(e.data.data()), static_cast<std::streamsize>(e.data.size()));
        written += e.size;
        // Swapping with an empty vector frees the frame's memory at once; clear() would keep it
        // allocated.
        std::vector<uint8_t>().swap(e.data);
        if (codeProgress) {
            codeProgress->m_ProgressDelegate(total, written);
        }
    }
    // A failed write leaves the stream in its error state, so one check after the flush covers all
    // the writes above.
    outStream.flush();
    if (!outStream) {
        throw ArchiveError("UPK: cannot write the archive of " + folder);
    }
    report.entries = static_cast<int64_t>(entries.size());
    report.bytes = total;
    return report;
}

UPKReport UPKFolder::UnPackFolderReport(std::istream& inputStream, const std::filesystem::path& outpath,
                                        const Info::ProgressDelegate& progress, const std::string& archiveName,
                                        const Info::ProgressDelegate& byteProgress)
{
    std::unique_ptr<CodeProgress> codeProgress;
    if (progress) {
        codeProgress = std::make_unique<CodeProgress>(progress);
    }
    std::vector<OneFileInfor> table = ReadTable(inputStream, archiveName);
    UPKReport report;
    report.entries = static_cast<int64_t>(table.size());
    report.bytes = TotalSize(table);
    int64_t processed = 0;
    std::function<void(int64_t)> inEntry;
    if (byteProgress) {
        // Holds processed by reference, so each call adds the entry's share to the bytes of the
        // entries finished before it.
        inEntry = [&](int64_t done) { byteProgress(report.bytes, processed + done); };
    }
    for (const auto& entry : table) {
        if (!UnPackEntry(inputStream, outpath, entry, archiveName, report, inEntry)) {
            continue;
        }
        processed += entry.size;
        if (codeProgress) {
            codeProgress->m_ProgressDelegate(report.bytes, processed);
        }
        // Brings the count to the entry's full size even when the decoder stopped early and
        // reported less.
        if (byteProgress) {
            byteProgress(report.bytes, processed);
        }
    }
    CloseStream(&inputStream);
    return report;
}

void UPKFolder::PackFolder(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                           Info::ProgressDelegate progress)
{
    auto out = CreateArchive(outpath);
    PackFolder(inpath, *out, std::move(progress));
}

void UPKFolder::PackFolder(const std::filesystem::path& inpath, std::ostream& outStream,
                           Info::ProgressDelegate progress)
{
    Info::FileChangeInfo job;
    job.inpath = inpath.string();
    job.outputStream = Info::Borrow(outStream);
    job.progressDelegate = std::move(progress);
    PackFolder(job);
}

void UPKFolder::PackFolderAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                                Info::ProgressDelegate progress)
{
    // The archive is created on the caller's thread, so a path that cannot be written throws here
    // and does not end up only in the worker's log.
    PackFolderAsync(inpath, CreateArchive(outpath), std::move(progress));
}

void UPKFolder::PackFolderAsync(const std::filesystem::path& inpath, std::shared_ptr<std::ostream> outStream,
                                Info::ProgressDelegate progress)
{
    Info::FileChangeInfo job;
    job.inpath = inpath.string();
    job.outputStream = std::move(outStream);
    job.progressDelegate = std::move(progress);
    // The job moves into the worker, which outlives this call. The lambda is mutable because
    // PackFolder takes the job by non-const reference. The caller has already returned, so an
    // exception can only be logged.
    Workers().Start([job = std::move(job)]() mutable {
        try {
            PackFolder(job);
        } catch (const std::exception& e) {
            engine::Log::Error("UPKFolder.PackFolderAsync: packing " + job.inpath + " failed: " + e.what());
        }
        // Drops the job's hold on the stream once packing has ended, after success and failure
        // alike.
        job.outputStream.reset();
    });
}

void UPKFolder::UnPackFolder(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                             Info::ProgressDelegate progress)
{
    auto in = OpenArchive(inpath);
    UnPackFolderReport(*in, outpath, progress, inpath.string());
}

void UPKFolder::UnPackFolder(std::istream& inputStream, const std::filesystem::path& outpath,
                             Info::ProgressDelegate progress)
{
    UnPackFolderReport(inputStream, outpath, progress);
}

// Opening the archive here lets a missing file throw to the caller. The job is shared because the
// routine goes on after this call returns; the new GameObject carries the component that runs it
// and is destroyed by the routine at its end.
void UPKFolder::UnPackFolderAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                                  Info::ProgressDelegate progress)
{
    auto job = std::make_shared<Info::FileChangeInfo>();
    job->inpath = inpath.string();
    job->inputStream = OpenArchive(inpath);
    job->outpath = outpath.string();
    job->progressDelegate = std::move(progress);
    engine::GameObject* go = engine::GameObject::Create("UnPack");
    go->AddComponent<UnPackComponent>()->StartRoutine(UnPackFolderEnum(job, go));
}

void UPKFolder::UnPackFolderAsync(std::shared_ptr<std::istream> inputStream, const std::filesystem::path& outpath,
                                  Info::ProgressDelegate progress)
{
    // No inpath is set, so messages about this job call it "archive".
    auto job = std::make_shared<Info::FileChangeInfo>();
    job->inputStream = std::move(inputStream);
    job->outpath = outpath.string();
    job->progressDelegate = std::move(progress);
    engine::GameObject* go = engine::GameObject::Create("UnPack");
    go->AddComponent<UnPackComponent>()->StartRoutine(UnPackFolderEnum(job, go));
}

void UPKFolder::PackFolder(Info::FileChangeInfo& obj)
{
    if (!obj.outputStream) {
        throw ArchiveError("UPK: no archive stream to pack into");
    }
    // The report is dropped here; a caller who wants the list of problems uses PackFolderReport
    // directly.
    PackFolderReport(obj.inpath, *obj.outputStream, obj.progressDelegate);
    CloseStream(obj.outputStream.get());
}

void UPKFolder::UnPackFolder(Info::FileChangeInfo& obj)
{
    if (!obj.inputStream) {
        throw ArchiveError("UPK: no archive stream to unpack");
    }
    UnPackFolderReport(*obj.inputStream, obj.outpath, obj.progressDelegate, NameOf(obj));
}

// Both parameters are taken by value, since references could dangle once the routine has been
// suspended. The engine object is held as a Ref because it may be destroyed between two frames.
engine::Routine UPKFolder::UnPackFolderEnum(std::shared_ptr<Info::FileChangeInfo> obj,
                                            engine::Ref<engine::GameObject> go)
{
    if (!obj || !obj->inputStream) {
        throw ArchiveError("UPK: no archive stream to unpack");
    }
    std::string name = NameOf(*obj);
    std::istream& archive = *obj->inputStream;
    std::vector<OneFileInfor> table = ReadTable(archive, name);
    // Taken after the table is read, so that time does not count against the first slice.
    double sliceStart = engine::Time::realtimeSinceStartup();
    UPKReport report;
    int64_t total = TotalSize(table);
    int64_t processed = 0;
    for (const auto& entry : table) {
        if (!UnPackEntry(archive, obj->outpath, entry, name, report)) {
            continue;
        }
        processed += entry.size;
        // Checked only between entries, so one large entry can run past the 0.1 seconds. Progress
        // is reported only at these pauses, and an archive done within one slice gives just the
        // final report.
        if (engine::Time::realtimeSinceStartup() - sliceStart > SliceSeconds) {
            if (obj->progressDelegate) {
                obj->progressDelegate(total, processed);
            }
            co_await engine::WaitForEndOfFrame{};
            // Restarted after the wait, otherwise the time spent waiting would use up the next
            // slice.
            sliceStart = engine::Time::realtimeSinceStartup();
        }
    }
    CloseStream(&archive);
    // Get gives null when the object has gone in the meantime; then there is nothing left to
    // destroy.
    if (engine::GameObject* host = go.Get()) {
        engine::Object::Destroy(host);
    }
    if (obj->progressDelegate) {
        // 1 of 1 marks the end for the listener, whatever the sums so far, and also when entries
        // were refused or failed.
        obj->progressDelegate(1, 1);
    }
}

void UPKFolder::WaitForPending()
{
    // Covers PackFolderAsync only: the unpacking routines run on engine frames and not on these
    // workers.
    Workers().JoinAll();
}

} // namespace QVN::Compress::UPK
