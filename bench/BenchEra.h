#pragma once

// The first era of the content folder (or the test scenario until the content has one) loaded as starting a game
// loads it, for the benchmarks that need a running game's store. TIANXIA_ERA_DIR names another folder of Times1_*
// sheets (with Item, Magic and Wise beside them).
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLReadTimesSystem.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"

#include "TianxiaSourcePaths.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::filesystem::path EraFolder()
{
    if (const char* chosen = std::getenv("TIANXIA_ERA_DIR")) {
        return chosen;
    }
    const std::filesystem::path content = std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "kqmq2" / "Config" / "kq02";
    if (std::filesystem::exists(content / "Times1_General.xml")) {
        return content;
    }
    return std::filesystem::path(TIANXIA_FIXTURES) / "data" / "scenario";
}

inline SheetText ReadSheet(const std::filesystem::path& folder, const std::string& name)
{
    std::ifstream in(folder / (name + ".xml"), std::ios::binary);
    if (!in) {
        return SheetText{"Config/kq02/" + name, std::nullopt};
    }
    std::stringstream text;
    text << in.rdbuf();
    return SheetText{"Config/kq02/" + name, text.str()};
}

template <class T> std::shared_ptr<LuaDataLoader> Kinds(std::initializer_list<const char*> names)
{
    auto loader = std::make_shared<LuaDataLoader>();
    int id = 1;
    for (const char* name : names) {
        auto record = std::make_shared<T>();
        record->ShortName = name;
        record->ID = id++;
        loader->Data()[LuaDataKey(std::string(name))] = engine::Value(record);
    }
    return loader;
}

// The config tables a scenario's generals read: the folder's items and skills, a few formations and troop kinds.
inline void LoadConfigTables(const std::filesystem::path& folder)
{
    auto config = std::make_shared<DataGlobalConfig_CS>();
    config->Thief = "黄巾";
    config->TroopFlag = "9";
    GlobalConfig::Data = config;
    const std::filesystem::path configFolder =
        std::filesystem::exists(folder / "Item.xml")
            ? folder
            : std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "kqmq2" / "Config" / "kq02";
    LuaDataManager::Item = std::make_shared<XMLReadItem>(ReadSheet(configFolder, "Item"));
    LuaDataManager::Magic = std::make_shared<XMLReadMagic>(ReadSheet(configFolder, "Magic"));
    LuaDataManager::Wise = std::make_shared<XMLReadWise>(ReadSheet(configFolder, "Wise"));
    LuaDataManager::Battle = Kinds<DataBattle>({"锋矢", "鱼鳞", "鹤翼", "雁行"});
    LuaDataManager::Force = Kinds<DataForce>({"步兵", "骑兵", "弓兵"});
}

inline void LoadEra(const std::filesystem::path& folder)
{
    const std::string era = "Times1_";
    LuaDataManager::TimesSystem = XMLReadTimesSystem::GetData(ReadSheet(folder, era + "System"));
    LuaDataManager::King = std::make_shared<XMLReadKing>(ReadSheet(folder, era + "King"));
    LuaDataManager::City = std::make_shared<XMLReadCity>(ReadSheet(folder, era + "City"));
    LuaDataManager::General =
        std::make_shared<XMLReadGeneral>(ReadSheet(folder, era + "General"), DataManager::GetForceList());
    LuaDataManager::Path = std::make_shared<XMLReadPath>(ReadSheet(folder, era + "Path"));
    RecordsWorld::Data().InitDataManager();
}
