#pragma once

#include <filesystem>

// The folder functions of Utility. Neither follows a link found inside a folder: a link is removed or copied as
// the link itself, so a link can never carry a delete or a copy out of the folder. File-system errors pass to the
// caller.
struct UtilityFiles
{
    // Deletes the folder with everything in it; nothing when it does not exist. A folder path that is itself a
    // link loses only the link.
    static void DeleteFolder(const std::filesystem::path& dir);
    // Copies the folder's entries into the destination, made when missing, replacing files of the same name;
    // files whose full path contains ".split" are not copied.
    static void CopyDirectory(const std::filesystem::path& sourcePath, const std::filesystem::path& destinationPath);
};
