#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace QVN::Compress::UPK {

// Where a stored entry path lands inside the target folder, or why it may not be written. A path with or
// without a leading "/" names a place inside the folder; "/" and "\" both separate segments.
struct UPKTarget
{
    std::optional<std::filesystem::path> file; // set when the entry may be written
    std::string refusal;                       // why not, otherwise
};

// Refuses a ".." segment, a NUL byte, a path naming no file, and a path that leaves the folder once the links
// that already exist under it are followed (the final name included).
UPKTarget ResolveUPKTarget(const std::filesystem::path& folder, std::string_view storedPath);

} // namespace QVN::Compress::UPK
