#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"
#include "skills/MagicScriptKit.h"

#include <string>
#include <vector>

// Falling stones: at level 0 one on the enemy general, at higher levels several on random points of the enemy
// army a fifth of a second apart, each a blow on the men around it; the skill ends when a fade leaves no stone
// fading.
class Magic548 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    int m_num[3] = {1, 5, 10};
    std::string m_sequeue = "20002";
    std::string m_animString = "#2, M010swb1, M010swb2, M010swb3, M010swb4";
    std::vector<engine::Vector3> m_listPoints;
    MagicScriptKit::ObjectQueue m_listObjects = MagicScriptKit::NewQueue();
    MagicScriptKit::ObjectQueue m_listObjectsDestroy = MagicScriptKit::NewQueue();

protected:
    void Update() override {}

private:
    void OnMoveToEnemy();
    engine::Routine CreateStones();
    void OnStoneFaded();
};
