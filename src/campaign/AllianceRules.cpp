/*
 * Decides alliance offers by plain arithmetic on intellect, closeness and years, and writes an
 * accepted one into the records of the three kings. Agrees applies the outright refusals first and
 * then compares the roll with Chance; Agree is a separate step for the caller to take after a yes.
 */
#include "campaign/AllianceRules.h"

#include "data/KingInfo.h"

int AllianceRules::BaseChance(int intellect)
{
    if (intellect < 100) {
        return 10;
    }
    return intellect < 120 ? 20 : 30;
}

int AllianceRules::Chance(int intellect, int closeness, int years)
{
    // The product is taken in float on purpose: the odds must match the game's single-precision figures.
    const float term = static_cast<float>(closeness) * 0.2f;
    // Intellect 110, closeness 57 and 3 years give 20 + 11 - 30 = 1, so only a roll of 0 agrees.
    // The result is not clamped: zero or less never agrees, and 100 or more always does.
    return BaseChance(intellect) + static_cast<int>(term) - 10 * years;
}

bool AllianceRules::RefusesOutright(int closenessToPlayer, int closenessToEnemy)
{
    return closenessToPlayer < 0 || closenessToEnemy >= kLikesEnemy;
}

bool AllianceRules::Agrees(int intellect, int closenessToPlayer, int closenessToEnemy, int years, int roll)
{
    if (RefusesOutright(closenessToPlayer, closenessToEnemy)) {
        return false;
    }
    return roll < Chance(intellect, closenessToPlayer, years);
}

void AllianceRules::Agree(KingInfo& partner, KingInfo& player, KingInfo& enemy, int years, const std::string& enemyCity)
{
    partner.Alliance.push_back(player.Name);
    partner.AllianceTime.push_back(years);
    partner.Enemy.push_back(enemy.Name);
    // The city is optional, so EnemyCity may end up shorter than Enemy, and equal positions in the
    // two lists need not belong together.
    if (!enemyCity.empty()) {
        partner.EnemyCity.push_back(enemyCity);
    }
    partner.AddCloseness(player.Name, kClosenessStep);
    partner.AddCloseness(enemy.Name, -kClosenessStep);

    player.Alliance.push_back(partner.Name);
    player.AllianceTime.push_back(years);
    player.AddCloseness(partner.Name, kClosenessStep);
    player.AddCloseness(enemy.Name, -kClosenessStep);

    // The enemy's record changes in closeness only; no list of his is touched.
    enemy.AddCloseness(player.Name, -kClosenessStep);
    enemy.AddCloseness(partner.Name, -kClosenessStep);
}

std::string AllianceRules::AgreeText(const std::string& partner, const std::string& enemy)
{
    return partner + " 与我方势力结为同盟, 一致对抗 " + enemy;
}

std::string AllianceRules::RefuseText(const std::string& partner)
{
    return partner + " 拒绝同盟!!!";
}
