/*
 * Packs a byte stream into one self-describing LZMA frame and unpacks it again. The stream, file
 * and asynchronous forms gather their arguments into a FileChangeInfo record and end in the object
 * forms, which go through TryCompress or TryDeCompress to Guarded and from there to CompressBody
 * or DeCompressBody. Those two handle the frame header and leave the raw data after it to
 * LZMARawCoder. Worker threads share the set behind Workers() and the mutex-guarded filler
 * generator; a job's streams are in use until its worker ends, so a caller leaves them alone until
 * WaitForPending has returned.
 */
#include "archive/LZMAFile.h"

#include "archive/ArchiveError.h"
#include "archive/LittleEndian.h"
#include "archive/MemoryStreams.h"
#include "archive/PendingWorkers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "saves/Encryption.h"

#include <array>
#include <cerrno>
#include <cxxabi.h>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>
#include <typeinfo>

namespace QVN::Compress::LZMA {

namespace {

// Built at the first call; two threads arriving together still construct it only once, so the
// asynchronous forms need no setup call.
PendingWorkers& Workers()
{
    static PendingWorkers workers;
    return workers;
}

// Filler bytes: from a generator of their own, safe on worker threads and apart from the engine's seeded one,
// so drawing them never disturbs a seeded game.
uint8_t FillerByte()
{
    static std::mutex mutex;
    static engine::RandomGenerator generator(std::random_device{}());
    std::lock_guard lock(mutex);
    return static_cast<uint8_t>(generator.Range(0, 255));
}

// typeid on the reference gives the thrown class rather than std::exception, so the log can tell
// failures apart. Under the Itanium ABI std::runtime_error is named St13runtime_error and
// demangled here; if demangling fails the raw name is used.
std::string KindOf(const std::exception& e)
{
    int status = 0;
    const char* mangled = typeid(e).name();
    // The demangler returns a buffer from malloc, so it has to go back through free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string NameOf(const Info::FileChangeInfo& obj)
{
    return obj.inpath.empty() ? "input stream" : obj.inpath;
}

// Runs one coding under a catch-all: the failure becomes one log line and the call returns normally.
template <class Fn> bool Guarded(const char* operation, std::string* error, Fn&& fn)
{
    // A throw from the caller's progress callback lands here too, since the callback runs inside
    // fn. The error text is written only on failure, so after a success it still holds what the
    // caller had in it.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        std::string text = KindOf(e) + ": " + e.what();
        engine::Log::Info(std::string("LZMAFile.") + operation + " failed: " + text);
        if (error != nullptr) {
            *error = text;
        }
    } catch (...) {
        // Coding also runs on worker threads, where an exception escaping the thread's function
        // would end the process.
        engine::Log::Info(std::string("LZMAFile.") + operation + " failed: unknown error");
        if (error != nullptr) {
            *error = "unknown error";
        }
    }
    return false;
}

std::filesystem::filesystem_error OpenError(const char* what, const std::filesystem::path& path)
{
    return std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

std::shared_ptr<std::ifstream> OpenInput(const std::filesystem::path& path)
{
    // Cleared first so that OpenError, which reads errno after the failed open, cannot report a
    // value left over from an earlier call.
    errno = 0;
    auto in = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*in) {
        throw OpenError("cannot open the file", path);
    }
    return in;
}

std::shared_ptr<std::ofstream> CreateOutput(const std::filesystem::path& path)
{
    errno = 0;
    auto out = std::make_shared<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) {
        throw OpenError("cannot create the file", path);
    }
    return out;
}

// The name serves messages only: the streams are already open, and an empty name makes NameOf say
// "input stream".
Info::FileChangeInfo Job(std::shared_ptr<std::istream> in, std::shared_ptr<std::ostream> out,
                         Info::ProgressDelegate progress, std::string name = {})
{
    Info::FileChangeInfo job;
    job.inpath = std::move(name);
    job.inputStream = std::move(in);
    job.outputStream = std::move(out);
    job.progressDelegate = std::move(progress);
    return job;
}

void StartWorker(Info::FileChangeInfo job, bool compress)
{
    // The lambda is mutable because the object forms take the record by non-const reference and
    // the resets below change it.
    Workers().Start([job = std::move(job), compress]() mutable {
        if (compress) {
            LZMAFile::Compress(job);
        } else {
            LZMAFile::DeCompress(job);
        }
        // Gives up the worker's share as soon as coding ends. For the file forms it is the last
        // one once the starting call has returned, so the files are closed here.
        job.inputStream.reset();
        job.outputStream.reset();
    });
}

void CompressBody(Info::FileChangeInfo& obj)
{
    if (!obj.inputStream || !obj.outputStream) {
        throw ArchiveError("no stream to code");
    }
    std::unique_ptr<LZMAFile::CodeProgress> progress;
    if (obj.progressDelegate) {
        progress = std::make_unique<LZMAFile::CodeProgress>(obj.progressDelegate);
    }
    std::istream& in = *obj.inputStream;
    std::ostream& out = *obj.outputStream;
    // The stored size is what is actually encoded: the bytes from the stream's position to its end.
    int64_t size = BytesLeft(in);
    // The size goes into the header ahead of the data, so it must be known before coding starts; a
    // stream of unknown length ends here with nothing written.
    if (size < 0) {
        throw ArchiveError(NameOf(obj) + ": the input stream cannot tell its length");
    }
    std::array<uint8_t, LZMAFile::HeaderLength> header{};
    CoderProperties().Write(header.data());
    // Little-endian size in bytes 5 to 12: for 1000 (0x3E8) byte 5 becomes 0xE8, byte 6 becomes
    // 0x03 and the other six 0.
    for (int i = 0; i < 8; ++i) {
        header[static_cast<size_t>(5 + i)] = static_cast<uint8_t>(static_cast<uint64_t>(size) >> (8 * i));
    }
    for (size_t i = 13; i < header.size(); ++i) {
        header[i] = FillerByte();
    }
    // Scrambling comes last, once properties, size and filler are in place. The length field stays
    // plain, because the reader needs it before it has a header to unscramble.
    Encryption::IOSEncryption(header);
    PutInt32(out, LZMAFile::HeaderLength);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    if (!out) {
        throw ArchiveError("cannot write the output stream");
    }
    Info::ProgressDelegate report;
    if (progress) {
        // Capturing progress by reference is enough: Encode calls report only while this function
        // is still running.
        report = [&progress](int64_t total, int64_t done) { progress->SetProgressPercent(total, done); };
    }
    LZMARawCoder::Encode(in, size, out, report);
    out.flush();
    if (!out) {
        throw ArchiveError("cannot write the output stream");
    }
}

void DeCompressBody(Info::FileChangeInfo& obj)
{
    if (!obj.inputStream || !obj.outputStream) {
        throw ArchiveError("no stream to code");
    }
    std::unique_ptr<LZMAFile::CodeProgress> progress;
    if (obj.progressDelegate) {
        progress = std::make_unique<LZMAFile::CodeProgress>(obj.progressDelegate);
    }
    std::string name = NameOf(obj);
    // The header checks come before the first output byte, so a refused frame leaves the output
    // stream untouched. Reading stops right after the header, where Decode picks up.
    LZMAFile::FrameHeader header = LZMAFile::ReadFrameHeader(*obj.inputStream, name);
    Info::ProgressDelegate report;
    if (progress) {
        report = [&progress](int64_t total, int64_t done) { progress->SetProgressPercent(total, done); };
    }
    LZMARawCoder::Decode(*obj.inputStream, header.properties, header.size, *obj.outputStream, report, name);
    obj.outputStream->flush();
    if (!*obj.outputStream) {
        throw ArchiveError("cannot write the output stream");
    }
}

} // namespace

