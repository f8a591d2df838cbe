/*
 * Checks the command line, runs one of three commands and turns an exception from it into exit
 * status 1. A conversion loads the packs already in the output folder into the static store of
 * Kq02ToModHandler, walks the source files in sorted order, and at the end rewrites the packs
 * marked as changed. Sprites are converted on worker threads and stored by the calling thread;
 * other files go through INIHandler. The store has to be reset before the old packs are loaded,
 * and the output root set before a file is handled, because pack and entry names are derived from
 * it.
 */
#include "archive/ConvertTool.h"

#include "archive/INIHandler.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/OrderedJobs.h"
#include "archive/PackExtractor.h"
#include "archive/PackFileName.h"
#include "archive/ProgressBar.h"
#include "archive/ShpHandler.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace kq2toxml {

namespace fs = std::filesystem;

namespace {

constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int Usage = 2;
constexpr const char* Tool = "tianxia-convert: ";

// Counts for the closing line. The first three count source files; the last four grow in WritePack
// once a pack has its final name, so a pack that could not be written adds nothing to them.
struct Tally
{
    int converted = 0;
    int unknown = 0;
    int failed = 0;
    int sheets = 0;
    int sprites = 0;
    int packs = 0;
    int64_t bytes = 0;
};

std::string UpperExtension(const fs::path& file)
{
    // Upper-casing makes ".shp" and ".Shp" equal; a file without an extension gives an empty text
    // and so is no sprite.
    return Kq02ToModHandler::UpperCase(file.extension().string());
}

// SHP sprites and the pictures the converter decodes.
bool IsSprite(const fs::path& file)
{
    const std::string extension = UpperExtension(file);
    return extension == ".SHP" || extension == ".PNG";
}

// A picture's side file is read with its picture, never on its own.
bool IsSideFile(const fs::path& file)
{
    const std::string name = Kq02ToModHandler::UpperCase(file.filename().string());
    // ".INFO.TXT" has nine characters, so the size test asks for at least one before it:
    // "a.png.info.txt" is a side file, a file named just ".info.txt" is not.
    return name.size() > 9 && name.ends_with(".INFO.TXT");
}

// A sprite converted off the main thread, or why it could not be.
struct SpriteResult
{
    // Empty when the conversion threw. The reader tests this field and not the error text, so an
    // exception with an empty message still counts as a failure.
    std::optional<ShpHandler::Shape> shape;
    std::string error;
};

// Loads every pack file already in OUT into the store, under the name its file name encodes, so that unchanged
// entries are copied from it. A pack that cannot be read is kept out of the store and named in `blocked`.
int LoadOldPacks(const fs::path& outDir, std::map<std::string, fs::path>& oldFiles, std::set<std::string>& blocked,
                 std::ostream& err)
{
    int status = Ok;
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(outDir)) {
        if (item.is_regular_file() && PackNameOfFile(item.path().filename().string())) {
            files.push_back(item.path());
        }
    }
    // A directory iterator gives its entries in no fixed order; sorting keeps the order of loading
    // and of messages the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string name = *PackNameOfFile(file.filename().string());
        try {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                throw std::runtime_error(file.string() + ": cannot open");
            }
            auto pack = std::make_unique<PackInfo>();
            pack->ReadPackFile(in, file.string());
            // The pack is stored under the name from its file name and written back to a file of
            // that name, so a different name inside would end up in the wrong place.
            if (pack->PackName != name) {
                throw std::runtime_error(file.string() + ": its head record names the pack \"" + pack->PackName +
                                         "\", not \"" + name + "\"");
            }
            // Reached after all checks have passed: an exception above leaves both maps as they
            // were, and the half-read pack is freed with its pointer.
            Kq02ToModHandler::DicPackInfo[name] = std::move(pack);
            oldFiles[name] = file;
        } catch (const std::exception& e) {
            err << Tool << e.what() << "; left untouched\n";
            // The conversion may still build a pack of this name, but without the old entries.
            // Convert looks the name up here so that the old file is not replaced by such a
            // partial pack.
            blocked.insert(name);
            status = Failed;
        }
    }
    return status;
}

