/*
 * Unpacks a mod pack into a folder, one entry at a time. PackInfo reads the list of entries,
 * ReadBuffer loads the stored bytes of each, and FilesOf turns them into one or two output files
 * held in memory. Each file's place is then resolved against the folder before it is written
 * through NoFollowOutputFile. A failing entry is reported and the loop goes on, while a pack that
 * cannot be read ends the whole call with an exception.
 */
#include "archive/PackExtractor.h"

#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/LittleEndian.h"
#include "archive/NoFollowFile.h"
#include "archive/ShpHandler.h"
#include "archive/UPKTargetPath.h"

#include <filesystem>
#include <fstream>

namespace kq2toxml {

namespace fs = std::filesystem;

namespace {

constexpr const char* Tool = "tianxia-convert: ";

struct OutputFile
{
    std::string storedPath;
    std::vector<uint8_t> bytes;
};

// The caller must make sure that four bytes are present from at onwards.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<int32_t>(QVN::Compress::ReadLittleEndian(bytes.data() + at, 4));
}

// Needs a filled Buffer, so ReadBuffer must have run. The content, not the path, decides the kind:
// a trimmed PNG gives a picture and a side file, and anything else is decrypted as a sheet.
std::vector<OutputFile> FilesOf(const ModFileHeadInfo& entry, const std::string& label)
{
    const std::vector<uint8_t>& bytes = *entry.Buffer;
    if (ShpHandler::IsTrimmedPng(bytes)) {
        // The stored bytes begin with four Int32 values: x, y, width and height.
        std::string side =
            PackExtractor::SideFileText(Int32At(bytes, 0), Int32At(bytes, 4), Int32At(bytes, 8), Int32At(bytes, 12));
        return {{entry.Path + ".png", ShpHandler::RestorePng(bytes)},
                {entry.Path + ".png.info.txt", std::vector<uint8_t>(side.begin(), side.end())}};
    }
    return {{entry.Path + ".xml", Kq02ToModHandler::DecryptChecked(bytes, label + ": entry " + entry.Path)}};
}

} // namespace

// The stored y is flipped against the height: height 100 and y 30 give 70 from the top. The
// subtraction is done in 64 bits because extreme stored values could overflow an Int32.
std::string PackExtractor::SideFileText(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return "anchor x from the left, anchor y from the top, width, height\n" + std::to_string(x) + "," +
           std::to_string(int64_t{height} - y) + "," + std::to_string(width) + "," + std::to_string(height) + "\n";
}

int PackExtractor::Extract(const std::string& packFile, const std::string& folder, std::ostream& out, std::ostream& err)
{
    std::ifstream in(packFile, std::ios::binary);
    if (!in) {
        throw QVN::Compress::ArchiveError("cannot open " + packFile);
    }
    PackInfo pack;
    // Stands outside the try below, so an error here reaches the caller instead of counting as one
    // bad entry.
    pack.ReadPackFile(in, packFile);
    fs::create_directories(folder);
    int status = 0;
    size_t written = 0;
    for (const auto& entry : pack.Entries()) {
        try {
            entry->ReadBuffer(in);
            std::vector<OutputFile> files = FilesOf(*entry, packFile);
            // Frees the stored bytes once they are decoded; otherwise they would pile up over the
            // loop, as the pack keeps its entries.
            entry->Buffer.reset();
            bool whole = true;
            for (const OutputFile& file : files) {
                QVN::Compress::UPK::UPKTarget target = QVN::Compress::UPK::ResolveUPKTarget(folder, file.storedPath);
                if (!target.file) {
                    err << Tool << packFile << ": entry \"" << entry->Path << "\" skipped: " << target.refusal << "\n";
                    // A refused file ends its entry, but a file of the same entry written before
                    // it stays on disk.
                    whole = false;
                    break;
                }
                fs::create_directories(target.file->parent_path());
                QVN::Compress::NoFollowOutputFile file_out(*target.file);
                file_out.write(reinterpret_cast<const char*>(file.bytes.data()),
                               static_cast<std::streamsize>(file.bytes.size()));
                // Closed explicitly so that a failed write throws and is reported for this entry.
                file_out.Close();
            }
            // Counts entries, not files: a sprite with its picture and side file adds 1.
            written += whole ? 1 : 0;
            status = whole ? status : 1;
        } catch (const std::exception& e) {
            err << Tool << e.what() << "\n";
            status = 1;
        }
    }
    out << "extracted " << written << " of " << pack.Entries().size() << " entries of the pack \"" << pack.PackName
        << "\" into " << folder << "\n";
    return status;
}

} // namespace kq2toxml
