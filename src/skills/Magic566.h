#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>

// A hole with a shadow opens over the enemy army and strikes a wide square at a fixed depth on every frame for
// three seconds; at level 1 a centre and a thunder join the circle.
class Magic566 : public MagicItemBase
{
public:
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // 1 while striking.
    int m_state = 0;
    engine::Vector3 m_armyCenterPoint;
    engine::Ref<engine::GameObject> m_shadowObject;
    engine::Ref<engine::GameObject> m_circleObject;
    engine::Ref<engine::GameObject> m_centerObject;
    engine::Ref<engine::GameObject> m_thunderObject;
    std::string m_sequeue1 = "30001";
    std::string m_sequeue2 = "30014";
    std::string m_sequeue3 = "30015";
    std::string m_shadow = "Shadow";

protected:
    void Update() override;

private:
    void CreateHole();
};
