#pragma once

#include "battle/HumanEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"

#include <functional>
#include <memory>
#include <string>

// A man of the battle for tests: a scene object of his own at a position, the nine states (idle at first), a
// reaction animation that plays once, and a step that counts itself and may run an action.
class TestMan : public HumanEntity
{
public:
    static std::shared_ptr<TestMan> Make(int side, engine::Vector3 position, engine::GameObject* parent = nullptr)
    {
        auto man = std::make_shared<TestMan>();
        man->side = side;
        man->manType = 2;
        man->m_parent = parent;
        man->Initialize();
        man->SetPosition(position);
        man->SetIdle();
        return man;
    }

    void CreateEntityObject() override
    {
        SetEntityObject(engine::GameObject::Create("Man", m_parent != nullptr ? m_parent->GetTransform() : nullptr));
    }
    void Update() override
    {
        ++steps;
        if (onStep) {
            onStep();
        }
    }
    void PlayAnimationWait() override { ++waits; }
    // The reactions play once, so their states hold until they end.
    void PlayAnimationDefense() override { PlayOnce(); }
    void PlayAnimationPain() override { PlayOnce(); }
    void PlayAnimationAttack() override { PlayOnce(); }

    int steps = 0;
    int waits = 0;
    std::function<void()> onStep;

private:
    void PlayOnce()
    {
        if (AnimationComponent* animation = GetAnimationComponent()) {
            animation->Play("Men", "r0,r1,r2", false);
        }
    }

    engine::GameObject* m_parent = nullptr;
};