// Does nothing; both bodies report through SetProgressPercent.
void LZMAFile::CodeProgress::SetProgress(int64_t, int64_t) {}

// Passes byte counts, not a percentage: the total first, then the bytes done so far.
void LZMAFile::CodeProgress::SetProgressPercent(int64_t fileSize, int64_t processSize)
{
    if (m_ProgressDelegate) {
        m_ProgressDelegate(fileSize, processSize);
    }
}

LZMAFile::FrameHeader LZMAFile::ReadFrameHeader(std::istream& in, const std::string& where)
{
    std::optional<int32_t> length = ReadInt32(in);
    if (!length) {
        throw ArchiveError(where + ": the frame is shorter than its 4-byte header length");
    }
    FrameHeader h;
    h.length = *length;
    // 13 is the 5 property bytes plus the 8 size bytes; a negative length fails here as well,
    // before it is turned into a buffer size.
    if (h.length < MinHeaderLength) {
        throw ArchiveError(where + ": header length " + std::to_string(h.length) + " at byte 0 is below " +
                           std::to_string(MinHeaderLength));
    }
    int64_t left = BytesLeft(in);
    // A negative count from BytesLeft means the length is unknown; this check is then skipped, and
    // the short-read checks below catch a frame that is cut off.
    if (left >= 0 && h.length > left) {
        throw ArchiveError(where + ": header length " + std::to_string(h.length) + " at byte 0 is larger than the " +
                           std::to_string(left) + " bytes after it");
    }
    // Only the first 13 bytes carry meaning; the rest is skipped without being held, so a lying length on a
    // stream that cannot seek allocates nothing.
    std::vector<uint8_t> header(static_cast<size_t>(std::min<int32_t>(h.length, 64)));
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    if (static_cast<size_t>(in.gcount()) != header.size()) {
        throw ArchiveError(where + ": the frame ends inside its header");
    }
    // With the length of 77 that CompressBody writes, 64 bytes are held and unscrambled and 13 are
    // skipped, leaving the stream at the raw data. A header of 13 to 63 bytes is read whole and
    // taken as unscrambled.
    if (h.length >= 64) {
        Encryption::IOSEncryption(header);
        in.ignore(h.length - 64);
        if (in.gcount() != h.length - 64) {
            throw ArchiveError(where + ": the frame ends inside its header");
        }
    }
    h.properties = CoderProperties::Read(header.data());
    h.size = static_cast<int64_t>(ReadLittleEndian(header.data() + 5, 8));
    // A stored value with its top bit set turns negative in the cast and would otherwise pass the
    // upper limit below.
    if (h.size < 0) {
        throw ArchiveError(where + ": the stored size at header byte 5 is negative");
    }
    if (h.size > MaxStoredSize) {
        throw ArchiveError(where + ": the stored size " + std::to_string(h.size) + " is above the limit of " +
                           std::to_string(MaxStoredSize) + " bytes");
    }
    return h;
}

