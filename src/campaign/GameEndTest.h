#pragma once

#include <string>

// Whether the game (or the dungeon) has ended. Called by WorldMapControl CheckIsGameOver, which then sets the
// events' flag, runs their check and hands the end state on.
struct GameEndTest
{
    static constexpr const char* kGameOver = "GameOver";
    static constexpr const char* kEnd = "End";
    // "GameOver" when the player's king has no active record; "End" when one ordinary king is left, except that
    // at difficulty 2 the first such time the god kings become ordinary kings (the god list is emptied) and play
    // goes on; the empty text otherwise.
    static std::string Check(const std::string& playerKing, int difficulty);
};
