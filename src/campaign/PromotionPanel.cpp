/*
 * Lists the titles with their holders and lets the player give a title to one of his generals.
 * InitView builds a row for each usable title and records which row object stands for which title;
 * the click handlers depend on that map. A click on an open row stores the row, offers the
 * candidates in a scroll view, and the choice comes back later through OnGeneralSelect, which
 * confers the title and updates the texts. Closing goes through MoveOut, then Close after a delay,
 * and Close undoes the escape handler pushed in Start.
 */
#include "campaign/PromotionPanel.h"

#include "campaign/PanelSlide.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/InputManager.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewPanel.h"
#include "framework/UIManager.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityWidgets.h"
#include "framework/startup/GamePublic.h"

namespace {

// Accepts a null object and returns null when the path is not found, so the helpers below do
// nothing for a missing row or child.
engine::GameObject* Child(engine::GameObject* go, std::string_view path)
{
    engine::Transform* found = go != nullptr ? go->GetTransform()->Find(path) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
}

void SetChildText(engine::GameObject* row, std::string_view path, const std::string& text)
{
    if (engine::GameObject* child = Child(row, path)) {
        UtilityWidgets::SetText(child, text);
    }
}

void SetChildActive(engine::GameObject* row, std::string_view path, bool active)
{
    if (engine::GameObject* child = Child(row, path)) {
        child->SetActive(active);
    }
}

std::shared_ptr<KingInfo> PlayerKing()
{
    const auto& store = GamePublic::Instance().DataManager();
    return store && store->KingsTable() ? store->KingsTable()->Find(GamePublic::Instance().CurrentKing()) : nullptr;
}

// The king's generals in his list order, himself left out.
PromotionRules::Generals Court()
{
    PromotionRules::Generals generals;
    const auto& store = GamePublic::Instance().DataManager();
    std::shared_ptr<KingInfo> king = PlayerKing();
    // A king can only come from a store that exists, so the test for him also covers the store
    // pointer used after it.
    if (!king || !store->GeneralsTable()) {
        return generals;
    }
    for (const std::string& name : king->Generals) {
        if (name == king->Name) {
            continue;
        }
        // A name without a record is left out, so the list may be shorter than the king's own.
        if (std::shared_ptr<GeneralInfo> general = store->GeneralsTable()->Find(name)) {
            generals.push_back(general);
        }
    }
    return generals;
}

// The pointer is borrowed from the loaded table. It is null for an unknown title as well as for an
// empty row.
const XMLDataGeneralPromotion* TitleRow(const std::string& title)
{
    if (!LuaDataManager::GeneralPromotion) {
        return nullptr;
    }
    auto it = LuaDataManager::GeneralPromotion->find(title);
    return it != LuaDataManager::GeneralPromotion->end() ? it->second.get() : nullptr;
}

} // namespace

void PromotionPanel::Show()
{
    UIManager::Instance().ShowView(m_prefabPath);
}

void PromotionPanel::Start()
{
    // InitView may return early when the table or the content root is absent; the slide and the
    // close handlers are still set up, so the panel can be left.
    InitView();
    PanelSlide::In(m_scrollViewRoot.Get(), {-PanelSlide::kDistance, 0, 0});
    if (engine::GameObject* close = m_buttonClose.Get()) {
        InputManager::Instance().AddOnClickEvent(close,
                                                 InputManager::OnClickDelegate(this, &PromotionPanel::OnButtonClose));
    }
    // Paired with the pop in Close, which names the same object and method.
    InputManager::Instance().PushOnEscapeEventCS(InputManager::Callback(this, &PromotionPanel::MoveOut));
}

void PromotionPanel::InitView()
{
    const auto& titles = LuaDataManager::GeneralPromotion;
    if (!titles) {
        engine::Log::Error("PromotionPanel: the table GeneralPromotion is not loaded");
        return;
    }
    // Holders are gathered when the panel opens; later clicks and Confer work with this map, not
    // with a new collection.
    m_dicTitleGeneral = PromotionRules::CollectHolders(Court(), *titles);
    std::shared_ptr<KingInfo> king = PlayerKing();
    const int cities = king ? static_cast<int>(king->Citys.size()) : 0;

    engine::GameObject* content = m_scrollViewContentRoot.Get();
    if (content == nullptr) {
        return;
    }
    content->GetTransform()->SetLocalPosition({0, 125, 0});
    // The content is made tall enough to scroll through the titles: ten titles at a step of 50,
    // for example, would need 510. Empty table rows are counted here although they are not shown.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(content->GetTransform())) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                        static_cast<float>(titles->size()) * kRowStep + 10);
    }
    // Counts the rows really made, so an empty table row leaves no gap. The first row sits at -25
    // and each later one a step lower.
    int a = 0;
    for (const auto& [title, row] : *titles) {
        if (!row) {
            engine::Log::Error("GeneralPromotion row \"" + title + "\": empty, not shown");
            continue;
        }
        engine::GameObject* copy = UtilityScene::AddChild(content, m_example.Get());
        if (copy == nullptr) {
            break;
        }
        UtilityWidgets::SetText(copy, UtilityWidgets::AlignText(title));
        copy->GetTransform()->SetLocalPosition({0, -kRowStep * static_cast<float>(a) - 25, 0});
        copy->SetActive(true);
        ++a;
        // The instance ID ties the row to its title, so a click can be traced to its title without
        // reading the displayed text.
        m_dicInfo[copy->GetInstanceID()] = title;
        SetChildText(copy, "Title", title);
        auto holder = m_dicTitleGeneral.find(title);
        SetChildText(copy, "General", holder != m_dicTitleGeneral.end() ? holder->second : "--");
        // A row shows either the city requirement or the button. Only an open one gets a click
        // handler, so a title behind the gate cannot be chosen.
        const bool open = PromotionRules::CityGateOpen(cities, *row);
        SetChildActive(copy, "City", !open);
        SetChildActive(copy, "Button", open);
        if (!open) {
            SetChildText(copy, "City", "城市>=" + std::to_string(row->City));
        } else if (engine::GameObject* set = Child(copy, "Button/ButtonSet")) {
            InputManager::Instance().AddOnClickEvent(set,
                                                     InputManager::OnClickDelegate(this, &PromotionPanel::OnButtonSet));
        }
    }
}

