#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions
{
    std::string contentFolder; // empty: content/ beside the executable, else the source tree's
    std::string dataFolder;    // empty: $XDG_DATA_HOME/tianxia, else ~/.local/share/tianxia
    bool headless = false;
    int64_t frames = 0; // 0: run until quit
    std::optional<double> frameDt;
    std::optional<uint32_t> seed;
    std::string screenshot;
    std::string scene;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool mute = false;
    bool log = false;
    std::string tool;
    // The folder of the scripted player's screenshots; empty: no scripted player.
    std::string playRoad;
    // Tests and headless runs step a manual clock; the game the real one.
    bool manualClock = true;
};

struct CommandLineResult
{
    bool ok = false;
    bool help = false;
    std::string error;
    AppOptions options;
};

// Parses the options of `tianxia`; unknown options and bad values give ok = false with a message.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
// The options, then the names --scene and --tool accept when given, then the exit statuses.
std::string Usage(const std::string& program, const std::vector<std::string>& scenes = {},
                  const std::vector<std::string>& tools = {});
// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);

} // namespace engine
