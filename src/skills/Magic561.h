#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Swords rise in a ring around the caster; when the last has risen away, the camera flies to the enemy army and
// swords fall on it one by one, each striking where it lands. The skill ends when the last fallen sword has faded.
class Magic561 : public MagicItemBase
{
public:
    // A rising sword: it turns with its animation's events, pauses and rises away.
    class SwordUpControl;
    // A falling sword: it falls, bursts and strikes where it lands, and fades.
    class SwordDownControl;

    Magic561();
    ~Magic561() override;

    void OnMoveToGeneralFinish() override;
    void OnRemoveSwordUp(SwordUpControl* swordUp);
    void OnRemoveSwordDown(SwordDownControl* swordDown);

    int m_num[3] = {4, 8, 12};
    engine::Vector3 m_armyCenterPoint;
    std::vector<std::shared_ptr<SwordUpControl>> m_listSwordUp;
    std::vector<std::shared_ptr<SwordDownControl>> m_listSwordDown;
    float m_radius = 50;

private:
    void CreateSwordUp();
    void MoveToArmyCenter();
    engine::Routine CreateSwordDownEnum();
};
