#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

#include <string>

// The game's side of an engine toggle on the same object: a change goes to InputManager's toggle handlers of the
// object with the sound "ACCEPT". A toggle that is on cannot be clicked again; it goes off through its group or
// through code.
class UIToggle : public engine::Component
{
public:
    engine::Ref<engine::Toggle> m_toggleScripts;

    // False without an engine toggle.
    bool IsOn() const;
    // Bound to the toggle's value change.
    virtual void OnToggle(bool state);
    // Null leaves any group; otherwise the object's toggle group.
    void SetGroup(engine::GameObject* go);
    // The object's name, and the labels "LabelNormal" and "LabelCheck" (shown off and on), become value.
    void SetText(const std::string& value);
    // Sets the toggle's state, which raises its value change.
    void Toggle(bool state);
    void SetEnable(bool value);

protected:
    // Takes the toggle and binds its value change.
    void Awake() override;

    engine::Toggle* TakeToggle();
};
