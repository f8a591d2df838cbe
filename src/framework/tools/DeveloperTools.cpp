/*
 * Finds a developer tool by name, runs it and hands back its exit code. The name list and the
 * lookup both walk kTools, so a new entry there is listed and runnable at once. The runners report
 * to the caller's stream and give 0 for success.
 */
#include "framework/tools/DeveloperTools.h"

#include "engine/core/Application.h"
#include "framework/GameDefine.h"
#include "framework/tools/TestPNGTextureData.h"
#include "saves/test.h"

#include <filesystem>

namespace {

int RunTestPNGTextureData(std::ostream& out)
{
    const std::filesystem::path& folder = engine::Application::Get().DataFolder();
    if (!TestPNGTextureData::Convert(folder)) {
        out << "TestPNGTextureData: " << (folder / TestPNGTextureData::PictureName).string() << " was not converted\n";
        return 1;
    }
    out << "TestPNGTextureData: wrote " << (folder / TestPNGTextureData::BytesName).string() << "\n";
    return 0;
}

// The exit code tells the causes apart: 2 for no key, 1 for a missing folder or any failed file.
// With 3 decrypted and 1 failed it is 1; a folder where nothing failed gives 0, even if nothing
// was decrypted.
int RunSaveDecryption(std::ostream& out)
{
    std::optional<std::string> key = test::ConfiguredKey();
    if (!key) {
        out << "test: no key is configured: set the environment variable " << test::KeyEnvironment << " or the setting "
            << test::KeySetting << "\n";
        return 2;
    }
    std::filesystem::path folder = GameDefine::SaveDir();
    // With the error code passed in, a folder that cannot be examined counts as missing instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        out << "test: there is no save folder " << folder.string() << "\n";
        return 1;
    }
    test::Summary summary = test::DecryptSaveFolder(folder, *key);
    out << "test: " << summary.decrypted << " decrypted, " << summary.failed << " failed in " << folder.string()
        << "\n";
    return summary.failed == 0 ? 0 : 1;
}

struct Tool
{
    const char* name;
    int (*run)(std::ostream& out);
};

const Tool kTools[] = {
    {"TestPNGTextureData", RunTestPNGTextureData},
    {"test", RunSaveDecryption},
};

} // namespace

std::vector<std::string> DeveloperToolNames()
{
    std::vector<std::string> names;
    for (const Tool& tool : kTools) {
        names.emplace_back(tool.name);
    }
    return names;
}

// The match is exact, case included. An unknown name runs nothing and gives nullopt, which a
// caller can tell from a tool's own failure code.
std::optional<int> RunDeveloperTool(const std::string& name, std::ostream& out)
{
    for (const Tool& tool : kTools) {
        if (name == tool.name) {
            return tool.run(out);
        }
    }
    return std::nullopt;
}
