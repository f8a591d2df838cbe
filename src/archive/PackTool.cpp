/*
 * Runs the packing tool's command line: RunPackTool checks the arguments and passes them to Pack,
 * Unpack or List, whose return value is the exit status. Results go to out, while problems and the
 * progress bar go to err, so a listing can be piped on its own. The workers let most failures rise
 * as exceptions, which RunPackTool turns into one message and status 1. Problems that did not stop
 * the work come back in a UPKReport and are printed by Report.
 */
#include "archive/PackTool.h"

#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "archive/UPKFolder.h"

#include <filesystem>
#include <fstream>

namespace QVN::Compress::UPK {

namespace {

constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int Usage = 2;

// A one-line bar redrawn in place, only when the share shown changes.
class ProgressBar
{
public:
    ProgressBar(std::ostream& err, bool enabled, std::string label) : m_err(err), m_enabled(enabled), m_label(label) {}
    // Ends the bar's line during unwinding too, so the message RunPackTool prints for an exception
    // starts on a line of its own.
    ~ProgressBar() { Finish(); }

    Info::ProgressDelegate Delegate()
    {
        if (!m_enabled) {
            return {};
        }
        // The callback holds a pointer to this bar, so the bar has to outlive the work it is
        // passed to.
        return [this](int64_t total, int64_t done) { Draw(total, done); };
    }

    void Finish()
    {
        if (m_drawn) {
            m_err << "\n" << std::flush;
            m_drawn = false;
        }
    }

private:
    void Draw(int64_t total, int64_t done)
    {
        constexpr int Width = 40;
        // With 50 of 200 done this gives 25 percent, and so 10 of the 40 cells below; an empty job
        // shows as 100, which also avoids a division by zero.
        int percent = total > 0 ? static_cast<int>(std::min<int64_t>(100, done * 100 / total)) : 100;
        if (percent == m_percent) {
            return;
        }
        m_percent = percent;
        int filled = percent * Width / 100;
        // The carriage return moves back to the start of the line, so each drawing covers the last
        // one.
        m_err << "\r" << m_label << " [" << std::string(static_cast<size_t>(filled), '#')
              << std::string(static_cast<size_t>(Width - filled), ' ') << "] " << percent << "%" << std::flush;
        m_drawn = true;
    }

