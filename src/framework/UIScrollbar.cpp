/*
 * Keeps an integer and a scrollbar position in step. Init stores the range, sizes the handle and
 * registers the buttons; the buttons and SetValue change the integer and push it to the scrollbar
 * through UpdateScroll. The scrollbar's change event comes back through OnValueChange, which
 * recomputes the integer and runs the callbacks, so the setters never call them directly.
 */
#include "framework/UIScrollbar.h"

#include "engine/lua/Value.h"
#include "framework/InputManager.h"

#include <algorithm>
#include <cmath>

void UIScrollbar::Awake()
{
    BindScrollbar();
}

void UIScrollbar::BindScrollbar()
{
    engine::Scrollbar* scrollbar = m_scrollbar.Get();
    // Awake and Init both come here, so the bound scrollbar is remembered; a second listener on it
    // would report a change twice.
    if (scrollbar == nullptr || m_boundScrollbar.Get() == scrollbar) {
        return;
    }
    m_boundScrollbar = scrollbar;
    engine::Ref<UIScrollbar> self(this);
    scrollbar->onValueChanged.AddListener([self](float value) {
        if (UIScrollbar* s = self.Get()) {
            s->OnValueChange(value);
        }
    });
}

void UIScrollbar::Init(int currentValue, int maxValue)
{
    Init(currentValue, maxValue, 1);
}

void UIScrollbar::Init(int currentValue, int maxValue, int step)
{
    m_currentValue = currentValue;
    m_maxValue = maxValue;
    m_step = step;
    BindScrollbar();
    // A zero step would divide by zero, and the 64-bit dividend keeps the lowest int divided by -1
    // from overflowing.
    const int64_t steps = step != 0 ? static_cast<int64_t>(maxValue) / step : 0;
    if (engine::Scrollbar* scrollbar = m_scrollbar.Get()) {
        // With the default sizes, maximum 20 and step 1 give (100 - 40) / 100 = 0.6; maximum 100
        // gives -100, raised to 10, so 0.1.
        scrollbar->SetSize(std::max(m_size - m_stepSize * static_cast<float>(steps), 10.0f) / m_size);
    }
    UpdateScroll();
    engine::Ref<UIScrollbar> self(this);
    InputManager& input = InputManager::Instance();
    input.AddOnClickEvent(m_buttonAdd.Get(), InputManager::OnClickDelegate([self](engine::GameObject* go) {
                              if (UIScrollbar* s = self.Get()) {
                                  s->OnButtonAdd(go);
                              }
                          }));
    input.AddOnClickEvent(m_buttonSubtract.Get(), InputManager::OnClickDelegate([self](engine::GameObject* go) {
                              if (UIScrollbar* s = self.Get()) {
                                  s->OnButtonSubtract(go);
                              }
                          }));
}

void UIScrollbar::UpdateScroll()
{
    engine::Scrollbar* scrollbar = m_scrollbar.Get();
    if (scrollbar == nullptr) {
        return;
    }
    // A maximum of 0 would put the bar at 0 / 0.
    float position = m_maxValue != 0 ? static_cast<float>(m_currentValue) / static_cast<float>(m_maxValue) : 0.0f;
    scrollbar->SetValue(position);
}

void UIScrollbar::SetValue(int currentValue)
{
    // std::clamp needs its lower bound not above the upper one, so a negative maximum is treated
    // as 0.
    m_currentValue = std::clamp(currentValue, 0, std::max(m_maxValue, 0));
    UpdateScroll();
}

void UIScrollbar::SetOnValueChange(Callback<int> callback)
{
    m_onValueChange = std::move(callback);
}

void UIScrollbar::SetOnValueChange(engine::LuaFunction callback)
{
    m_onValueChangeLua = std::move(callback);
}

void UIScrollbar::OnValueChange(float value)
{
    // Single precision on purpose: 10 x 0.35f is 3.5 in floats, which goes to 4; in double it would be 3.
    const float scaled = static_cast<float>(m_maxValue) * value;
    m_currentValue = engine::LuaToInteger<int32_t>(static_cast<double>(std::nearbyint(scaled)));
    // Both callbacks are copied before either runs, so a callback may replace them during the
    // call; the replacement takes effect at the next change.
    Callback<int> native = m_onValueChange;
    engine::LuaFunction lua = m_onValueChangeLua;
    if (native) {
        native(m_currentValue);
    }
    if (lua) {
        lua.Call({engine::Value(m_currentValue)});
    }
}

void UIScrollbar::OnButtonAdd(engine::GameObject*)
{
    // The sum is taken in 64 bits so it cannot overflow before the cap: 9 plus step 5 with maximum
    // 10 gives 10.
    m_currentValue = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(m_currentValue) + m_step, m_maxValue));
    UpdateScroll();
}

void UIScrollbar::OnButtonSubtract(engine::GameObject*)
{
    // The floor is 0: 3 minus step 5 gives 0.
    m_currentValue = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(m_currentValue) - m_step, 0));
    UpdateScroll();
}
