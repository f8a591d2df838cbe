/*
 * Deletes and copies real folder trees through UtilityFiles, then looks at what is left on the
 * disk. The tests build their trees with Write under a common root and compare contents with Read.
 * Symbolic links get the closest look: neither operation may reach through a link into the folder
 * it points to.
 */
#include "framework/UtilityFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

class UtilityFilesTest : public testing::Test
{
protected:
    // Inside the test's own fresh data folder.
    UtilityFilesTest() : root(fs::path(std::getenv("XDG_DATA_HOME")) / "files") { fs::create_directories(root); }

    // Makes the parent folders first, since an ofstream creates a file but no folders. A file
    // already there is overwritten.
    static void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file);
        // The empty braces are the end-of-stream iterator, so the whole file is read. A missing
        // file reads as "", so comparing with a text that is not empty also proves that the file
        // exists.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
};

TEST_F(UtilityFilesTest, DeleteFolderRemovesTheWholeTree)
{
    fs::path dir = root / "save";
    Write(dir / "a.txt", "a");
    Write(dir / "sub" / "deeper" / "b.txt", "b");
    Write(dir / "locked.txt", "c");
    // Leaves the file without write permission, which must not stop the deletion of the tree.
    fs::permissions(dir / "locked.txt", fs::perms::owner_read);
    fs::create_directories(dir / "empty");
    UtilityFiles::DeleteFolder(dir);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(fs::exists(root));
}

TEST_F(UtilityFilesTest, DeleteFolderOfAMissingFolderDoesNothing)
{
    EXPECT_NO_THROW(UtilityFiles::DeleteFolder(root / "missing"));
    Write(root / "plain.txt", "x");
    UtilityFiles::DeleteFolder(root / "plain.txt"); // not a folder: nothing
    EXPECT_TRUE(fs::exists(root / "plain.txt"));
}

TEST_F(UtilityFilesTest, DeleteFolderDoesNotFollowLinksOutOfTheFolder)
{
    fs::path outside = root / "outside";
    Write(outside / "keep.txt", "keep");
    fs::path dir = root / "mod";
    Write(dir / "own.txt", "own");
    fs::create_directory_symlink(outside, dir / "folderLink");
    fs::create_symlink(outside / "keep.txt", dir / "fileLink");
    // exists() follows links and reports false for this one, so a deletion that relied on it would
    // leave the link behind and the folder not empty.
    fs::create_symlink(root / "nowhere", dir / "brokenLink");
    UtilityFiles::DeleteFolder(dir);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir)));
    EXPECT_EQ(Read(outside / "keep.txt"), "keep");
}

TEST_F(UtilityFilesTest, DeleteFolderOfALinkRemovesOnlyTheLink)
{
    fs::path outside = root / "outside";
    Write(outside / "keep.txt", "keep");
    fs::create_directory_symlink(outside, root / "link");
    UtilityFiles::DeleteFolder(root / "link");
    // symlink_status looks at the link itself. A plain exists() would follow it, and would also be
    // false if the link had stayed and its target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link")));
    EXPECT_EQ(Read(outside / "keep.txt"), "keep");
}

TEST_F(UtilityFilesTest, CopyDirectoryCopiesTheTreeAndSkipsSplitFiles)
{
    fs::path source = root / "source";
    Write(source / "a.txt", "a");
    // The two split names differ: here ".split" stands in the middle, in sub/b.split at the end.
    // Both are skipped.
    Write(source / "a.split.1", "part");
    Write(source / "sub" / "b.txt", "b");
    Write(source / "sub" / "b.split", "part");
    fs::create_directories(source / "empty");
    // Neither "new" nor "target" exists yet, so the copy has to make both levels.
    fs::path target = root / "new" / "target";
    UtilityFiles::CopyDirectory(source, target);
    EXPECT_EQ(Read(target / "a.txt"), "a");
    EXPECT_EQ(Read(target / "sub" / "b.txt"), "b");
    EXPECT_FALSE(fs::exists(target / "a.split.1"));
    EXPECT_FALSE(fs::exists(target / "sub" / "b.split"));
    EXPECT_TRUE(fs::is_directory(target / "empty"));
    EXPECT_EQ(Read(source / "a.split.1"), "part"); // the source is untouched
}

TEST_F(UtilityFilesTest, CopyDirectoryReplacesExistingFiles)
{
    fs::path source = root / "source";
    Write(source / "a.txt", "new");
    fs::path target = root / "target";
    Write(target / "a.txt", "old");
    // Exists only in the target: copying merges into the folder and does not clear it first.
    Write(target / "other.txt", "other");
    UtilityFiles::CopyDirectory(source, target);
    EXPECT_EQ(Read(target / "a.txt"), "new");
    EXPECT_EQ(Read(target / "other.txt"), "other");
}

TEST_F(UtilityFilesTest, CopyDirectoryCopiesLinksAsLinks)
{
    fs::path outside = root / "outside";
    Write(outside / "secret.txt", "secret");
    fs::path source = root / "source";
    Write(source / "a.txt", "a");
    fs::create_directory_symlink(outside, source / "folderLink");
    fs::create_symlink(outside / "secret.txt", source / "fileLink");
    fs::path target = root / "target";
    UtilityFiles::CopyDirectory(source, target);
    EXPECT_TRUE(fs::is_symlink(target / "folderLink"));
    EXPECT_EQ(fs::read_symlink(target / "folderLink"), outside);
    EXPECT_TRUE(fs::is_symlink(target / "fileLink"));
    // The links of the first copy are now in the way, and creating a link under a taken name
    // fails, so the old ones have to give way.
    UtilityFiles::CopyDirectory(source, target); // a second copy replaces the links
    EXPECT_TRUE(fs::is_symlink(target / "fileLink"));
}

TEST_F(UtilityFilesTest, CopyDirectoryPassesErrorsOn)
{
    EXPECT_THROW(UtilityFiles::CopyDirectory(root / "missing", root / "target"), fs::filesystem_error);
}

} // namespace