// Goes from title to row, the reverse of m_dicInfo, by scanning the content's children. A child
// that InitView did not register has no entry and is passed over.
engine::GameObject* PromotionPanel::RowOf(const std::string& title) const
{
    engine::GameObject* content = m_scrollViewContentRoot.Get();
    if (content == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < content->GetTransform()->GetChildCount(); ++i) {
        engine::Transform* child = content->GetTransform()->GetChild(i);
        auto it = m_dicInfo.find(child->GetGameObject()->GetInstanceID());
        if (it != m_dicInfo.end() && it->second == title) {
            return child->GetGameObject();
        }
    }
    return nullptr;
}

void PromotionPanel::OnButtonSet(engine::GameObject* go)
{
    // The handler sits on "Button/ButtonSet", so the row is two parents up from the clicked
    // object.
    engine::Transform* button = go != nullptr ? go->GetTransform()->GetParent() : nullptr;
    engine::Transform* row = button != nullptr ? button->GetParent() : nullptr;
    if (row == nullptr) {
        return;
    }
    auto info = m_dicInfo.find(row->GetGameObject()->GetInstanceID());
    const XMLDataGeneralPromotion* title = info != m_dicInfo.end() ? TitleRow(info->second) : nullptr;
    if (title == nullptr) {
        return;
    }
    // Remembered because the choice arrives in a later callback that carries only the general's
    // name.
    m_currentSelect = row->GetGameObject();
    auto holder = m_dicTitleGeneral.find(info->second);
    // The court is read anew at each click, so the candidates follow the king's present list of
    // generals. A title without a holder passes an empty name.
    std::vector<std::string> candidates =
        PromotionRules::Candidates(Court(), holder != m_dicTitleGeneral.end() ? holder->second : "", *title);
    if (candidates.empty()) {
        MessageBox::Show("没有满足条件的武将!");
        return;
    }
    // The choice can come after this panel is gone; the Ref then yields null and the callback does
    // nothing.
    engine::Ref<PromotionPanel> self = this;
    ScrollViewPanel::Show(
        "册封" + info->second, candidates,
        [self](const std::string& general) {
            if (PromotionPanel* panel = self.Get()) {
                panel->OnGeneralSelect(general);
            }
        },
        engine::LuaFunction());
}

void PromotionPanel::OnGeneralSelect(const std::string& name)
{
    engine::GameObject* row = m_currentSelect.Get();
    // A row destroyed in the meantime is treated like an unknown one, and no title is conferred.
    auto info = row != nullptr ? m_dicInfo.find(row->GetInstanceID()) : m_dicInfo.end();
    if (info == m_dicInfo.end()) {
        return;
    }
    // Fetched again rather than kept from the click: a general who has left the court since then
    // matches nothing, and the title stays as it was.
    PromotionRules::Generals court = Court();
    for (const std::shared_ptr<GeneralInfo>& general : court) {
        if (general->Name != name) {
            continue;
        }
        // The result names a title left without a holder, if there is one. When a general moves
        // from title A to title B, row B shows his name and row A goes back to "--".
        const std::string freed = PromotionRules::Confer(info->second, *general, m_dicTitleGeneral, court);
        SetChildText(row, "General", name);
        if (!freed.empty()) {
            SetChildText(RowOf(freed), "General", "--");
        }
        return;
    }
}

void PromotionPanel::OnButtonClose(engine::GameObject*)
{
    MoveOut();
}

void PromotionPanel::MoveOut()
{
    // The button and the escape key both lead here. Without the flag a second press during the
    // slide would schedule another Close, with a second pop of the escape handler.
    if (m_closing) {
        return;
    }
    m_closing = true;
    PanelSlide::Out(m_scrollViewRoot.Get(), {PanelSlide::kDistance, 0, 0});
    // Close destroys the view, so it waits for kCloseWait to let the slide be seen.
    PanelSlide::After(this, kCloseWait, &PromotionPanel::Close);
}

void PromotionPanel::Close()
{
    if (engine::GameObject* close = m_buttonClose.Get()) {
        close->SetActive(false);
    }
    // The pop comes before the view is destroyed, so that the escape stack does not keep a
    // callback into this panel.
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &PromotionPanel::MoveOut));
    UIManager::Instance().DestroyView(m_prefabPath);
}
