/*
 * Exercises file reading, writing and renaming on real files below a scratch folder. Reads return
 * an optional, so an empty file and a failed read stay distinct, while writes and renames report
 * success as a bool. Much of the checking concerns what a failure leaves on disk: both files of a
 * refused rename, and no temporary from an atomic write.
 */
#include "engine/core/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace engine;

namespace {

std::filesystem::path Scratch()
{
    // The test main gives every test a fresh data home.
    const char* home = std::getenv("XDG_DATA_HOME");
    return std::filesystem::path(home != nullptr ? home : "/tmp") / "fs";
}

TEST(FileSystemTest, WrittenBytesAndTextReadBackExactly)
{
    // Neither "deep" nor "folder" exists yet, so the write has to create the parents itself.
    std::filesystem::path file = Scratch() / "deep" / "folder" / "a.bin";
    // A zero byte would cut a C string short, and 0xFF does not occur in UTF-8 text.
    std::vector<uint8_t> bytes{0, 1, 2, 0xFF};
    ASSERT_TRUE(FileSystem::WriteAllBytes(file, bytes));
    EXPECT_EQ(FileSystem::ReadAllBytes(file), bytes);
    ASSERT_TRUE(FileSystem::WriteAllText(file, "天下"));
    EXPECT_EQ(FileSystem::ReadAllText(file), "天下");
    // An empty file must read back as empty text, not as nothing; the shorter write also has to
    // drop the old content.
    ASSERT_TRUE(FileSystem::WriteAllText(file, ""));
    EXPECT_EQ(FileSystem::ReadAllText(file), "");
}

TEST(FileSystemTest, ReadingWhatIsNotAFileGivesNothing)
{
    EXPECT_FALSE(FileSystem::ReadAllBytes(Scratch() / "missing"));
    std::filesystem::create_directories(Scratch() / "folder");
    EXPECT_FALSE(FileSystem::ReadAllText(Scratch() / "folder"));
    // A FIFO is refused at once instead of waiting for a writer that never comes.
    ASSERT_EQ(mkfifo((Scratch() / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(FileSystem::ReadAllText(Scratch() / "fifo"));
    // /dev/zero has no end, so a read that went on until the end of the file would not return.
    EXPECT_FALSE(FileSystem::ReadAllBytes("/dev/zero"));
}

TEST(FileSystemTest, AFileLargerThanTheLimitGivesNothing)
{
    std::filesystem::path file = Scratch() / "four.bin";
    ASSERT_TRUE(FileSystem::WriteAllText(file, "1234"));
    // The limit is inclusive: four bytes pass a limit of 4. With 3 the whole read is refused, not
    // cut to "123".
    EXPECT_EQ(FileSystem::ReadAllText(file, 4), "1234");
    EXPECT_FALSE(FileSystem::ReadAllText(file, 3));
}

TEST(FileSystemTest, ARenameThatWouldReplaceAFileFailsAndLeavesBoth)
{
    std::filesystem::path from = Scratch() / "from";
    std::filesystem::path to = Scratch() / "to";
    ASSERT_TRUE(FileSystem::WriteAllText(from, "new"));
    ASSERT_TRUE(FileSystem::WriteAllText(to, "old"));
    std::error_code error;
    EXPECT_FALSE(FileSystem::RenameWithoutReplacing(from, to, error));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(FileSystem::ReadAllText(to), "old");
    EXPECT_EQ(FileSystem::ReadAllText(from), "new");
    // With the target out of the way the same call succeeds, so the existing file was the sole
    // obstacle. The error code, still set from the first attempt, must be cleared by the success.
    std::filesystem::remove(to);
    EXPECT_TRUE(FileSystem::RenameWithoutReplacing(from, to, error));
    EXPECT_FALSE(error);
    EXPECT_EQ(FileSystem::ReadAllText(to), "new");
    EXPECT_FALSE(std::filesystem::exists(from));
}

TEST(FileSystemTest, AnAtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    std::filesystem::path file = Scratch() / "settings.xml";
    ASSERT_TRUE(FileSystem::WriteAtomically(file, std::string_view("old")));
    // Unlike the rename above, this write is meant to replace what is there.
    ASSERT_TRUE(FileSystem::WriteAtomically(file, std::string_view("new")));
    EXPECT_EQ(FileSystem::ReadAllText(file), "new");
    EXPECT_FALSE(std::filesystem::exists(Scratch() / "settings.xml.tmp"));
    // Into a folder that cannot be a file's place, the write fails and the folder stays.
    std::filesystem::create_directories(Scratch() / "taken");
    EXPECT_FALSE(FileSystem::WriteAtomically(Scratch() / "taken", std::string_view("x")));
    EXPECT_TRUE(std::filesystem::is_directory(Scratch() / "taken"));
    // The temporary must be gone after a failed write as well.
    EXPECT_FALSE(std::filesystem::exists(Scratch() / "taken.tmp"));
}

} // namespace
