#pragma once

#include <string>

class KingInfo;

// Whether a king agrees to an alliance against a common enemy, and what agreeing changes, apart from any view.
struct AllianceRules
{
    // Only generals at least this clever carry out diplomacy.
    static constexpr int kMinIntellect = 90;
    // The closeness toward the enemy at which a king will not turn against him.
    static constexpr int kLikesEnemy = 100;
    // Each side's closeness moves by this much on an agreement.
    static constexpr int kClosenessStep = 100;

    // 10 below intellect 100, 20 up to 119, 30 from 120 on.
    static int BaseChance(int intellect);
    // Percent: the base, plus closeness × 0.2 in single precision truncated toward zero, minus 10 per year.
    static int Chance(int intellect, int closeness, int years);
    // A king who dislikes the player or likes the enemy refuses whatever the chance.
    static bool RefusesOutright(int closenessToPlayer, int closenessToEnemy);
    // `roll` is a draw from 0 to 99.
    static bool Agrees(int intellect, int closenessToPlayer, int closenessToEnemy, int years, int roll);

    // Writes an agreement into the three kings; the lists are appended to, never searched for an earlier entry.
    static void Agree(KingInfo& partner, KingInfo& player, KingInfo& enemy, int years, const std::string& enemyCity);

    static std::string AgreeText(const std::string& partner, const std::string& enemy);
    static std::string RefuseText(const std::string& partner);
};