std::vector<fs::path> SourceFiles(const fs::path& src, const fs::path& outDir)
{
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(src, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
        std::error_code ec;
        // An output folder inside the source tree is not entered, so its packs are not taken for
        // source files. If the comparison itself fails it yields false, and the folder is walked
        // like others.
        if (it->is_directory() && fs::equivalent(it->path(), outDir, ec)) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && !IsSideFile(it->path())) {
            files.push_back(it->path());
        }
    }
    // The order matters beyond the messages: when two files produce the same entry, the later one
    // in this order replaces the earlier.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
    return files;
}

// Writes one changed pack beside its old file and renames it over; the old file, when there is one, is the
// source of every entry that did not change.
bool WritePack(PackInfo& pack, const fs::path& target, const fs::path* oldFile, Tally& tally, std::ostream& err)
{
    // The temporary file lies in the target's own folder, so the rename stays within one
    // directory. The target cannot be written directly, as the old file is still being read for
    // unchanged entries.
    fs::path temp = target;
    temp += ".partial";
    int sheets = 0;
    int sprites = 0;
    for (const auto& entry : pack.Entries()) {
        // Entries copied from the old file are not counted: a pack of 100 entries with 3 new ones
        // adds at most 3. The counts stay local until the pack is in place.
        if (entry->IsChange && entry->Buffer) {
            (ShpHandler::IsTrimmedPng(*entry->Buffer) ? sprites : sheets) += 1;
        }
    }
    bool ok = true;
    {
        std::ifstream old;
        if (oldFile != nullptr) {
            old.open(*oldFile, std::ios::binary);
            ok = static_cast<bool>(old);
        }
        std::ofstream dest(temp, std::ios::binary | std::ios::trunc);
        // The steps run in this order and stop at the first failure: entry data, then the head
        // records, then the offset. Without an old file there is nothing to copy from, so a null
        // stream is passed.
        ok = ok && dest && pack.WriteData(dest, oldFile != nullptr ? &old : nullptr) && pack.WriteHeadInfo(dest);
        if (ok) {
            pack.WriteOffset(dest);
            dest.close();
            // Closing flushes what is still buffered, so a full disk may show up only here; the
            // state is tested after the close for that reason. The end of the block closes the old
            // file before the rename.
            ok = !dest.fail();
        }
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        // A failure to remove the temporary file is ignored; the write error is what gets
        // reported.
        fs::remove(temp, ec);
        err << Tool << "cannot write the pack \"" << pack.PackName << "\" to " << target.string() << "\n";
        return false;
    }
    tally.sheets += sheets;
    tally.sprites += sprites;
    tally.packs += 1;
    tally.bytes += static_cast<int64_t>(fs::file_size(target, ec));
    return true;
}

