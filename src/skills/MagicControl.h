#pragma once

#include "data/DataThingsMagic.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

// The battle's effect controller. Until the effect table is loaded it knows no effect.
class MagicControl : public Singleton<MagicControl>
{
public:
    // The effect-sprite record of the sequence name; none after the error "魔法模型不存在! key: " + name.
    std::shared_ptr<DataThingsMagic> GetThingsMagicInfo(const std::string& sequeue);

    // The running skill's count of enemy soldiers it has struck, and the enemy soldiers there were when it
    // started; at the highest difficulty a skill cannot strike more than about half of them.
    int m_hitSoldier = 0;
    int m_maxSoldier = 0;
};
