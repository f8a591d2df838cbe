#pragma once

#include "engine/core/Random.h"

class GeneralInfo;

// One automatic duel between two generals. Called by ArmyControl's duel chains (its WarResult of two generals goes
// straight through to Settle); the values are those of the records alone.
struct GeneralDuel
{
    // Troops, strength, health and half the magic, plus a draw from 0 up to 20.
    static int DuelValue(GeneralInfo& general, engine::RandomGenerator& random);
    // The loser's speed for his escape: a king who still holds a city flees at 6, anyone else at his horse's speed
    // (0 without a horse or for a horse the item table lacks).
    static int EscapeSpeed(const GeneralInfo& loser);
    // The duel's consequences: counts, the loser broken and perhaps captured, the winner's experience, and the
    // loser's duel value taken off the winner's troops, magic and health in that order.
    static void Settle(GeneralInfo& winner, GeneralInfo& loser, int damager, engine::RandomGenerator& random);
    // The damage layers alone: knights take 6 points each, soldiers 3, magic half a point, the rest comes off
    // health, which never drops below 15.
    static void AbsorbDamage(GeneralInfo& winner, int damager);

    static constexpr int kHealthFloor = 15;
    static constexpr int kKingSpeed = 6;
};
