/*
 * Keeps one fallen horse record as plain text members and ties each of them to its sheet name in a
 * single table. A reader that walks the span from SheetFields can fill the struct without code
 * written for this type.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a fallen horse.
struct DataThingsDeadHorse
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Life;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string Wait;
    std::string Walk;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsDeadHorse>> SheetFields();
};

inline std::span<const SheetField<DataThingsDeadHorse>> DataThingsDeadHorse::SheetFields()
{
    // Static storage keeps the returned span valid after the call. A member added above is not
    // listed for reading until it has an entry here too.
    static constexpr SheetField<DataThingsDeadHorse> kFields[] = {
        SheetTextField<&DataThingsDeadHorse::Sequence>("Sequence"),
        SheetTextField<&DataThingsDeadHorse::Type>("Type"),
        SheetTextField<&DataThingsDeadHorse::Space>("Space"),
        SheetTextField<&DataThingsDeadHorse::Life>("Life"),
        SheetTextField<&DataThingsDeadHorse::Flags>("Flags"),
        SheetTextField<&DataThingsDeadHorse::Process>("Process"),
        SheetTextField<&DataThingsDeadHorse::Directory>("Directory"),
        SheetTextField<&DataThingsDeadHorse::Wait>("Wait"),
        SheetTextField<&DataThingsDeadHorse::Walk>("Walk"),
    };
    return kFields;
}
