#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off widget: a click flips it (while interactable), and setting isOn from code does too; either way a
// change raises onValueChanged with the new state. Its graphic (a check mark) is enabled while it is on. In a
// group, turning one on turns the others off, and a group that does not allow switching off keeps its last one on.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Toggle();
    ~Toggle() override;

    UIEvent<bool> onValueChanged;

    bool GetIsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const { return m_group.Get(); }
    // Null leaves any group.
    void SetGroup(ToggleGroup* group);
    Ref<ToggleGroup> GetGroupRef() const { return m_group; }
    void SetGroupRef(Ref<ToggleGroup> group) { SetGroup(group.Get()); }
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    Ref<Graphic> GetGraphicRef() const { return m_graphic; }
    void SetGraphicRef(Ref<Graphic> graphic) { SetGraphic(graphic.Get()); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

} // namespace engine
