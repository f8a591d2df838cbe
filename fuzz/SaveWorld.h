#pragma once

// The tables a save's loader checks names against, made once for the save fuzz targets: the bandit king's
// config, an item table with one weapon and one horse, one formation and one troop kind.
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/LuaDataLoader.h"
#include "data/LuaDataManager.h"
#include "data/XMLReadItem.h"
#include "engine/core/Log.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"

#include <memory>
#include <string>

template <class T> std::shared_ptr<LuaDataLoader> SaveWorldTable(const std::string& name)
{
    auto loader = std::make_shared<LuaDataLoader>();
    auto record = std::make_shared<T>();
    record->ShortName = name;
    record->ID = 1;
    loader->Data()[LuaDataKey(name)] = engine::Value(record);
    return loader;
}

inline void SetUpSaveWorld()
{
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->Thief = "黄巾";
        config->TroopFlag = "9";
        GlobalConfig::Data = config;
        LuaDataManager::Item = std::make_shared<XMLReadItem>(
            SheetText{"Item", "<Root><R Name=\"铁剑\" TYPE=\"JEWEL_WEAPON\" /><R Name=\"的卢\" TYPE=\"JEWEL_HORSE\" />"
                              "</Root>"});
        LuaDataManager::Battle = SaveWorldTable<DataBattle>("锋矢");
        LuaDataManager::Force = SaveWorldTable<DataForce>("步兵");
        return true;
    }();
    (void)ready;
}
