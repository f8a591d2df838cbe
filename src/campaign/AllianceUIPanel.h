#pragma once

#include "campaign/DiplomacyPanel.h"

// Proposes a timed alliance with one king against a common enemy, carried out by one of the player's generals.
class AllianceUIPanel : public DiplomacyPanel
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/AllianceUIPanel";

    engine::Ref<engine::GameObject> m_buttonOK, m_buttonCancel, m_buttonAlliance, m_buttonAllianceTime, m_buttonEnemy,
        m_buttonEnemyCity, m_buttonGeneral;
    engine::Ref<engine::GameObject> m_labelAlliance, m_labelAllianceTime, m_labelEnemy, m_labelEnemyCity,
        m_labelGeneral;
    std::string m_alliance;
    int m_allianceTime = 0;
    std::string m_enemy;
    std::string m_enemyCity;

    static void Show();
    // The panel that started last; null once it is gone.
    static AllianceUIPanel* Instance() { return InstanceRef().Get(); }

    void SetAlliance(const std::string& kingName);
    void SetEnemy(const std::string& kingName);
    void SetAllianceTime(const std::string& time);

    void OnButtonOK(engine::GameObject* go);
    void OnButtonCancel(engine::GameObject* go);
    void OnButtonAlliance(engine::GameObject* go);
    void OnButtonAllianceTime(engine::GameObject* go);
    void OnButtonEnemy(engine::GameObject* go);
    void OnButtonEnemyCity(engine::GameObject* go);
    void OnButtonGeneral(engine::GameObject* go);

protected:
    void Start() override;
    const char* PrefabPath() const override { return m_prefabPath; }
    void InitButtons() override;

private:
    static engine::Ref<AllianceUIPanel>& InstanceRef();
};
