#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A resource file that cannot be understood; the message names the file and the place.
class ResourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// "file:line" for a byte offset into a text file, as error messages name places.
inline std::string TextPlace(std::string_view fileName, std::string_view text, std::ptrdiff_t offset)
{
    size_t end = std::min(text.size(), static_cast<size_t>(std::max<std::ptrdiff_t>(0, offset)));
    auto lines = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    return std::string(fileName) + ":" + std::to_string(lines + 1);
}

} // namespace engine
