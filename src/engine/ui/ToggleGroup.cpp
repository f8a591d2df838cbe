/*
 * Holds raw pointers to the enabled toggles and settles which of them stays on. Toggle::Set calls
 * NotifyToggleOn after taking its new state, and the group then turns the others off. Start
 * repairs whatever combination the toggles begin with.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup::ToggleGroup() = default;
ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::Start()
{
    EnsureValidState();
}

void ToggleGroup::OnDestroy()
{
    for (Toggle* t : m_toggles) {
        t->m_group = nullptr;
    }
    m_toggles.clear();
}

void ToggleGroup::Register(Toggle* toggle)
{
    if (std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end()) {
        m_toggles.push_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle)
{
    std::erase(m_toggles, toggle);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Toggle* t) { return t->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(m_toggles.begin(), m_toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->GetIsOn(); });
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    auto toggles = m_toggles; // switching one off may run code that changes the group
    for (Toggle* t : toggles) {
        if (t != toggle && t->GetIsOn() && std::find(m_toggles.begin(), m_toggles.end(), t) != m_toggles.end()) {
            bool was = t->m_isOn;
            // Written directly rather than through Set, so the group is not consulted again from
            // inside its own notification.
            t->m_isOn = false;
            if (was) {
                t->ShowGraphic();
                if (notify) {
                    t->onValueChanged.Invoke(false);
                }
            }
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    // Toggle::Set would turn the last toggle back on while switching off is disallowed, so the
    // flag is raised for the loop and restored afterwards.
    bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;
    auto toggles = m_toggles;
    for (Toggle* t : toggles) {
        t->Set(false, notify);
    }
    m_allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState()
{
    // If the second and third of three toggles are on, the second stays and the third is turned
    // off, with an event.
    std::vector<Toggle*> on = ActiveToggles();
    if (on.empty() && !m_allowSwitchOff && !m_toggles.empty()) {
        m_toggles.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        NotifyToggleOn(on.front());
    }
}

} // namespace engine
