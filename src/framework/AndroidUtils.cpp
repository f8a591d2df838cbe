/*
 * On a platform without Java, each entry point writes one info line that names the call, with the
 * method and class where there is one. Arguments are ignored, and GetCurrentActivity returns a
 * default-constructed value.
 */
#include "framework/AndroidUtils.h"

#include "engine/core/Log.h"

namespace {
void LogDesktopCall(const std::string& call)
{
    engine::Log::Info("AndroidUtils: " + call + " has no Java side on this platform");
}
} // namespace

engine::Value AndroidUtils::GetCurrentActivity()
{
    LogDesktopCall("GetCurrentActivity");
    return {};
}

void AndroidUtils::AndroidCall(const std::string& function, const std::vector<engine::Value>& args)
{
    (void)args;
    LogDesktopCall("AndroidCall " + function);
}

void AndroidUtils::AndroidCallStatic(const std::string& className, const std::string& function,
                                     const std::vector<engine::Value>& args)
{
    (void)args;
    LogDesktopCall("AndroidCallStatic " + className + "." + function);
}
