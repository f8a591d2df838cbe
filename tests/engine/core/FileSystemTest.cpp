#include "engine/core/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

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
    std::filesystem::path file = Scratch() / "deep" / "folder" / "a.bin";
    std::vector<uint8_t> bytes{0, 1, 2, 0xFF};
    ASSERT_TRUE(FileSystem::WriteAllBytes(file, bytes));
    EXPECT_EQ(FileSystem::ReadAllBytes(file), bytes);
    ASSERT_TRUE(FileSystem::WriteAllText(file, "天下"));
    EXPECT_EQ(FileSystem::ReadAllText(file), "天下");
    ASSERT_TRUE(FileSystem::WriteAllText(file, ""));
    EXPECT_EQ(FileSystem::ReadAllText(file), "");
}

TEST(FileSystemTest, ReadingWhatIsNotAFileGivesNothing)
{
    EXPECT_FALSE(FileSystem::ReadAllBytes(Scratch() / "missing"));
    std::filesystem::create_directories(Scratch() / "folder");
    EXPECT_FALSE(FileSystem::ReadAllText(Scratch() / "folder"));
}

TEST(FileSystemTest, AnAtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    std::filesystem::path file = Scratch() / "settings.xml";
    ASSERT_TRUE(FileSystem::WriteAtomically(file, std::string_view("old")));
    ASSERT_TRUE(FileSystem::WriteAtomically(file, std::string_view("new")));
    EXPECT_EQ(FileSystem::ReadAllText(file), "new");
    EXPECT_FALSE(std::filesystem::exists(Scratch() / "settings.xml.tmp"));
    // Into a folder that cannot be a file's place, the write fails and the folder stays.
    std::filesystem::create_directories(Scratch() / "taken");
    EXPECT_FALSE(FileSystem::WriteAtomically(Scratch() / "taken", std::string_view("x")));
    EXPECT_TRUE(std::filesystem::is_directory(Scratch() / "taken"));
    EXPECT_FALSE(std::filesystem::exists(Scratch() / "taken.tmp"));
}

} // namespace
