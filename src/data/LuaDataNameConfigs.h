#pragma once

// The names of the Lua data tables. Only the first four name tables that the game loads; the scripts may use
// the others.
struct LuaDataNameConfigs
{
    static constexpr const char* Battle = "DataBattle";
    static constexpr const char* Force = "DataForce";
    static constexpr const char* ResourcePath = "DataResourcePath";
    static constexpr const char* Language = "DataLanguage";
    static constexpr const char* Magic = "DataMagic";
    static constexpr const char* Message = "DataMessage";
    static constexpr const char* Varnek = "DataDrolm";
    static constexpr const char* Things = "DataThings";
};
