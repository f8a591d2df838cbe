#pragma once

#include <string>
#include <vector>

// On the hardest difficulty the computer's beaten side recovers: every remaining general below half his base
// health or magic is raised to that half. Called by both of ArmyControl's fight settlements (WarResult) for the
// fleeing defenders of a taken city and for a beaten army that retreats.
struct LoserRecovery
{
    // Nothing below difficulty 2, for the player's own king, or for names without a record.
    static void MakeTougher(const std::vector<std::string>& generals, const std::string& king,
                            const std::string& playerKing, int difficulty);
};
