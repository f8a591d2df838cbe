#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The developer tools of `tianxia --tool NAME`, run in the current application: "TestPNGTextureData" converts
// the face picture of the persistent data folder to raw bytes, "test" decrypts the save folder with the configured
// key. Reports go to `out`. Gives the exit code, or none when there is no tool of that name.
std::optional<int> RunDeveloperTool(const std::string& name, std::ostream& out);

// The names RunDeveloperTool knows, in the order --help lists them.
std::vector<std::string> DeveloperToolNames();
