#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TextAsset;
}

// Runs the scripts of the two script folders in the Lua runtime.
class LuaScriptsLoader
{
public:
    // Every text resource under the packaged "gamelua/" runs as a chunk named after it, in the store's order;
    // other resources are skipped with an error. Any error ends the loading: "Lua load failed!" and the message
    // are logged and the error is passed on.
    static void Load();
    // The same for "Scripts/" of the packaged mod folder, without logs or a guard of its own (its scripts run
    // second and may redefine functions); another kind of resource there logs "LoadExtendConfig".
    static void LoadExtendConfig();
    // The whole content of a file, or none with the log "File is not exist! file:" and the path.
    static std::optional<std::vector<uint8_t>> LoadFile(const std::string& fileName);
    // Writes the resource's text to "Assets/luaAbSrc/" + name + ".lua" under the working folder; an error is
    // logged with its message. The name must be a plain file name: one that leads out of the folder is refused.
    static void CreateSrcLua(const std::string& name, const engine::TextAsset* text);
};
