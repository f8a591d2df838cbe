#include "archive/PackTool.h"

#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "archive/ProgressBar.h"
#include "archive/UPKFolder.h"

#include <filesystem>
#include <fstream>

namespace QVN::Compress::UPK {

namespace {

constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int Usage = 2;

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
    std::filesystem::path temp = target;
    temp += ".partial";
    UPKReport report;
    {
        std::ofstream archive(temp, std::ios::binary | std::ios::trunc);
        if (!archive) {
            err << "tianxia-pack: cannot create " << temp.string() << "\n";
            return Failed;
        }
        ProgressBar progress(err, bar, "packing");
        try {
            report = UPKFolder::PackFolderReport(folder, archive, {}, progress.Delegate());
        } catch (...) {
            archive.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            throw;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        err << "tianxia-pack: cannot replace " << file << "\n";
        return Failed;
    }
    out << "packed " << report.entries << " files (" << report.bytes << " bytes compressed) into " << file << "\n";
    if (report.metaSkipped > 0) {
        out << "skipped " << report.metaSkipped << (report.metaSkipped == 1 ? " .meta file" : " .meta files")
            << " (never packed)\n";
    }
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
    progress.Finish();
    out << "unpacked " << report.written << " of " << report.entries << " entries into " << folder << "\n";
    return Report(report, err);
}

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
    size_t operands = command == "list" ? 1 : command == "pack" || command == "unpack" ? 2 : 0;
    if (operands == 0 || args.size() != operands + 1) {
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
