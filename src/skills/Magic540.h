#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"
#include "skills/MagicScriptKit.h"

#include <string>

// Twenty drops on random points of the enemy army, a tenth of a second apart, each a blow on the men around it,
// while the camera shakes along x (not when the skill joins another's cast).
class Magic540 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    std::string m_dir = "/magic/010";
    std::string m_sequeue = "#2, M010swa1, M010swa2, $m010snd01, M010swa3";
    engine::Vector3 m_armyCenter;
    MagicScriptKit::ObjectQueue m_listObject = MagicScriptKit::NewQueue();
    MagicScriptKit::ObjectQueue m_listHideObject = MagicScriptKit::NewQueue();
    // 1 once the drops begin.
    int m_state = 0;

protected:
    void Update() override;

private:
    void MoveToArmyCenter();
    engine::Routine CreateStores();
};