    std::ostream& m_err;
    bool m_enabled;
    std::string m_label;
    // Starts outside the range 0 to 100, so that the first call draws even at 0 percent.
    int m_percent = -1;
    bool m_drawn = false;
};

int Report(const UPKReport& report, std::ostream& err)
{
    for (const auto& line : report.problems) {
        err << "tianxia-pack: " << line << "\n";
    }
    return report.Ok() ? Ok : Failed;
}

int Pack(const std::string& folder, const std::string& file, std::ostream& out, std::ostream& err, bool bar)
{
    // Written beside the target and renamed over it, so a failed run never leaves a half archive in its place.
    std::filesystem::path target(file);
    // The suffix is added to the whole name, as in a.upk.partial, which keeps the temporary file
    // in the target's folder and lets the rename replace the target without copying.
    std::filesystem::path temp = target;
    temp += ".partial";
    UPKReport report;
    {
        // The inner block closes this stream before the rename below.
        std::ofstream archive(temp, std::ios::binary | std::ios::trunc);
        if (!archive) {
            err << "tianxia-pack: cannot create " << temp.string() << "\n";
            return Failed;
        }
        ProgressBar progress(err, bar, "packing");
        try {
            report = UPKFolder::PackFolderReport(folder, archive, {}, progress.Delegate());
        } catch (...) {
            // Closed first because some platforms refuse to remove an open file.
            archive.close();
            std::error_code ec;
            // The form with an error code does not throw, so the first exception is the one that
            // reaches the caller.
            std::filesystem::remove(temp, ec);
            throw;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // This overwrites ec, which is no longer needed once the failed rename is known.
        std::filesystem::remove(temp, ec);
        err << "tianxia-pack: cannot replace " << file << "\n";
        return Failed;
    }
    out << "packed " << report.entries << " files (" << report.bytes << " bytes compressed) into " << file << "\n";
    if (report.metaSkipped > 0) {
        out << "skipped " << report.metaSkipped << (report.metaSkipped == 1 ? " .meta file" : " .meta files")
            << " (never packed)\n";
    }
    // The archive is already in place here, so problems in the report change the exit status but
    // do not take the archive back.
    return Report(report, err);
}

int Unpack(const std::string& file, const std::string& folder, std::ostream& out, std::ostream& err, bool bar)
{
    std::ifstream archive(file, std::ios::binary);
    if (!archive) {
        err << "tianxia-pack: cannot open " << file << "\n";
        return Failed;
    }
    ProgressBar progress(err, bar, "unpacking");
    UPKReport report = UPKFolder::UnPackFolderReport(archive, folder, {}, file, progress.Delegate());
    // The bar lives until the function returns, so its line has to be ended here before the
    // summary is printed.
    progress.Finish();
    out << "unpacked " << report.written << " of " << report.entries << " entries into " << folder << "\n";
    return Report(report, err);
}

// Reads each entry's whole frame but decodes only its header, which holds the unpacked size.
int List(const std::string& file, std::ostream& out, std::ostream& err)
{
    std::ifstream archive(file, std::ios::binary);
    if (!archive) {
        err << "tianxia-pack: cannot open " << file << "\n";
        return Failed;
    }
    std::vector<UPKFolder::OneFileInfor> table = UPKFolder::ReadTable(archive, file);
    int status = Ok;
    out << "id\tsize\tcompressed\tpath\n";
    for (const auto& entry : table) {
        std::vector<uint8_t> frame = UPKFolder::ReadEntryData(archive, entry, file);
        MemoryInputStream in(frame);
        // Stays in the row when the header cannot be read: the entry is still listed, the status
        // becomes 1 and the loop goes on. An exception from ReadEntryData is not caught here and
        // ends the listing.
        std::string size = "?";
        try {
            size = std::to_string(LZMA::LZMAFile::ReadFrameHeader(in, file + ":" + entry.path).size);
        } catch (const std::exception& e) {
            err << "tianxia-pack: " << e.what() << "\n";
            status = Failed;
        }
        out << entry.id << "\t" << size << "\t" << entry.size << "\t" << entry.path << "\n";
    }
    out << table.size() << " entries\n";
    return status;
}

} // namespace

std::string PackToolUsage()
{
    return "Usage: tianxia-pack COMMAND ...\n"
           "  pack DIR FILE     pack every file under DIR into the UPK archive FILE\n"
           "  unpack FILE DIR   unpack the UPK archive FILE into DIR\n"
           "  list FILE         list the entries of FILE: id, file size, compressed size, path\n"
           "  --help            show this text\n"
           "Exit status: 0 done, 1 failed or skipped entries, 2 usage error.\n";
}

int RunPackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progressBar)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        out << PackToolUsage();
        return Ok;
    }
    const std::string command = args.empty() ? "" : args[0];
    // The number of operands also tells whether the command is known: 0 stands for an unknown or
    // absent one.
    size_t operands = command == "list" ? 1 : command == "pack" || command == "unpack" ? 2 : 0;
    if (operands == 0 || args.size() != operands + 1) {
        // No command at all is reported as a wrong number of arguments, the same as a known
        // command with too few or too many.
        err << (command.empty() || operands > 0 ? "tianxia-pack: wrong number of arguments\n"
                                                : "tianxia-pack: unknown command " + command + "\n")
            << PackToolUsage();
        return Usage;
    }
    try {
        if (command == "pack") {
            return Pack(args[1], args[2], out, err, progressBar);
        }
        if (command == "unpack") {
            return Unpack(args[1], args[2], out, err, progressBar);
        }
        return List(args[1], out, err);
    } catch (const std::exception& e) {
        err << "tianxia-pack: " << e.what() << "\n";
        return Failed;
    }
}

} // namespace QVN::Compress::UPK
