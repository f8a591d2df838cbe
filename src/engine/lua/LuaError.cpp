/*
 * Splits an error text at its first traceback heading, dropping the newline between; what() still
 * returns the whole text.
 */
#include "engine/lua/LuaError.h"

namespace engine {

LuaError::LuaError(const std::string& text) : std::runtime_error(text)
{
    static constexpr std::string_view kMarker = "\nstack traceback:";
    size_t at = text.find(kMarker);
    if (at == std::string::npos) {
        m_message = text;
    } else {
        m_message = text.substr(0, at);
        m_traceback = text.substr(at + 1);
    }
}

} // namespace engine
