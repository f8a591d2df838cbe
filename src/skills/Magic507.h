#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <string>
#include <vector>

// Fires lit one after another among the enemy army; every fire burns the men around it on every frame until the
// skill ends, then fades out.
class Magic507 : public MagicItemBase
{
public:
    // A fire: where it burns, and its effect (none when the effect is missing; it burns all the same).
    struct Fire
    {
        engine::Vector3 point;
        engine::Ref<engine::GameObject> object;
    };

    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    // 1 while the fires burn.
    int m_state = 0;
    engine::Vector3 m_armyCenterPoint;
    std::vector<Fire> m_listFire;
    std::string m_fireSequeue = "33001";
    int m_num[3] = {1, 3, 5};

protected:
    void Update() override;

private:
    engine::Routine Fires();
};
