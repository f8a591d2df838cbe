#pragma once

#include <string>

struct DataItem;

// Whether a king takes a gift and how much closer it brings him, apart from any view.
struct GiftRules
{
    // Below this closeness a king refuses any gift.
    static constexpr int kRefuseBelow = -200;

    // Percent: intellect × 0.5 and closeness × 0.3, each in single precision truncated toward zero, summed.
    static int Chance(int intellect, int closeness);
    // `roll` is a draw from 0 to 99.
    static bool Refuses(int intellect, int closeness, int roll);

    // The excluded upper bound of the random part of the gain: (intellect − 90) / 3 + 5.
    static int GainBound(int intellect);
    // `draw` is the random part, from 5 up to GainBound (5 when the bound is not above 5); the item's STR and INT
    // are added, each 0 when it is not a number.
    static int Gain(int draw, const DataItem* item);

    static std::string AcceptText(const std::string& receiver, int gain);
    static std::string RefuseText(const std::string& receiver);
};
