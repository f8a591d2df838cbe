#include "skills/MagicControl.h"

#include "data/LuaDataManager.h"
#include "engine/core/Log.h"

std::shared_ptr<DataThingsMagic> MagicControl::GetThingsMagicInfo(const std::string& sequeue)
{
    if (!LuaDataManager::ThingsMagic) {
        // Before the tables are loaded every name is missing, with the same line as a name the table lacks.
        engine::Log::Error("魔法模型不存在! key: " + sequeue);
        return nullptr;
    }
    return LuaDataManager::ThingsMagic->GetInfoByName(sequeue);
}
