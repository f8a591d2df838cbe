#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

// Exploding tubs scattered over the enemy army: each bursts after its own short while with a burning blast; the
// skill ends half a second after the last burst.
class Magic505 : public MagicItemBase
{
public:
    // One tub: it waits, bursts (the script's count, the blast, splinters and flashes) and is gone.
    class TubControl;

    void OnMoveToGeneralFinish() override;

    int m_num[3] = {2, 5, 8};
    int m_region[3] = {80, 150, 200};
    engine::Vector3 m_armyCenterPoint;
    int m_currentNum = 0;

private:
    void OnTubBomb();
};
