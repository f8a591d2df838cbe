#include "skills/MagicControl.h"

#include "engine/core/Log.h"

std::shared_ptr<DataThingsMagic> MagicControl::GetThingsMagicInfo(const std::string& sequeue)
{
    engine::Log::Error("魔法模型不存在! key: " + sequeue);
    return nullptr;
}
