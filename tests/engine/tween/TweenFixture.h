#pragma once

#include "support/EngineFixture.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include <string>
#include <vector>

// An object with values to tween, as a renderer or a script component would have.
class Tweenable : public engine::Component
{
public:
    float value = 0;
    int count = 0;
    engine::Color color = engine::Color::white();

    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color c) { color = c; }
};

// An engine with the tween manager, and a float value with a linear tween helper.
class TweenTest : public EngineTest
{
protected:
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    float value = 0;
    std::vector<std::string> events;

    // A linear tween of `value` with no target.
    engine::Ref<engine::Tween> TweenValue(float to, float duration)
    {
        engine::Ref<engine::Tween> t = engine::TweenFloat(
            nullptr, [this] { return value; }, [this](float v) { value = v; }, to, duration);
        t->SetEase(engine::Ease::Linear);
        return t;
    }

    // Adds a tweenable component on a new object.
    Tweenable* MakeTweenable(const std::string& name = "thing")
    {
        return engine::GameObject::Create(name)->AddComponent<Tweenable>();
    }

    engine::Ref<engine::Tween> TweenTweenable(Tweenable* t, float to, float duration)
    {
        engine::Ref<engine::Tween> tw = engine::TweenFloat(
            t, [t] { return t->value; }, [t](float v) { t->value = v; }, to, duration);
        tw->SetEase(engine::Ease::Linear);
        return tw;
    }

    std::function<void()> Record(std::string event)
    {
        return [this, event] { events.push_back(event); };
    }
};
