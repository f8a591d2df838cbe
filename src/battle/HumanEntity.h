#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Callback.h"
#include "framework/Entity.h"

#include <memory>

#include <string>

// A man of a battle (general, aide or soldier): his side and kind, his flight and advance flags, his cell in the
// battle's occupancy grid and his burning effect, with a HumanFSM of the nine per-man states. The battle makes
// only its subclasses; the defaults here do nothing or change the state by name.
class HumanEntity : public Entity
{
public:
    HumanEntity() = default;

    // Sets the position through the movement, then the sprite's sorting order to the negated local z truncated
    // toward zero, so nearer rows draw over farther ones.
    void SetPosition(engine::Vector3 pos) override;
    // A HumanFSM, owned by this man and initialised with him.
    void InitStatesManager() override;
    // No object here: the subclasses make theirs.
    void CreateEntityObject() override;

    // The cell of the object's local position, then SetPosition with that position (which refreshes the sorting
    // order). The grid itself is written by the battle.
    virtual void CheckLocationState();
    virtual void SetIdle();
    virtual void SetRun();
    virtual void SetEscape();
    virtual bool CheckCanFight() { return true; }
    virtual void SetFight() {}
    virtual void PlayAnimationWait() {}
    virtual void PlayAnimationWalk() {}
    virtual void PlayAnimationAttack() {}
    virtual void PlayAnimationSpell1() {}
    virtual void PlayAnimationSpell2() {}
    virtual void PlayAnimationDefense() {}
    virtual void PlayAnimationPain() {}
    virtual void PlayAnimationDeath() {}
    virtual void PlayAnimationWin() {}

    // The name of the current per-man state; empty while there is none.
    std::string GetStateName() const;
    // The playing clip of the first clip animation on the object or its children; empty when none plays.
    std::string GetCurrentAnimationName() const;
    // Shows the burning effect for 1.5 s of game time; nothing on a falling man, a man without an object or one
    // already burning.
    void SetOnFire();
    // The ends of the parry, the pain and the attack: each returns the man to what he was doing, but only while he
    // is still in that reaction's state.
    void OnDefenseFinish();
    void OnPainFinish();
    void OnAttackFinish();
    // After a played-once reaction has been asked for: `onFinish` runs when it ends, or at once when nothing
    // plays once (an empty or missing frame string), so no man waits for an animation that never comes.
    void FinishAfterAnimation(void (HumanEntity::*onFinish)());

    // WarControl Side: 1 Left, 2 Right.
    int side = 0;
    // WarControl ManType: 1 general or aide, 2 soldier.
    int manType = 0;
    bool isEscape = false;
    bool isRunning = false;
    int locationX = 0;
    int locationY = 0;
    // The burning effect while it exists.
    engine::Ref<engine::GameObject> m_fireObject;

protected:
    // A callback of a component that runs `member` only while this man still exists: a man held by shared
    // holders is watched; any other outlives his components by ownership.
    template <class Self, class... A> static Callback<A...> WhileAlive(Self* self, void (Self::*member)())
    {
        std::weak_ptr<Entity> weak = self->weak_from_this();
        const bool watched = !weak.expired();
        return [weak, watched, self, member](A...) {
            if (!watched || weak.lock() != nullptr) {
                (self->*member)();
            }
        };
    }

private:
    void ReturnFromReaction(const char* reactionState);
};
