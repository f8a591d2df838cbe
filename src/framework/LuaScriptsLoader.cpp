/*
 * Feeds packaged script text into the current Lua state, and reads or writes single files on disk.
 * Load and LoadExtendConfig share RunFolder, which needs LuaRuntimeSlot filled beforehand and runs
 * the chunks one after another in one state, so a later script can build on an earlier one.
 * LoadFile and CreateSrcLua do not touch the Lua state.
 */
#include "framework/LuaScriptsLoader.h"

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/GameDefine.h"
#include "framework/LuaRuntimeSlot.h"

#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace {

// Runs every text resource of a packaged folder; another kind of resource is skipped with `otherKindLog`.
void RunFolder(const std::string& folder, const char* otherKindLog)
{
    // The pointer is fetched once and used for the whole folder, so the runtime must outlive the
    // loop.
    LuaState* lua = LuaRuntimeSlot::Current();
    if (lua == nullptr) {
        throw std::logic_error("the Lua runtime does not exist");
    }
    Resources& resources = Resources::Get();
    for (const ResourceEntry& entry : resources.List(folder)) {
        if (entry.kind != AssetKind::Text) {
            Log::Error(otherKindLog);
            continue;
        }
        std::shared_ptr<TextAsset> text = resources.LoadText(entry.path);
        // Throwing ends the loop, but chunks that already ran are not undone, so the state can be
        // left partly loaded.
        if (text == nullptr) {
            throw std::runtime_error("cannot read the script " + entry.path);
        }
        lua->DoChunk(text->GetText(), entry.name);
    }
}

// A name that stays a file of the folder: no separators, no "." or "..", not empty.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

void LuaScriptsLoader::Load()
{
    Log::Info("Load begin!");
    try {
        RunFolder("gamelua/", "Load");
        Log::Info("Lua load success!");
    } catch (const std::exception& e) {
        Log::Error(std::string("Lua load failed!") + e.what());
        throw;
    }
}

void LuaScriptsLoader::LoadExtendConfig()
{
    RunFolder(std::string(GameDefine::ResModDir) + "Scripts/", "LoadExtendConfig");
}

std::optional<std::vector<uint8_t>> LuaScriptsLoader::LoadFile(const std::string& fileName)
{
    std::error_code ec;
    // Passing ec makes a failed check give false instead of throwing, so a path that cannot be
    // examined is reported as absent, and so is a directory. A file that exists but cannot be read
    // throws further down.
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        Log::Info("File is not exist! file:" + fileName);
        return std::nullopt;
    }
    auto bytes = FileSystem::ReadAllBytes(fileName);
    if (!bytes) {
        throw std::runtime_error("cannot read the file " + fileName);
    }
    return bytes;
}

void LuaScriptsLoader::CreateSrcLua(const std::string& name, const TextAsset* text)
{
    // Tested before the path is built, because name is joined to the folder as it stands: "../x"
    // is refused for its slash, while "a.b" passes and becomes "a.b.lua".
    if (!IsPlainFileName(name)) {
        Log::Error("CreateSrcLua: not a file name: " + name);
        return;
    }
    if (text == nullptr) {
        Log::Error("CreateSrcLua: no text for " + name);
        return;
    }
    const std::filesystem::path file = std::filesystem::path("Assets/luaAbSrc") / (name + ".lua");
    std::error_code ec;
    // The folder is not created here; without it nothing is written.
    if (!std::filesystem::is_directory(file.parent_path(), ec)) {
        Log::Error("Could not find a part of the path '" + file.string() + "'.");
        return;
    }
    if (!FileSystem::WriteAllText(file, text->GetText())) {
        Log::Error("cannot write " + file.string());
    }
}
