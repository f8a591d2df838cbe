/*
 * Deletes and copies folder trees by recursion. Both functions list a folder completely before
 * touching its entries, because changing a directory during iteration leaves it unspecified
 * whether the iterator sees the change. Links are tested before directories, since the directory
 * test follows a link to its target.
 */
#include "framework/UtilityFiles.h"

#include <vector>

namespace fs = std::filesystem;

namespace {

// The entries directly in a folder, listed before any of them is changed.
std::vector<fs::directory_entry> Entries(const fs::path& dir)
{
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

void UtilityFiles::DeleteFolder(const fs::path& dir)
{
    // symlink_status looks at the path itself; a status that follows links would report a linked
    // folder as a directory and lead the recursion into its target.
    fs::file_status status = fs::symlink_status(dir);
    if (fs::is_symlink(status)) {
        fs::remove(dir);
        return;
    }
    // A missing path and a plain file both end here untouched.
    if (!fs::is_directory(status)) {
        return;
    }
    for (const fs::directory_entry& entry : Entries(dir)) {
        if (entry.is_symlink() || !entry.is_directory()) {
            // Removing a name needs no write permission on the file itself, so read-only files go as well.
            fs::remove(entry.path());
        } else {
            DeleteFolder(entry.path());
        }
    }
    // remove takes only an empty directory, so this must come after the loop.
    fs::remove(dir);
}

void UtilityFiles::CopyDirectory(const fs::path& sourcePath, const fs::path& destinationPath)
{
    if (!fs::exists(destinationPath)) {
        fs::create_directories(destinationPath);
    }
    for (const fs::directory_entry& entry : Entries(sourcePath)) {
        fs::path target = destinationPath / entry.path().filename();
        if (entry.is_symlink()) {
            if (entry.path().string().find(".split") != std::string::npos) {
                continue;
            }
            // copy_symlink fails on an existing name, so an old link or file makes way first; a
            // real directory there stays, and the copy then throws.
            if (fs::is_symlink(fs::symlink_status(target)) || fs::is_regular_file(fs::symlink_status(target))) {
                fs::remove(target);
            }
            fs::copy_symlink(entry.path(), target);
        } else if (entry.is_directory()) {
            fs::create_directories(target);
            CopyDirectory(entry.path(), target);
        } else if (entry.path().string().find(".split") == std::string::npos) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}
