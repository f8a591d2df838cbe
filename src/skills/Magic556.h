#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <deque>
#include <string>

// Bursts of eight fires, a tenth of a second apart, spreading from the caster in a ring and burning what they
// cross; each fire fades over half a second, and the skill ends when the last one has faded.
class Magic556 : public MagicItemBase
{
public:
    // A fire and its velocity; it burns where it is, with its effect or without.
    struct FireInfo
    {
        engine::Ref<engine::GameObject> fireObejct;
        engine::Vector3 offset;
        engine::Vector3 pos;
    };

    void OnMoveToGeneralFinish() override;

    // 1 while the fires move.
    int m_state = 0;
    float m_speed = 150;
    int m_num[2] = {4, 8};
    std::deque<FireInfo> m_listFire;
    std::string m_sequeue = "19002";

protected:
    void Update() override;

private:
    engine::Routine CreateFireEnum();
    void OnDestroyFire();
};
