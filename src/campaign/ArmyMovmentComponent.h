#pragma once

#include "framework/MovmentComponent.h"

class ArmyControl;

// The army's walk: after each step the record learns the army's position and the army checks for contact; at
// each bend the army turns to one of its six facings.
class ArmyMovmentComponent : public MovmentComponent
{
public:
    void SetOwner(ArmyControl* owner) { m_owner = owner; }
    ArmyControl* Owner() const { return m_owner; }

    void Move() override;
    void NextPoint() override;
    void SetDirection(engine::Vector3 start, engine::Vector3 end) override;

    // The facing of a step from start to end: six sectors of 60 degrees, LeftUp starting at +90.
    static int DirectionOf(engine::Vector3 start, engine::Vector3 end);

private:
    // The owner's object owns this component and the owner, so the owner outlives every call here.
    ArmyControl* m_owner = nullptr;
};
