#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a battle general's body.
struct DataThingsGeneral
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string First;
    std::string Wait;
    std::string Walk;
    std::string Attack;
    std::string Attack2;
    std::string Attack3;
    std::string Attack4;
    std::string Attack5;
    std::string Attack6;
    std::string Attack7;
    std::string Attack8;
    std::string Spell1;
    std::string Spell2;
    std::string Shot1;
    std::string Shot2;
    std::string Shot3;
    std::string Defense;
    std::string Pain;
    std::string Death;
    std::string Win;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsGeneral>> SheetFields();
};

inline std::span<const SheetField<DataThingsGeneral>> DataThingsGeneral::SheetFields()
{
    static constexpr SheetField<DataThingsGeneral> kFields[] = {
        SheetTextField<&DataThingsGeneral::Sequence>("Sequence"),
        SheetTextField<&DataThingsGeneral::Type>("Type"),
        SheetTextField<&DataThingsGeneral::Space>("Space"),
        SheetTextField<&DataThingsGeneral::Flags>("Flags"),
        SheetTextField<&DataThingsGeneral::Process>("Process"),
        SheetTextField<&DataThingsGeneral::Directory>("Directory"),
        SheetTextField<&DataThingsGeneral::First>("First"),
        SheetTextField<&DataThingsGeneral::Wait>("Wait"),
        SheetTextField<&DataThingsGeneral::Walk>("Walk"),
        SheetTextField<&DataThingsGeneral::Attack>("Attack"),
        SheetTextField<&DataThingsGeneral::Attack2>("Attack2"),
        SheetTextField<&DataThingsGeneral::Attack3>("Attack3"),
        SheetTextField<&DataThingsGeneral::Attack4>("Attack4"),
        SheetTextField<&DataThingsGeneral::Attack5>("Attack5"),
        SheetTextField<&DataThingsGeneral::Attack6>("Attack6"),
        SheetTextField<&DataThingsGeneral::Attack7>("Attack7"),
        SheetTextField<&DataThingsGeneral::Attack8>("Attack8"),
        SheetTextField<&DataThingsGeneral::Spell1>("Spell1"),
        SheetTextField<&DataThingsGeneral::Spell2>("Spell2"),
        SheetTextField<&DataThingsGeneral::Shot1>("Shot1"),
        SheetTextField<&DataThingsGeneral::Shot2>("Shot2"),
        SheetTextField<&DataThingsGeneral::Shot3>("Shot3"),
        SheetTextField<&DataThingsGeneral::Defense>("Defense"),
        SheetTextField<&DataThingsGeneral::Pain>("Pain"),
        SheetTextField<&DataThingsGeneral::Death>("Death"),
        SheetTextField<&DataThingsGeneral::Win>("Win"),
    };
    return kFields;
}
