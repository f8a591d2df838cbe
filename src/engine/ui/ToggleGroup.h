#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Unless switching off is allowed, it also keeps one on: when it starts
// with none on, its first toggle is turned on, and the toggle that is on cannot be turned off except by turning
// another one on.
class ToggleGroup : public Component
{
public:
    ToggleGroup();
    ~ToggleGroup() override;

    bool GetAllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    // Its enabled toggles, in the order they joined.
    const std::vector<Toggle*>& GetToggles() const { return m_toggles; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, when switching off is allowed.
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off when `toggle` has come on.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // Turns the first toggle on when none is, and off all but the first that is on.
    void EnsureValidState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class Toggle;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);

    bool m_allowSwitchOff = false;
    std::vector<Toggle*> m_toggles;
};

} // namespace engine
