#pragma once

#include <string>

namespace kq2toxml {

// Converts one legacy file: reads and decodes it, and hands the text to the handler its name selects.
class INIHandler
{
public:
    // The handler is chosen by the file's name without its last extension, upper-cased. A name no handler knows
    // gives two log lines and converts nothing: then false. Bytes that form no Big5 character give one warning.
    // A file that cannot be read, and a handler's error, go to the caller.
    static bool HandleINI(const std::string& filePath, const std::string& outDir);
    // Converts decoded text as a file of that source name would be; false when no handler knows the name.
    static bool HandleContent(const std::string& sourceName, const std::string& content, const std::string& outDir);
};

} // namespace kq2toxml
