#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Four or eight burning columns stand around the enemy army's centre for 3 seconds, burning the men around each
// on every frame.
class Magic600 : public MagicItemBase
{
public:
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // 1 while the columns burn.
    int m_state = 0;
    engine::Vector3 m_armyCenterPoint;
    std::vector<engine::Ref<engine::GameObject>> m_listObject;
    int m_num[2] = {4, 8};
    engine::Vector3 m_offset[8] = {{-100, 0, -50},  {100, 0, 50}, {-100, 0, 50}, {100, 0, -50},
                                   {-100, 0, -150}, {100, 0, 0},  {-100, 0, 0},  {100, 0, -150}};
    std::string m_sequeue = "47004";

protected:
    void Update() override;

private:
    void CreateMagic();

    // Where each column burns, kept apart from its effect so that a missing effect burns all the same.
    std::vector<engine::Vector3> m_points;
};
