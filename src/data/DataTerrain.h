/*
 * Describes one terrain row as plain text members and gives the sheet reader the list that ties
 * each sheet field to its member.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// A battlefield terrain.
struct DataTerrain
{
    std::string Sequence;
    std::string SoundTrack;
    std::string Floor;
    std::string Foreground;
    std::string Midground;
    std::string Background;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataTerrain>> SheetFields();
};

inline std::span<const SheetField<DataTerrain>> DataTerrain::SheetFields()
{
    // Static, because the returned span only points at the array and would dangle if it ended with
    // the call.
    static constexpr SheetField<DataTerrain> kFields[] = {
        SheetTextField<&DataTerrain::Sequence>("Sequence"),   SheetTextField<&DataTerrain::SoundTrack>("SoundTrack"),
        SheetTextField<&DataTerrain::Floor>("Floor"),         SheetTextField<&DataTerrain::Foreground>("Foreground"),
        SheetTextField<&DataTerrain::Midground>("Midground"), SheetTextField<&DataTerrain::Background>("Background"),
    };
    return kFields;
}