void LZMAFile::Compress(std::istream& inputStream, std::ostream& outputStream, Info::ProgressDelegate progress)
{
    Info::FileChangeInfo job = Job(Info::Borrow(inputStream), Info::Borrow(outputStream), std::move(progress));
    Compress(job);
}

void LZMAFile::DeCompress(std::istream& inputStream, std::ostream& outputStream, Info::ProgressDelegate progress)
{
    Info::FileChangeInfo job = Job(Info::Borrow(inputStream), Info::Borrow(outputStream), std::move(progress));
    DeCompress(job);
}

void LZMAFile::Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                        Info::ProgressDelegate progress)
{
    // Input first: creating the output truncates it, so a missing input file must throw before an
    // existing output is emptied. The other file forms keep the same order.
    auto in = OpenInput(inpath);
    auto out = CreateOutput(outpath);
    Info::FileChangeInfo job = Job(in, out, std::move(progress), inpath.string());
    Compress(job);
}

void LZMAFile::DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                          Info::ProgressDelegate progress)
{
    auto in = OpenInput(inpath);
    auto out = CreateOutput(outpath);
    Info::FileChangeInfo job = Job(in, out, std::move(progress), inpath.string());
    DeCompress(job);
}

void LZMAFile::CompressAsync(std::shared_ptr<std::istream> inputStream, std::shared_ptr<std::ostream> outputStream,
                             Info::ProgressDelegate progress)
{
    // The progress callback will run on the worker thread, so whatever it touches must stay alive
    // until the job is over.
    StartWorker(Job(std::move(inputStream), std::move(outputStream), std::move(progress)), true);
}

void LZMAFile::DeCompressAsync(std::shared_ptr<std::istream> inputStream, std::shared_ptr<std::ostream> outputStream,
                               Info::ProgressDelegate progress)
{
    StartWorker(Job(std::move(inputStream), std::move(outputStream), std::move(progress)), false);
}

void LZMAFile::CompressAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                             Info::ProgressDelegate progress)
{
    auto in = OpenInput(inpath);
    auto out = CreateOutput(outpath);
    StartWorker(Job(in, out, std::move(progress), inpath.string()), true);
}

void LZMAFile::DeCompressAsync(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                               Info::ProgressDelegate progress)
{
    auto in = OpenInput(inpath);
    auto out = CreateOutput(outpath);
    StartWorker(Job(in, out, std::move(progress), inpath.string()), false);
}

void LZMAFile::Compress(Info::FileChangeInfo& obj)
{
    // The result is dropped; a caller that must know whether coding worked uses TryCompress.
    TryCompress(obj);
}

void LZMAFile::DeCompress(Info::FileChangeInfo& obj)
{
    TryDeCompress(obj);
}

bool LZMAFile::TryCompress(Info::FileChangeInfo& obj, std::string* error)
{
    return Guarded("Compress", error, [&] { CompressBody(obj); });
}

bool LZMAFile::TryDeCompress(Info::FileChangeInfo& obj, std::string* error)
{
    return Guarded("DeCompress", error, [&] { DeCompressBody(obj); });
}

void LZMAFile::WaitForPending()
{
    // Tells nothing about how the jobs went; their failures were logged by Guarded on the worker.
    Workers().JoinAll();
}

} // namespace QVN::Compress::LZMA
