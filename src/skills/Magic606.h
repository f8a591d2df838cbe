#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <vector>

// Four swords circle the enemy army's centre for 4 seconds, rebuilt one angle step further every 0.1 s, while a
// wide square around the centre is struck on every frame.
class Magic606 : public MagicItemBase
{
public:
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // 1 while the swords circle.
    int m_state = 0;
    engine::Vector3 m_armyCenterPoint;
    std::vector<engine::Ref<engine::GameObject>> m_listObjects;
    int m_angleIndex = 0;
    float m_angleStep = 22.5f;
    float m_radius = 50;
    float m_timeTick = 0;
    int m_sequeueStart = 48017;
    int m_num = 16;

protected:
    void Update() override;
    // A skill cut off by the end of a duel leaves no swords behind.
    void OnDestroy() override;

private:
    void CreateMagic();
    void CreateSwords();
    void DestroySwords();
};
