#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>

// Up to five strikes in front of the caster, each hurting the enemy general himself while he stands within reach;
// no soldier is touched.
class Magic605 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    engine::Ref<engine::GameObject> m_object;
    int m_index = 0;
    engine::Vector3 m_offset{-50, 50, 0};
    std::string m_sequeue[5] = {"24001", "24002", "24003", "24004", "24005"};
    // The reach of a strike, between the generals' places.
    static constexpr float kReach = 96;

private:
    void CreateMagic();
    void OnMagicOver();
};
