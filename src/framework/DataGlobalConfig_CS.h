#pragma once

#include "framework/ReflectionField.h"

#include <span>
#include <string>

// The global config record: row 1 of the section "Data" of the Lua data table "DataGlobalConfig".
struct DataGlobalConfig_CS
{
    int DesignScreenWidth = 0;
    int DesignScreenHeight = 0;
    // The world map's size, reset from the map picture when the map is built.
    int MapSizeX = 0;
    int MapSizeY = 0;
    bool IsDebuggingOpen = false;
    bool IsMapEditorMode = false;
    // The vertical step between the entries of the king list (negative: the list grows downward).
    int FontButtonsVSpace = 0;
    // The root folder of frame-script sprite paths.
    std::string PathShape;
    // The factor on the frame times of frame scripts.
    float AnimationSpeed = 0;
    // The king name of the bandit faction, and its flag number (read as an integer).
    std::string Thief;
    std::string TroopFlag;
    // The city flag offsets, one per city size.
    std::string FlagOffset1;
    std::string FlagOffset2;
    std::string FlagOffset3;
    std::string FlagOffset4;
    // A battle general's body sequence: the start of his side plus the step times his general type minus 1.
    int GeneralTypeGreenStart = 0;
    int GeneralTypeRedStart = 0;
    int GeneralTypeStep = 0;
    float MonthTime = 0;
    bool IsAssetBundle = false;

    static std::span<const RecordField<DataGlobalConfig_CS>> FieldTable();
};
