#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An error raised inside Lua, as it reaches C++: the Lua message and, when the call ran under the traceback
// handler, the traceback that follows it.
class LuaError : public std::runtime_error
{
public:
    explicit LuaError(const std::string& text);

    // The Lua message alone, without the traceback.
    const std::string& Message() const { return m_message; }
    const std::string& Traceback() const { return m_traceback; }

private:
    std::string m_message;
    std::string m_traceback;
};

} // namespace engine
