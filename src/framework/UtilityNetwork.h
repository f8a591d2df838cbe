#pragma once

#include <string>

// The network functions of Utility.
struct UtilityNetwork
{
    // No address is looked up: logs the error "GetIPAddress" and gives "0.0.0.0".
    static std::string GetIPAddress();
};
