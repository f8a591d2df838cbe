#pragma once

#include <string>

// The head record of a save slot: what the slot list shows without loading the game.
struct RecordHeadInfo
{
    // The short name of the player's king.
    std::string SelectKing;
    int CitiesNum = 0;
    int GeneralsNum = 0;
    // The year and the month as they stand in the file.
    std::string HistoryTime;
    std::string HistoryTimeMonth;
};
