#pragma once

#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

class SoldierControl;

// Reinforcements: new men of the caster's force, knights first, enter in columns of ten at the caster's own edge
// of the field, as many as the level brings and his army has room for; the camera looks at them, and they run if
// his army is already assaulting.
class Magic509 : public MagicItemBase
{
public:
    // Where the new men stand and where the camera looks at them, per side of the caster.
    struct Table
    {
        engine::Vector3 cameraPosLeft;
        engine::Vector3 cameraPosRight;
        engine::Vector3 manPosBaseLeft;
        engine::Vector3 manPosBaseRight;
        float manYStep;
        float manXStepLeft;
        float manXStepRight;
        // The sound of their coming; none when empty.
        const char* sound;
        // The men face the other way from their side's men.
        bool facingBack;
    };
    static const Table kOwnEdge;
    static const Table kEnemyEdge;

    Magic509() : Magic509(kOwnEdge) {}

    void Init(const std::string& magicID, int side) override;
    void UnInitialize() override;
    void OnMoveToGeneralFinish() override;

    std::vector<std::shared_ptr<SoldierControl>> listSolider;
    engine::Vector3 cameraPosLeft;
    engine::Vector3 cameraPosRight;
    engine::Vector3 manPosBaseLeft;
    engine::Vector3 manPosBaseRight;
    float manYStep = 0;
    float manXStepLeft = 0;
    float manXStepRight = 0;
    int levelNum[4] = {10, 20, 30, 40};

protected:
    explicit Magic509(const Table& table);
    void Update() override {}

private:
    void CreateSoldiers();
    void OnCameraArrived();

    const Table& m_table;
};
