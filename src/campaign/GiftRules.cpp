/*
 * Holds the arithmetic and the answer texts of a gift: intellect and closeness set the odds, and a
 * draw plus the item's values set the gain.
 */
#include "campaign/GiftRules.h"

#include "data/DataItem.h"
#include "framework/UtilityText.h"

int GiftRules::Chance(int intellect, int closeness)
{
    // Both products are float on purpose, truncated apart, to keep the game's single-precision odds.
    const float byIntellect = static_cast<float>(intellect) * 0.5f;
    // Intellect 95 and closeness 55 give 47 + 16 = 63; adding 47.5 and 16.5 before truncating
    // would give 64.
    const float byCloseness = static_cast<float>(closeness) * 0.3f;
    return static_cast<int>(byIntellect) + static_cast<int>(byCloseness);
}

bool GiftRules::Refuses(int intellect, int closeness, int roll)
{
    // At a chance of 63 the rolls 0 to 62 accept. A chance of zero or less refuses every roll.
    return closeness < kRefuseBelow || roll >= Chance(intellect, closeness);
}

int GiftRules::GainBound(int intellect)
{
    // Intellect 90 gives 5 and 99 gives 8; lower values can fall under 5.
    return (intellect - 90) / 3 + 5;
}

int GiftRules::Gain(int draw, const DataItem* item)
{
    if (item == nullptr) {
        return draw;
    }
    return draw + UtilityText::GetDataInt(item->STR) + UtilityText::GetDataInt(item->INT);
}

std::string GiftRules::AcceptText(const std::string& receiver, int gain)
{
    return receiver + " 接受我方赠品, 友好度提升 " + std::to_string(gain);
}

std::string GiftRules::RefuseText(const std::string& receiver)
{
    return receiver + " 拒绝我方赠品!!!";
}
