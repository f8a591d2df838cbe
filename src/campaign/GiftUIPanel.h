#pragma once

#include "campaign/DiplomacyPanel.h"

// Gives one of the player's items to a king, through one of the player's generals, to bring him closer.
class GiftUIPanel : public DiplomacyPanel
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/GiftUIPanel";

    engine::Ref<engine::GameObject> m_buttonOK, m_buttonCancel, m_buttonTarget, m_buttonThing, m_buttonGeneral;
    engine::Ref<engine::GameObject> m_labelTarget, m_labelThing, m_labelGeneral;
    std::string m_target;
    std::string m_thing;

    static void Show();
    // The panel that started last; null once it is gone.
    static GiftUIPanel* Instance() { return InstanceRef().Get(); }

    void SetTarget(const std::string& kingName);

    void OnButtonOK(engine::GameObject* go);
    void OnButtonCancel(engine::GameObject* go);
    void OnButtonTarget(engine::GameObject* go);
    void OnButtonThing(engine::GameObject* go);
    void OnButtonGeneral(engine::GameObject* go);

protected:
    void Start() override;
    const char* PrefabPath() const override { return m_prefabPath; }
    void InitButtons() override;

private:
    static engine::Ref<GiftUIPanel>& InstanceRef();
};
