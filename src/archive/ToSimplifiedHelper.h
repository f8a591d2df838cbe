#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kq2toxml {

// Maps Chinese text between traditional and simplified characters. The constants are those of the platform call
// the mapping was first made with; here ICU's transliterators do the work.
class ToSimplifiedHelper
{
public:
    static constexpr int32_t LOCALE_SYSTEM_DEFAULT = 0x0800;
    static constexpr int32_t LCMAP_SIMPLIFIED_CHINESE = 0x02000000;
    static constexpr int32_t LCMAP_TRADITIONAL_CHINESE = 0x04000000;

    static std::string ToSimplified(std::string_view source);
    static std::string ToTraditional(std::string_view source);
};

} // namespace kq2toxml
