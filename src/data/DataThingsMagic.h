#pragma once

#include <string>

// A row of the effect-sprite table: an effect's sprite folder and its frame script.
struct DataThingsMagic
{
    std::string Directory;
    std::string Wait;
};
