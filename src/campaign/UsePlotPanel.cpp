/*
 * Runs a menu whose buttons either lead to another screen or strike a general from the records.
 * Divide, surrender, alliance and gift store the choice and start MoveExit; Close opens the chosen
 * screen after the slide and then destroys the view. Promotion, exile and beheading leave the menu
 * open and work through panels of their own. The Escape handler pushed in Start is popped in
 * MoveExit, so the two calls must stay paired.
 */
#include "campaign/UsePlotPanel.h"

#include "campaign/AllianceUIPanel.h"
#include "campaign/GiftUIPanel.h"
#include "campaign/PanelSlide.h"
#include "campaign/PromotionPanel.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewPanel.h"
#include "framework/UIManager.h"
#include "framework/startup/GamePublic.h"

void UsePlotPanel::Show()
{
    UIManager::Instance().ShowView(m_prefabPath);
}

std::vector<std::string> UsePlotPanel::Candidates(const DataManager& store, const std::string& king)
{
    std::vector<std::string> names;
    std::shared_ptr<KingInfo> info = store.KingsTable() ? store.KingsTable()->Find(king) : nullptr;
    // A missing table or an unknown king gives an empty list, not an error.
    if (!info || !store.GeneralsTable() || !store.CitysTable()) {
        return names;
    }
    for (const std::string& name : info->Generals) {
        std::shared_ptr<GeneralInfo> general = store.GeneralsTable()->Find(name);
        if (!general || name == king || general->City().empty()) {
            continue;
        }
        std::shared_ptr<CityInfo> city = store.CitysTable()->Find(general->City());
        // A city name the table does not know has no posts to protect, so its general remains a
        // candidate.
        if (city && (city->Major == name || city->Wise == name)) {
            continue;
        }
        names.push_back(name);
    }
    return names;
}

// Only the fields are cleared; the record stays in the generals table, where the status tells what
// became of him. An unknown name changes nothing.
void UsePlotPanel::Remove(const DataManager& store, const std::string& general, const std::string& status)
{
    std::shared_ptr<GeneralInfo> info = store.GeneralsTable() ? store.GeneralsTable()->Find(general) : nullptr;
    if (!info) {
        return;
    }
    info->SetPrisoner("");
    info->SetKing("");
    info->SetCity("");
    info->Status = status;
}

void UsePlotPanel::Start()
{
    MoveEnter();
    InputManager& input = InputManager::Instance();
    input.PushOnEscapeEventCS(InputManager::Callback(this, &UsePlotPanel::MoveExit));
    // A button that is not assigned is skipped, so a view lacking one still gets its other
    // handlers.
    auto onClick = [&](engine::Ref<engine::GameObject>& button, void (UsePlotPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = button.Get()) {
            input.AddOnClickEvent(go, InputManager::OnClickDelegate(this, handler));
        }
    };
    onClick(m_buttonBack, &UsePlotPanel::OnButtonBack);
    onClick(m_buttonDivide, &UsePlotPanel::OnButtonDivide);
    onClick(m_buttonSurrender, &UsePlotPanel::OnButtonSurrender);
    onClick(m_buttonAlliance, &UsePlotPanel::OnButtonAlliance);
    onClick(m_buttonGift, &UsePlotPanel::OnButtonGift);
    onClick(m_buttonFire, &UsePlotPanel::OnButtonFire);
    onClick(m_buttonPromotion, &UsePlotPanel::OnButtonPromotion);
    onClick(m_buttonKill, &UsePlotPanel::OnButtonKill);
}

void UsePlotPanel::MoveEnter()
{
    PanelSlide::In(m_root.Get(), {0, -PanelSlide::kDistance, 0});
}

void UsePlotPanel::MoveExit()
{
    // Back, Escape and the choices all end here. The flag lets the slide, the pop of the Escape
    // handler and the delayed Close happen once, however often the player presses during the
    // slide.
    if (m_closing) {
        return;
    }
    m_closing = true;
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &UsePlotPanel::MoveExit));
    PanelSlide::Out(m_root.Get(), {0, PanelSlide::kDistance, 0});
    PanelSlide::After(this, kCloseWait, &UsePlotPanel::Close);
}

