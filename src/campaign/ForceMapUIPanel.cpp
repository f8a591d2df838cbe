/*
 * Opens the map on which a king is picked and passes the pick to the diplomacy panel that wants
 * it. The list's type ties the two ends together: SetUIType stores it after Show, and HandOn
 * compares it with the list's purposes to find the receiver.
 */
#include "campaign/ForceMapUIPanel.h"

#include "campaign/AllianceUIPanel.h"
#include "campaign/GiftUIPanel.h"
#include "engine/core/Log.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UIManager.h"
#include "framework/startup/SelectKingListView.h"

ForceMapUIPanel* ForceMapUIPanel::Show()
{
    // Set before the view opens, so the list already has a receiver when it appears.
    SelectKingListView::DiplomacyTarget() = &ForceMapUIPanel::HandOn;
    LuaFunctionHelper::CallFunction("ForceMapControl.Initialize");
    engine::GameObject* view = UIManager::Instance().ShowView(m_prefabPath);
    return view != nullptr ? view->GetComponent<ForceMapUIPanel>() : nullptr;
}

void ForceMapUIPanel::SetUIType(int type)
{
    engine::GameObject* go = m_kingListControl.Get();
    if (SelectKingListView* list = go != nullptr ? go->GetComponent<SelectKingListView>() : nullptr) {
        list->m_type = type;
    }
}

void ForceMapUIPanel::HandOn(int type, const std::string& king)
{
    // Either panel may be gone by the time a king is confirmed; its pointer is then null and the
    // pick ends in the warning.
    AllianceUIPanel* alliance = AllianceUIPanel::Instance();
    GiftUIPanel* gift = GiftUIPanel::Instance();
    if (type == SelectKingListView::AlliancePartner && alliance != nullptr) {
        alliance->SetAlliance(king);
    } else if (type == SelectKingListView::CommonEnemy && alliance != nullptr) {
        alliance->SetEnemy(king);
    } else if (type == SelectKingListView::GiftReceiver && gift != nullptr) {
        gift->SetTarget(king);
    } else {
        engine::Log::Warning("ForceMapUIPanel: no open panel takes " + king);
    }
}
