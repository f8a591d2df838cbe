/*
 * Runs the panel on which the player proposes an alliance. Each button opens a picker whose answer
 * is stored in a member and shown on a label, and the OK button checks the choices, asks
 * AllianceRules for a verdict and reports it. The kings are picked on the force map, which is told
 * which of the two roles is being chosen, while years and city come from a scroll list.
 */
#include "campaign/AllianceUIPanel.h"

#include "campaign/AllianceRules.h"
#include "campaign/ForceMapUIPanel.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewPanel.h"
#include "framework/UIManager.h"
#include "framework/UtilityRandom.h"
#include "framework/UtilityText.h"
#include "framework/startup/SelectKingListView.h"

engine::Ref<AllianceUIPanel>& AllianceUIPanel::InstanceRef()
{
    // A function-local static is created on first use, so the reference is valid whenever it is
    // asked for; it stays empty until Start fills it.
    static engine::Ref<AllianceUIPanel> instance;
    return instance;
}

void AllianceUIPanel::Show()
{
    UIManager::Instance().ShowView(m_prefabPath);
}

void AllianceUIPanel::Start()
{
    // Set before the base Start, so that code run from there can already find this panel.
    InstanceRef() = this;
    DiplomacyPanel::Start();
}

void AllianceUIPanel::InitButtons()
{
    OnClick(m_buttonOK, &AllianceUIPanel::OnButtonOK);
    OnClick(m_buttonCancel, &AllianceUIPanel::OnButtonCancel);
    OnClick(m_buttonAlliance, &AllianceUIPanel::OnButtonAlliance);
    OnClick(m_buttonAllianceTime, &AllianceUIPanel::OnButtonAllianceTime);
    OnClick(m_buttonEnemy, &AllianceUIPanel::OnButtonEnemy);
    OnClick(m_buttonEnemyCity, &AllianceUIPanel::OnButtonEnemyCity);
    OnClick(m_buttonGeneral, &AllianceUIPanel::OnButtonGeneral);
}

void AllianceUIPanel::SetAlliance(const std::string& kingName)
{
    m_alliance = kingName;
    ShowChoice(m_labelAlliance, kingName);
}

void AllianceUIPanel::SetEnemy(const std::string& kingName)
{
    m_enemy = kingName;
    ShowChoice(m_labelEnemy, kingName);
    // A city belongs to the enemy chosen before, so a new enemy clears it and the label returns to
    // its optional mark.
    m_enemyCity.clear();
    ShowChoice(m_labelEnemyCity, "可选");
}

void AllianceUIPanel::SetAllianceTime(const std::string& time)
{
    // The number is what OK tests and the rules use, the text only what the label shows. Zero
    // stands for no choice yet, so an offered entry must not convert to 0.
    m_allianceTime = UtilityText::GetDataInt(time);
    ShowChoice(m_labelAllianceTime, time);
}

void AllianceUIPanel::OnButtonCancel(engine::GameObject*)
{
    MoveExit();
}

void AllianceUIPanel::OnButtonAlliance(engine::GameObject*)
{
    // Show may return null, in which case no role is set and nothing else happens.
    if (ForceMapUIPanel* map = ForceMapUIPanel::Show()) {
        map->SetUIType(SelectKingListView::AlliancePartner);
    }
}

void AllianceUIPanel::OnButtonEnemy(engine::GameObject*)
{
    if (ForceMapUIPanel* map = ForceMapUIPanel::Show()) {
        map->SetUIType(SelectKingListView::CommonEnemy);
    }
}

void AllianceUIPanel::OnButtonAllianceTime(engine::GameObject*)
{
    // The list may answer after this panel is gone, so the callback holds a Ref and checks it
    // instead of capturing the raw pointer.
    engine::Ref<AllianceUIPanel> self = this;
    ScrollViewPanel::Show(
        "选择结盟时间", {"1", "3", "5"},
        [self](const std::string& time) {
            if (AllianceUIPanel* panel = self.Get()) {
                panel->SetAllianceTime(time);
            }
        },
        engine::LuaFunction());
}

void AllianceUIPanel::OnButtonEnemyCity(engine::GameObject*)
{
    // An empty name skips the lookup; a name without a record gives null as well, and both end in
    // the same message.
    std::shared_ptr<KingInfo> enemy = m_enemy.empty() ? nullptr : King(m_enemy);
    if (!enemy) {
        MessageBox::Show("请先选择敌对势力!");
        return;
    }
    engine::Ref<AllianceUIPanel> self = this;
    ScrollViewPanel::Show(
        "选择进攻城市", enemy->Citys,
        [self](const std::string& city) {
            if (AllianceUIPanel* panel = self.Get()) {
                panel->m_enemyCity = city;
                ShowChoice(panel->m_labelEnemyCity, city);
            }
        },
        engine::LuaFunction());
}

void AllianceUIPanel::OnButtonGeneral(engine::GameObject*)
{
    PickGeneral(m_labelGeneral);
}

void AllianceUIPanel::OnButtonOK(engine::GameObject*)
{
    // The enemy city is left out of this check because it is optional.
    if (m_alliance.empty() || m_enemy.empty() || m_general.empty() || m_allianceTime == 0) {
        MessageBox::Show("选择不能为空!");
        return;
    }
    if (m_alliance == m_enemy) {
        MessageBox::Show("势力名字重复!");
        return;
    }
    // Comes before the verdict, so it takes effect on a refusal too, but not when one of the
    // checks above returns early.
    UseGeneral();
    std::shared_ptr<KingInfo> partner = King(m_alliance);
    std::shared_ptr<KingInfo> player = King(PlayerKing());
    std::shared_ptr<KingInfo> enemy = King(m_enemy);
    std::shared_ptr<GeneralInfo> general = DiplomacyPanel::General(m_general);
    bool agrees = false;
    // If any of the four records is missing, agrees stays false and the player sees the ordinary
    // refusal.
    if (partner && player && enemy && general) {
        // Both figures are the partner's own closeness, toward the player and toward the enemy;
        // how those two regard him plays no part.
        const int toPlayer = partner->GetCloseness(player->Name);
        const int toEnemy = partner->GetCloseness(enemy->Name);
        // An outright refusal draws no number.
        agrees = !AllianceRules::RefusesOutright(toPlayer, toEnemy) &&
                 AllianceRules::Agrees(general->Intellect, toPlayer, toEnemy, m_allianceTime,
                                       UtilityRandom::RandomInt(0, 100));
        if (agrees) {
            AllianceRules::Agree(*partner, *player, *enemy, m_allianceTime, m_enemyCity);
        }
    }
    Answer(agrees ? AllianceRules::AgreeText(m_alliance, m_enemy) : AllianceRules::RefuseText(m_alliance));
}
