#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// A charging wave with a trail of fading afterimages runs from the caster to 400 units beyond the enemy general,
// striking where it passes; its last blow falls on the enemy general's place.
class Magic598 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    // 1 while the wave runs.
    int m_state = 0;
    engine::Ref<engine::GameObject> m_waveObject;
    std::vector<engine::Ref<engine::GameObject>> m_listBody;
    int m_num = 12;
    float m_speed = 600;
    engine::Vector3 m_tartPosition;
    float m_xOffset = 400;
    engine::Vector3 m_waveOffset{-56, 0, 0};
    std::string m_sequeue1 = "22001";
    std::string m_sequeue2 = "#3, m012fans0001,m012fans0002, #6, m012fans0003, m012fans0004, m012fans0005, #3, "
                             "m012fans0006, m012fans0007, m012fans0008";

protected:
    void Update() override;

private:
    void CreateMagic();
    void CreateMagicEnum(engine::Vector3 g);
    void DestroyAll();

    // The wave's place, kept apart from its effect so that a missing effect still runs its course.
    engine::Vector3 m_wavePos;
};
