/*
 * Runs the tests, keeping the arguments the framework leaves over and giving each test a data
 * folder of its own.
 */
#include "TestArguments.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Every test gets a fresh, empty data folder (through XDG_DATA_HOME, which the engine reads), removed after it.
class FreshDataFolder : public testing::EmptyTestEventListener
{
public:
    // Runs before the test's fixture is constructed, so an engine made there already sees the new
    // folder.
    void OnTestStart(const testing::TestInfo&) override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tianxia-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_folder = pattern;
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
        engine::Log::Reset();
        engine::Log::SetEcho(false);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

private:
    std::string m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        RemainingTestArguments().emplace_back(argv[i]);
    }
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
