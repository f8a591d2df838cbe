#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/lua/LuaRef.h"
#include "engine/ui/Scrollbar.h"
#include "framework/Callback.h"

#include <cstdint>

// An integer from 0 to a maximum, chosen with a scrollbar and a + and a − button. The scrollbar shows
// value / maximum; its handle covers 2 % less per step of the range, never under 10 %.
class UIScrollbar : public engine::Component
{
public:
    engine::Ref<engine::GameObject> m_buttonAdd;
    engine::Ref<engine::GameObject> m_buttonSubtract;
    engine::Ref<engine::Scrollbar> m_scrollbar;
    Callback<int> m_onValueChange;
    engine::LuaFunction m_onValueChangeLua;
    int32_t m_currentValue = 0;
    int32_t m_maxValue = 0;
    int32_t m_step = 0;
    float m_stepSize = 2;
    float m_size = 100;

    void Init(int currentValue, int maxValue);
    // Sets the handle size, shows the value and takes the clicks of the two buttons. A step of 0 counts as no
    // steps.
    void Init(int currentValue, int maxValue, int step);
    // The scrollbar at current / maximum (at 0 while the maximum is 0); its own value change then reports the
    // value.
    void UpdateScroll();
    // The value clamped to 0..maximum, then shown.
    void SetValue(int currentValue);
    void SetOnValueChange(Callback<int> callback);
    void SetOnValueChange(engine::LuaFunction callback);
    // Bound to the scrollbar's value change (0..1): the value is maximum x value to the nearest integer, a half
    // to the even one, in single precision; then the native and the Lua callback get it.
    void OnValueChange(float value);
    void OnButtonAdd(engine::GameObject* go);
    void OnButtonSubtract(engine::GameObject* go);

protected:
    void Awake() override;

private:
    // Listens to the scrollbar's value change, once per scrollbar.
    void BindScrollbar();

    engine::Ref<engine::Scrollbar> m_boundScrollbar;
};
