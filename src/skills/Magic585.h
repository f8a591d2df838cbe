#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <vector>

// Eight figures appear over the enemy army and every enemy soldier freezes where he stands; the skill itself
// deals no damage, its effect is the freeze.
class Magic585 : public MagicItemBase
{
public:
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    engine::Vector3 m_armyCenterPoint;
    std::vector<engine::Ref<engine::GameObject>> m_listObjects;
    int m_rightSequeueStart = 23001;
    int m_leftSequeueStart = 23009;
    engine::Vector3 m_pointStart{-100, 100, -80};
    float m_xStep = 50;
    float m_yStep = 80;

private:
    void CreateMagic();
    void OnShowOver();
};
