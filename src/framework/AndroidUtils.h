#pragma once

#include "engine/lua/Value.h"

#include <string>
#include <vector>

// Calls into the app's Java side on Android. The desktop has no Java side: each call is logged and does nothing.
class AndroidUtils
{
public:
    // The current activity; there is none on the desktop.
    static engine::Value GetCurrentActivity();
    // The named Java method of the current activity, with the arguments.
    static void AndroidCall(const std::string& function, const std::vector<engine::Value>& args);
    // The named static Java method of the named class, with the arguments.
    static void AndroidCallStatic(const std::string& className, const std::string& function,
                                  const std::vector<engine::Value>& args);
};
