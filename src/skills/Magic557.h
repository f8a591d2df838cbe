#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <deque>
#include <string>

// Pairs of blasts at random spots around the enemy army's centre, a tenth of a second apart, each pair striking a
// wide square once; the skill ends when the last pair has faded.
class Magic557 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    engine::Vector3 m_armyCenterPoint;
    std::deque<engine::Ref<engine::GameObject>> m_listObject1;
    std::deque<engine::Ref<engine::GameObject>> m_listObject2;
    int m_num[2] = {3, 6};
    std::string m_sequeue1 = "35001";
    std::string m_sequeue2 = "35002";

private:
    engine::Routine CreateMagicsEnum();
    void OnDestroyObject();
};
