/*
 * Holds one scene object record as text and publishes the member-to-name table that a sheet reader
 * walks.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a scene object.
struct DataThingsScene
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string Wait;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsScene>> SheetFields();
};

inline std::span<const SheetField<DataThingsScene>> DataThingsScene::SheetFields()
{
    // The names match those of DataThingsMagic, but the entries hold pointers to members of this
    // struct, so the two tables cannot be shared. Being static, the array outlives the call that
    // returns a span of it.
    static constexpr SheetField<DataThingsScene> kFields[] = {
        SheetTextField<&DataThingsScene::Sequence>("Sequence"),
        SheetTextField<&DataThingsScene::Type>("Type"),
        SheetTextField<&DataThingsScene::Space>("Space"),
        SheetTextField<&DataThingsScene::Flags>("Flags"),
        SheetTextField<&DataThingsScene::Process>("Process"),
        SheetTextField<&DataThingsScene::Directory>("Directory"),
        SheetTextField<&DataThingsScene::Wait>("Wait"),
    };
    return kFields;
}
