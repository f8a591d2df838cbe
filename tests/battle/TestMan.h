#pragma once

#include "battle/HumanEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>

// A man of the battle for tests: a scene object of his own at a position, the nine states (idle at first), and
// a step that counts itself and may run an action.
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

    int steps = 0;
    int waits = 0;
    std::function<void()> onStep;

private:
    engine::GameObject* m_parent = nullptr;
};
