/*
 * Keeps an on/off state, mirrors it in a graphic's enabled flag and tells listeners when it
 * changes. Clicks and the public setters go through Set, which consults the group before settling
 * the state. The group's list follows enabling: a disabled toggle keeps its group reference but
 * leaves the list.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle() = default;
Toggle::~Toggle() = default;

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = m_group.Get()) {
        group->Register(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = m_group.Get()) {
        group->Unregister(this);
    }
    Selectable::OnDisable();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = m_group.Get()) {
        group->Unregister(this);
    }
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.Get()) {
        old->Unregister(this);
    }
    m_group = group;
    if (group != nullptr && IsActiveAndEnabled()) {
        group->Register(this);
        if (m_isOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = m_graphic.Get()) {
        g->SetEnabled(m_isOn);
    }
}

void Toggle::Set(bool on, bool notify)
{
    bool was = m_isOn;
    m_isOn = on;
    ToggleGroup* group = m_group.Get();
    if (group != nullptr && IsActiveAndEnabled()) {
        // The group can overrule a request. Turning off its only lit toggle while switching off is
        // disallowed finds none on, so m_isOn returns to true, equals was, and no event is raised.
        if (m_isOn || (!group->AnyTogglesOn() && !group->GetAllowSwitchOff())) {
            m_isOn = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    if (m_isOn == was) {
        return;
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

} // namespace engine
