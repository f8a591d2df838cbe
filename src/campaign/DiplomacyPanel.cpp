/*
 * Runs the life of a panel that sends a general to another king. Start puts MoveExit on the escape
 * stack, lets the subclass wire its buttons and slides the frame in. PickGeneral stores the chosen
 * name, and Answer shows the reply and goes on to MoveExit, which slides the frame out and
 * schedules Close. The King and General lookups give null when the store or its table is absent,
 * so callers have to test the result.
 */
#include "campaign/DiplomacyPanel.h"

#include "campaign/AllianceRules.h"
#include "campaign/PanelSlide.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/ScrollViewPanel.h"
#include "framework/UIManager.h"
#include "framework/UtilityWidgets.h"
#include "framework/startup/GamePublic.h"

std::vector<std::string> DiplomacyPanel::ExecutingGenerals(const DataManager& store, const std::string& king)
{
    std::vector<std::string> names;
    std::shared_ptr<KingInfo> info = store.KingsTable() ? store.KingsTable()->Find(king) : nullptr;
    if (!info || !store.GeneralsTable()) {
        return names;
    }
    for (const std::string& name : info->Generals) {
        std::shared_ptr<GeneralInfo> general = store.GeneralsTable()->Find(name);
        // A listed name without a record is skipped, so the result can be shorter than the king's
        // list or empty.
        if (general && general->IsActive && general->Intellect >= AllianceRules::kMinIntellect) {
            names.push_back(name);
        }
    }
    return names;
}

void DiplomacyPanel::Start()
{
    InputManager::Instance().PushOnEscapeEventCS(InputManager::Callback(this, &DiplomacyPanel::MoveExit));
    InitButtons();
    PanelSlide::In(m_frame.Get(), {-PanelSlide::kDistance, 0, 0});
}

void DiplomacyPanel::MoveExit()
{
    // Cancel, escape and an answer all lead here; the first one closes the panel.
    if (m_closing) {
        return;
    }
    m_closing = true;
    // Takes back the entry pushed in Start, with the same object and method. It goes now, not in
    // Close, so the panel no longer holds a place on the escape stack during the slide-out.
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &DiplomacyPanel::MoveExit));
    PanelSlide::Out(m_frame.Get(), {PanelSlide::kDistance, 0, 0});
    PanelSlide::After(this, kCloseWait, &DiplomacyPanel::Close);
}

void DiplomacyPanel::Close()
{
    // The view being destroyed holds this panel, so nothing after this call uses a member.
    UIManager::Instance().DestroyView(PrefabPath());
    LuaFunctionHelper::CallFunction("InternalAffairsControl.Initialize");
}

void DiplomacyPanel::PickGeneral(engine::Ref<engine::GameObject> label)
{
    std::vector<std::string> names;
    if (const auto& store = GamePublic::Instance().DataManager()) {
        names = ExecutingGenerals(*store, PlayerKing());
    }
    // The callback runs later, when a name is picked, and the panel may be gone by then. The Ref
    // is tested through Get at that point, where a captured raw pointer could dangle.
    engine::Ref<DiplomacyPanel> self = this;
    ScrollViewPanel::Show(
        "选择执行的武将", names,
        [self, label](const std::string& name) {
            if (DiplomacyPanel* panel = self.Get()) {
                panel->m_general = name;
                ShowChoice(label, name);
            }
        },
        engine::LuaFunction());
}

void DiplomacyPanel::UseGeneral() const
{
    if (std::shared_ptr<GeneralInfo> general = General(m_general)) {
        // The flag is cleared on the shared record, not on the panel, which is why the method can
        // be const. ExecutingGenerals requires the flag, so the general is no longer offered until
        // something sets it again.
        general->IsActive = false;
    }
}

void DiplomacyPanel::Answer(const std::string& text)
{
    LuaFunctionHelper::CallFunction("DialogueControl.ShowSingleWord", PlayerKing(), text, 1);
    MoveExit();
}

std::shared_ptr<KingInfo> DiplomacyPanel::King(const std::string& name)
{
    const auto& store = GamePublic::Instance().DataManager();
    return store && store->KingsTable() ? store->KingsTable()->Find(name) : nullptr;
}

std::shared_ptr<GeneralInfo> DiplomacyPanel::General(const std::string& name)
{
    const auto& store = GamePublic::Instance().DataManager();
    return store && store->GeneralsTable() ? store->GeneralsTable()->Find(name) : nullptr;
}

const std::string& DiplomacyPanel::PlayerKing()
{
    return GamePublic::Instance().CurrentKing();
}

void DiplomacyPanel::ShowChoice(const engine::Ref<engine::GameObject>& label, const std::string& text)
{
    if (engine::GameObject* go = label.Get()) {
        UtilityWidgets::SetText(go, text);
    }
}
