#pragma once

#include <string>

// A fallen king's faction passing on: the successor chosen among his generals, then every record of the faction
// handed over. Called by WorldMapControl CheckIsKingOver (the fall test) and SetKingOver (the choice and the
// hand-over); the events hook, the message on the map and the end test stay with the caller.
struct KingSuccession
{
    // The king's own general is gone from the map, a captive, or serves someone else. Never for an empty name,
    // the bandit king, a god king or a king without his general's record.
    static bool HasFallen(const std::string& kingName);
    // Among the fallen king's free generals on the map, in store order: the first of his blood, else the highest
    // strength plus intellect (the earlier one on a tie). The player's king has none; the empty text for none.
    static std::string ChooseSuccessor(const std::string& oldKingName, const std::string& playerKing);

    struct Outcome
    {
        // The successor, or the bandit king when there was none.
        std::string successor;
        // The announcement; empty when the faction went to the bandit king.
        std::string message;
    };
    // The successor's new king record takes over the fallen king's diplomacy (his enemies, enemy cities and
    // closeness are moved into it, so nothing refers to the removed record); generals, captives, cities and
    // armies pass to him with their flags redrawn; the fallen record is emptied and leaves the store. Nothing
    // for a king the store lacks: the successor is then empty.
    static Outcome HandOver(const std::string& oldKingName, const std::string& playerKing);
};
