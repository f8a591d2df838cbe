#pragma once

#include "skills/MagicItemBase.h"

#include <string>

// A ring of explosions around the caster himself: a widening circle, then blasts one every 0.1 s that burn the
// enemy men near him. The camera stays on the caster.
class Magic508 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    int m_num[3] = {10, 20, 30};
    int m_region[3] = {80, 150, 200};
    std::string m_circleSequeue = "18002";
    std::string m_bombSequeue = "18003";
    int m_hitRegion = 50;

private:
    engine::Routine Explosions();
};
