/*
 * Answers address queries with a fixed text and an error line.
 */
#include "framework/UtilityNetwork.h"

#include "engine/core/Log.h"

std::string UtilityNetwork::GetIPAddress()
{
    engine::Log::Error("GetIPAddress");
    return "0.0.0.0";
}
