#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a horse.
struct DataThingsHorse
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

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsHorse>> SheetFields();
};

inline std::span<const SheetField<DataThingsHorse>> DataThingsHorse::SheetFields()
{
    static constexpr SheetField<DataThingsHorse> kFields[] = {
        SheetTextField<&DataThingsHorse::Sequence>("Sequence"),
        SheetTextField<&DataThingsHorse::Type>("Type"),
        SheetTextField<&DataThingsHorse::Space>("Space"),
        SheetTextField<&DataThingsHorse::Flags>("Flags"),
        SheetTextField<&DataThingsHorse::Process>("Process"),
        SheetTextField<&DataThingsHorse::Directory>("Directory"),
        SheetTextField<&DataThingsHorse::First>("First"),
        SheetTextField<&DataThingsHorse::Wait>("Wait"),
        SheetTextField<&DataThingsHorse::Walk>("Walk"),
        SheetTextField<&DataThingsHorse::Attack>("Attack"),
        SheetTextField<&DataThingsHorse::Attack2>("Attack2"),
        SheetTextField<&DataThingsHorse::Attack3>("Attack3"),
        SheetTextField<&DataThingsHorse::Attack4>("Attack4"),
        SheetTextField<&DataThingsHorse::Attack5>("Attack5"),
        SheetTextField<&DataThingsHorse::Attack6>("Attack6"),
        SheetTextField<&DataThingsHorse::Attack7>("Attack7"),
        SheetTextField<&DataThingsHorse::Attack8>("Attack8"),
        SheetTextField<&DataThingsHorse::Spell1>("Spell1"),
        SheetTextField<&DataThingsHorse::Spell2>("Spell2"),
        SheetTextField<&DataThingsHorse::Shot1>("Shot1"),
        SheetTextField<&DataThingsHorse::Shot2>("Shot2"),
        SheetTextField<&DataThingsHorse::Shot3>("Shot3"),
        SheetTextField<&DataThingsHorse::Defense>("Defense"),
        SheetTextField<&DataThingsHorse::Pain>("Pain"),
        SheetTextField<&DataThingsHorse::Death>("Death"),
    };
    return kFields;
}
