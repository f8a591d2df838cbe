#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A resource file that cannot be understood; the message names the file and the place.
class ResourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Turns byte offsets into "file:line" for error messages; the line starts are found once per file.
class TextPlaces
{
public:
    TextPlaces(std::string fileName, std::string_view text) : m_fileName(std::move(fileName))
    {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                m_lineStarts.push_back(i + 1);
            }
        }
    }

    const std::string& FileName() const { return m_fileName; }

    // Offsets before the text count as line 1, offsets past it as the last line.
    std::string At(std::ptrdiff_t offset) const
    {
        size_t at = static_cast<size_t>(std::max<std::ptrdiff_t>(0, offset));
        auto line = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), at) - m_lineStarts.begin();
        return m_fileName + ":" + std::to_string(line + 1);
    }

private:
    std::string m_fileName;
    std::vector<size_t> m_lineStarts;
};

} // namespace engine