int Convert(const std::string& srcText, const std::string& outText, unsigned jobs, std::ostream& out, std::ostream& err,
            bool bar)
{
    const fs::path src(srcText);
    const fs::path outDir = fs::path(outText).lexically_normal();
    if (!fs::is_directory(src)) {
        err << Tool << srcText << " is not a folder\n";
        return Failed;
    }
    // Has to come before the old packs are loaded, because iterating over a folder that does not
    // exist throws.
    fs::create_directories(outDir);
    // The store outlives a call, so packs from an earlier run in the same process would be written
    // again. The reset also clears the output root, hence the order of these two lines.
    Kq02ToModHandler::ResetStore();
    Kq02ToModHandler::outDir = outDir.generic_string();

    std::map<std::string, fs::path> oldFiles;
    std::set<std::string> blocked;
    int status = LoadOldPacks(outDir, oldFiles, blocked, err);

    // Warnings (bytes that form no Big5 character, a sprite with nothing visible, two files for one entry) name
    // their files; they are shown with the tool's own lines.
    int listener = engine::Log::AddListener([&err](const std::string& text, const std::string&, engine::LogType type) {
        // Other log types are passed over, such as the two Info lines for a file no handler knows;
        // that file shows only in the final count.
        if (type == engine::LogType::Warning) {
            err << Tool << text << "\n";
        }
    });
    Tally tally;
    std::vector<fs::path> files = SourceFiles(src, outDir);
    // Indexes into files, in rising order. For A.SHP, MAGIC.INI, Z.PNG this holds 0 and 2, and the
    // main loop below recognises a sprite by comparing its own index with the next one here.
    std::vector<size_t> sprites;
    for (size_t i = 0; i < files.size(); ++i) {
        if (IsSprite(files[i])) {
            sprites.push_back(i);
        }
    }
    // Sprites are decoded and encoded on worker threads; the store is filled here, in walk order, so the packs
    // come out the same whatever the number of threads.
    const std::string srcDir = src.string();
    const std::string outRoot = Kq02ToModHandler::outDir;
    // The job function reads files, sprites, srcDir and outRoot by reference from worker threads,
    // so these are declared before it and must not change while it exists. A thread count of 1 is
    // handed over as 0, higher counts as given.
    OrderedJobs<SpriteResult> converted(sprites.size(), jobs > 1 ? jobs : 0, [&](size_t k) {
        SpriteResult result;
        // Caught inside the job, so one bad picture becomes an ordinary result and the remaining
        // sprites still go through.
        try {
            result.shape = ShpHandler::ConvertShape(files[sprites[k]].string(), srcDir, outRoot);
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        return result;
    });
    QVN::Compress::ProgressBar progress(err, bar, "converting");
    size_t nextSprite = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const fs::path& file = files[i];
        // Set before anything is stored: AddOrChangeFile records it with the entry and uses it to
        // warn when two files write the same one.
        Kq02ToModHandler::Source = file.string();
        if (nextSprite < sprites.size() && sprites[nextSprite] == i) {
            // Results are taken as 0, 1, 2 and so on, matching the rising indexes in sprites.
            SpriteResult result = converted.Take(nextSprite++);
            if (result.shape) {
                ShpHandler::StoreShape(*result.shape);
                ++tally.converted;
            } else {
                progress.Finish();
                err << Tool << result.error << "\n";
                ++tally.failed;
                status = Failed;
            }
        } else {
            fs::path folder = file.parent_path().lexically_relative(src);
            std::string folderOut = outRoot;
            // For SRC "data", the file "data/map/x.ini" gives "map" and so OUT/map. A file
            // directly in SRC gives "." and goes to the output root itself.
            if (!folder.empty() && folder != ".") {
                folderOut += "/" + folder.generic_string();
            }
            try {
                if (INIHandler::HandleINI(file.string(), folderOut)) {
                    ++tally.converted;
                } else {
                    // An unknown file is counted but leaves the exit status alone.
                    ++tally.unknown;
                }
            } catch (const std::exception& e) {
                progress.Finish();
                err << Tool << file.string() << ": " << e.what() << "\n";
                ++tally.failed;
                status = Failed;
            }
        }
        progress.Draw(static_cast<int64_t>(files.size()), static_cast<int64_t>(i + 1));
    }
    Kq02ToModHandler::Source.clear();
    progress.Finish();
    // The listener refers to the caller's err stream, so it must not stay registered after this
    // call.
    engine::Log::RemoveListener(listener);

    for (auto& [name, pack] : Kq02ToModHandler::DicPackInfo) {
        if (!pack->IsChange) {
            continue;
        }
        // The status needs no change here: LoadOldPacks already returned a failure when it blocked
        // the name.
        if (blocked.count(name) != 0) {
            err << Tool << "the pack \"" << name << "\" is not rewritten: its old file cannot be read\n";
            continue;
        }
        auto old = oldFiles.find(name);
        if (!WritePack(*pack, outDir / PackFileName(name), old == oldFiles.end() ? nullptr : &old->second, tally,
                       err)) {
            status = Failed;
        }
    }
    out << "converted " << tally.converted << " files into " << tally.sheets << " sheets and " << tally.sprites
        << " sprites in " << tally.packs << " packs (" << tally.bytes << " bytes); " << tally.unknown
        << " files of no known kind, " << tally.failed << " failed\n";
    return status;
}

