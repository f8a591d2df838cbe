#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Dragons of ten segments each, one per depth of the level, sweeping along x through the enemy army. Only every
// tenth segment made strikes, burning, on every frame; the dragons grow side by side, so with several of them the
// strikers are not all heads.
class Magic512 : public MagicItemBase
{
public:
    void Init(const std::string& magicID, int side) override;
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // 1 while the dragons fly.
    int m_state = 0;
    std::vector<engine::Ref<engine::GameObject>> m_listObjects;
    engine::Vector3 m_armyCenterPoint;
    std::string m_headSequeue = "27002";
    std::string m_bodySequeue = "27005";
    std::string m_tailSequeue = "27008";
    float m_speedLeft = 100;
    float m_speedRight = -100;
    float m_timeStep = 0.1f;
    std::vector<std::vector<float>> m_dragonsPointZ = {{0}, {0, -100}, {-100, 0, 100}, {-150, -50, 50, 150}};

protected:
    void Update() override;

private:
    void OnCameraArrived();
    engine::Routine Dragon(engine::Vector3 start);
    void AddSegment(const std::string& sequeue, engine::Vector3 start);
};
