#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Callback.h"
#include "framework/TimerManager.h"
#include "framework/UtilityTweens.h"

// The slide of the court and diplomacy panels: the body moves between an edge 600 units away and its place in
// 0.5 s of real time, and the panel closes a moment after its slide-out starts.
struct PanelSlide
{
    static constexpr float kDistance = 600;

    static void In(engine::GameObject* body, engine::Vector3 from)
    {
        if (body != nullptr) {
            UtilityTweens::TweenMoveCS(body, from, {0, 0, 0}, nullptr);
        }
    }
    static void Out(engine::GameObject* body, engine::Vector3 to)
    {
        if (body != nullptr) {
            UtilityTweens::TweenMoveCS(body, {0, 0, 0}, to, nullptr);
        }
    }
    // Runs the owner's step after `seconds` of real time unless the owner is gone by then.
    template <class C> static void After(C* owner, float seconds, void (C::*step)())
    {
        engine::Ref<C> self = owner;
        TimerManager::Instance()->WaitForSeconds(seconds, [self, step] {
            if (C* alive = self.Get()) {
                (alive->*step)();
            }
        });
    }
};