void UsePlotPanel::Close()
{
    switch (m_currentSelect) {
    // Back and Escape never set a choice, so None means returning to the internal affairs screen.
    case None:
        LuaFunctionHelper::CallFunction("InternalAffairsControl.Initialize");
        break;
    case Divide:
        LuaFunctionHelper::CallFunction("DASControl.Initialize", "Divide");
        break;
    case Surrender:
        LuaFunctionHelper::CallFunction("DASControl.Initialize", "Surrender");
        break;
    case Alliance:
        AllianceUIPanel::Show();
        break;
    case Gift:
        GiftUIPanel::Show();
        break;
    default:
        break;
    }
    UIManager::Instance().DestroyView(m_prefabPath);
}

void UsePlotPanel::Choose(int select)
{
    // Stored before the exit starts, because Close reads it after the wait to decide what to open.
    m_currentSelect = select;
    MoveExit();
}

void UsePlotPanel::OnButtonBack(engine::GameObject*)
{
    MoveExit();
}

void UsePlotPanel::OnButtonDivide(engine::GameObject*)
{
    Choose(Divide);
}

void UsePlotPanel::OnButtonSurrender(engine::GameObject*)
{
    Choose(Surrender);
}

void UsePlotPanel::OnButtonAlliance(engine::GameObject*)
{
    Choose(Alliance);
}

void UsePlotPanel::OnButtonGift(engine::GameObject*)
{
    const auto& store = GamePublic::Instance().DataManager();
    std::shared_ptr<KingInfo> king =
        store && store->KingsTable() ? store->KingsTable()->Find(GamePublic::Instance().CurrentKing()) : nullptr;
    // An unknown king and an empty store are answered alike: a message appears and the menu stays
    // open.
    if (!king || king->ObjectsDic.empty()) {
        MessageBox::Show("仓库为空, 没有可以赠送的物品!");
        return;
    }
    Choose(Gift);
}

void UsePlotPanel::OnButtonPromotion(engine::GameObject*)
{
    PromotionPanel::Show();
}

void UsePlotPanel::OnButtonFire(engine::GameObject*)
{
    AskAndRemove("选择要流放的武将", "是否要流放武将 ", "未");
}

void UsePlotPanel::OnButtonKill(engine::GameObject*)
{
    AskAndRemove("选择要斩首的武将", "是否确定要斩首武将 ", "斩");
}

// Asks twice: first for a name from the candidates, then for a confirmation. Remove runs only on
// the second yes, with `status` as the general's new status.
void UsePlotPanel::AskAndRemove(const char* title, const char* question, const char* status)
{
    const auto& store = GamePublic::Instance().DataManager();
    std::vector<std::string> names =
        store ? Candidates(*store, GamePublic::Instance().CurrentKing()) : std::vector<std::string>{};
    // Both callbacks run later, when the panel may be gone, so they hold a reference that is
    // tested on use instead of `this`. The texts are copied into strings for the same reason.
    engine::Ref<UsePlotPanel> self = this;
    const std::string prompt = question;
    const std::string mark = status;
    ScrollViewPanel::Show(
        title, names,
        [self, prompt, mark](const std::string& name) {
            UsePlotPanel* panel = self.Get();
            if (panel == nullptr) {
                return;
            }
            panel->m_currentGeneralSelect = name;
            MessageBox::Show(
                prompt + name,
                [self, mark] {
                    // The data manager is fetched again at confirmation, so the general is looked
                    // up in the records in force then and not in those the list was made from.
                    const auto& records = GamePublic::Instance().DataManager();
                    UsePlotPanel* alive = self.Get();
                    if (alive != nullptr && records) {
                        Remove(*records, alive->m_currentGeneralSelect, mark);
                    }
                },
                [] {});
        },
        engine::LuaFunction());
}