const char* Kind(const std::vector<uint8_t>& bytes)
{
    // A two-way split: whatever is not recognised as a trimmed PNG is called a sheet, without a
    // look at its contents.
    return ShpHandler::IsTrimmedPng(bytes) ? "sprite" : "sheet";
}

int List(const std::string& file, std::ostream& out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file);
    }
    PackInfo pack;
    pack.ReadPackFile(in, file);
    for (const auto& entry : pack.Entries()) {
        entry->ReadBuffer(in);
        out << entry->Path << "\t" << entry->Offset << "\t" << entry->Length << "\t" << Kind(*entry->Buffer) << "\n";
        // The buffer is needed only to tell the kind; dropping it at once keeps a large pack from
        // piling up in memory.
        entry->Buffer.reset();
    }
    out << pack.Entries().size() << " entries in the pack \"" << pack.PackName << "\"\n";
    return Ok;
}

} // namespace

std::string ConvertToolUsage()
{
    return "Usage: tianxia-convert COMMAND ...\n"
           "  convert [--jobs N] SRC OUT   convert the legacy tables and sprites under SRC into mod packs in OUT,\n"
           "                               decoding sprites on N threads (default: one per core)\n"
           "  list PACK                    list the entries of PACK: path, offset, length, kind\n"
           "  extract PACK DIR             write the entries of PACK as files under DIR (.xml, .png, .png.info.txt)\n"
           "  --help                       show this text\n"
           "Exit status: 0 done, 1 a file, an entry or a pack failed, 2 usage error.\n";
}

int RunConvertTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progressBar)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        out << ConvertToolUsage();
        return Ok;
    }
    const std::string command = args.empty() ? "" : args[0];
    std::vector<std::string> operands(args.begin() + (args.empty() ? 0 : 1), args.end());
    // The library may report 0 when the number of cores is unknown, so at least one is assumed.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    // The option is recognised only right after the command; "convert SRC OUT --jobs 4" has four
    // operands and ends as a usage error.
    if (command == "convert" && !operands.empty() && operands[0] == "--jobs") {
        unsigned value = 0;
        const std::string text = operands.size() > 1 ? operands[1] : "";
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing stops at the first character that is no digit, so the end is compared too: "4x"
        // is refused, as are a missing number, "-1", "0" and "1025".
        if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 1024) {
            err << Tool << "--jobs needs a number of threads from 1 to 1024\n" << ConvertToolUsage();
            return Usage;
        }
        jobs = value;
        operands.erase(operands.begin(), operands.begin() + 2);
    }
    // Zero stands for a missing or unknown command; the message below tells the two apart.
    const size_t wanted = command == "list" ? 1 : command == "convert" || command == "extract" ? 2 : 0;
    if (wanted == 0 || operands.size() != wanted) {
        err << (command.empty() || wanted > 0 ? std::string(Tool) + "wrong number of arguments\n"
                                              : std::string(Tool) + "unknown command " + command + "\n")
            << ConvertToolUsage();
        return Usage;
    }
    try {
        if (command == "convert") {
            return Convert(operands[0], operands[1], jobs, out, err, progressBar);
        }
        if (command == "extract") {
            return PackExtractor::Extract(operands[0], operands[1], out, err);
        }
        return List(operands[0], out);
    } catch (const std::exception& e) {
        err << Tool << e.what() << "\n";
        return Failed;
    }
}

} // namespace kq2toxml
