#pragma once

#include "data/SheetField.h"

#include <optional>
#include <span>
#include <string>

// A general of a scenario's general sheet.
struct DataGeneral
{
    // The key.
    std::string NAME;
    std::string FACE;
    std::string STR;
    std::string INT;
    std::string BaseHP;
    std::string BaseMP;
    std::string Loyal;
    std::string Spirit;
    // A city name per era, single spaces between; "未" for none.
    std::string POS;
    std::string BaseEXP;
    std::string CITY;
    // "登" on the map, "未" not yet appeared, "野" free, "斩" executed.
    std::string Status;
    std::string Weapon;
    std::string Horse;
    std::string Thing;
    std::string BattleArray;
    std::string UseBattleArray;
    std::string Force;
    // A key of the troop-type table; the reader repairs any other value.
    std::string UseForce;
    std::string LoyalKing;
    std::string BLOOD;
    std::string CONSTANCY;
    std::string TYPE;
    std::string FLAGS;
    // Pairs of a level and a skill id, comma-separated.
    std::string SKILL;
    std::string WISESKILL;
    // None when the sheet has no such attribute.
    std::optional<std::string> Description;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataGeneral>> SheetFields();
};

inline std::span<const SheetField<DataGeneral>> DataGeneral::SheetFields()
{
    static constexpr SheetField<DataGeneral> kFields[] = {
        SheetTextField<&DataGeneral::NAME>("NAME"),
        SheetTextField<&DataGeneral::FACE>("FACE"),
        SheetTextField<&DataGeneral::STR>("STR"),
        SheetTextField<&DataGeneral::INT>("INT"),
        SheetTextField<&DataGeneral::BaseHP>("BaseHP"),
        SheetTextField<&DataGeneral::BaseMP>("BaseMP"),
        SheetTextField<&DataGeneral::Loyal>("Loyal"),
        SheetTextField<&DataGeneral::Spirit>("Spirit"),
        SheetTextField<&DataGeneral::POS>("POS"),
        SheetTextField<&DataGeneral::BaseEXP>("BaseEXP"),
        SheetTextField<&DataGeneral::CITY>("CITY"),
        SheetTextField<&DataGeneral::Status>("Status"),
        SheetTextField<&DataGeneral::Weapon>("Weapon"),
        SheetTextField<&DataGeneral::Horse>("Horse"),
        SheetTextField<&DataGeneral::Thing>("Thing"),
        SheetTextField<&DataGeneral::BattleArray>("BattleArray"),
        SheetTextField<&DataGeneral::UseBattleArray>("UseBattleArray"),
        SheetTextField<&DataGeneral::Force>("Force"),
        SheetTextField<&DataGeneral::UseForce>("UseForce"),
        SheetTextField<&DataGeneral::LoyalKing>("LoyalKing"),
        SheetTextField<&DataGeneral::BLOOD>("BLOOD"),
        SheetTextField<&DataGeneral::CONSTANCY>("CONSTANCY"),
        SheetTextField<&DataGeneral::TYPE>("TYPE"),
        SheetTextField<&DataGeneral::FLAGS>("FLAGS"),
        SheetTextField<&DataGeneral::SKILL>("SKILL"),
        SheetTextField<&DataGeneral::WISESKILL>("WISESKILL"),
        SheetOptionalField<&DataGeneral::Description>("Description"),
    };
    return kFields;
}
