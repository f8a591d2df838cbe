#pragma once

#include "data/DataMagic.h"
#include "data/DataThingsMagic.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

// The battle's skill and effect controller. A skill started here ends the moment it starts: the battle passes
// through the cast's sub-state and the caster's gauge is spent, but no skill plays yet.
class MagicControl : public Singleton<MagicControl>
{
public:
    // The effect-sprite record of the sequence name; none after the error "魔法模型不存在! key: " + name.
    std::shared_ptr<DataThingsMagic> GetThingsMagicInfo(const std::string& sequeue);
    // Starts the skill for a side (1 Left, 2 Right). An empty id or one the skill table lacks does nothing and says
    // nothing.
    void SetMagic(const std::string& magicID, int side);
    // The side's gauge drops by half a gauge, never below a twentieth.
    void ReduceGeneralSword(int side);

    int m_side = 0;
    std::string m_script;
    std::shared_ptr<DataMagic> m_magicInfo;
    // The running skill's count of enemy soldiers it has struck, and the enemy soldiers there were when it
    // started; at the highest difficulty a skill cannot strike more than about half of them.
    int m_hitSoldier = 0;
    int m_maxSoldier = 0;
};
