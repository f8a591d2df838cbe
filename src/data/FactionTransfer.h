#pragma once

#include <string>

class KingInfo;

// A fallen faction's records passing to its successor: generals, captives, cities (flags redrawn) and the armies
// still on the march; the fallen record is then emptied, made inactive and taken out of the store's kings. The
// caller keeps its own reference to the record while this runs.
struct FactionTransfer
{
    static void PassOn(KingInfo& fallen, const std::string& successor);
};
