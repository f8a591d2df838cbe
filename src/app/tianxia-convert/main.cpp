#include "archive/ConvertTool.h"

#include "engine/core/Log.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    // The tool reports what matters itself (warnings included); the library's information lines would only
    // clutter the terminal.
    engine::Log::SetEcho(false);
    int listener = engine::Log::AddListener([](const std::string& text, const std::string&, engine::LogType type) {
        if (type != engine::LogType::Log && type != engine::LogType::Warning) {
            std::cerr << "tianxia-convert: " << text << "\n";
        }
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = kq2toxml::RunConvertTool(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
    engine::Log::RemoveListener(listener);
    return status;
}
