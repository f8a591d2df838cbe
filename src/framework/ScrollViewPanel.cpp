/*
 * Runs a pick-a-name dialog from opening to result. Show fills the view and slides it in;
 * ShowOneItem records in m_dicInfo which name each row object displays, and OnItemSelect looks the
 * tapped object up there. Closing goes through MoveOut, whose timer later calls UnInitialize to
 * destroy the view and deliver m_selectItem. A search goes back through ShowScrollView with a
 * narrowed m_listNames, while m_listTotalNames keeps the full list for the next search.
 */
#include "framework/ScrollViewPanel.h"

#include "engine/ui/TextTools.h"
#include "framework/InputManager.h"
#include "framework/MyTween.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "framework/UtilityLists.h"
#include "framework/UtilityWidgets.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The bytes of the UTF-8 character that starts the text.
size_t FirstCharacterSize(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte tells the length: 0xC3 gives 2, 0xE4 gives 3. A stray continuation byte (0x80
    // to 0xBF) counts as 1.
    const size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off at the end of the text must not give a size beyond it.
    return std::min(size, text.size());
}

bool SameIgnoringCase(char a, char b)
{
    // std::tolower is undefined for negative values, which a plain char may hold for bytes from
    // 0x80 up, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Whether the text occurs in the name, letter case ignored, starting at `from` or later.
bool ContainsIgnoringCaseFrom(std::string_view name, std::string_view text, size_t from)
{
    // substr throws when the start lies past the end.
    if (from > name.size()) {
        return false;
    }
    const std::string_view rest = name.substr(from);
    return std::search(rest.begin(), rest.end(), text.begin(), text.end(), SameIgnoringCase) != rest.end();
}

} // namespace

ScrollViewPanel* ScrollViewPanel::Show(const std::string& title, const std::vector<std::string>& listName,
                                       Callback<std::string> onSelect, engine::LuaFunction onSelectLua)
{
    engine::GameObject* view = UIManager::Instance().ShowView(TemplatePath);
    ScrollViewPanel* panel = view != nullptr ? view->GetComponent<ScrollViewPanel>() : nullptr;
    if (panel == nullptr) {
        return nullptr;
    }
    // The full list is set here because ShowScrollView replaces just the listed names; a search
    // calls it too and must leave the full list alone.
    panel->m_listTotalNames = listName;
    panel->ShowScrollView(title, listName, std::move(onSelect), std::move(onSelectLua));
    panel->MoveEnter();
    return panel;
}

void ScrollViewPanel::ShowScrollView(const std::string& title, const std::vector<std::string>& listName,
                                     Callback<std::string> onSelect, engine::LuaFunction onSelectLua)
{
    m_onSelect = std::move(onSelect);
    m_onSelectLua = std::move(onSelectLua);
    m_title = title;
    if (engine::Text* text = m_scrollViewTitle.Get()) {
        text->SetText(title);
    }
    m_listNames = listName;
    CreateScrollViewList();
    InitButtonEvent();
}

void ScrollViewPanel::SetTotalNames(const std::vector<std::string>& list)
{
    m_listTotalNames = list;
}

void ScrollViewPanel::CreateScrollViewList()
{
    // The names of the previous listing are dropped before the rows are filled again.
    m_dicInfo.clear();
    UtilityLists::ShowScrowView(
        m_scrollViewContentRoot.Get(), m_buttonExample.Get(), kItemYOffset, kItemYStep,
        static_cast<int>(m_listNames.size()), [this](engine::GameObject* go, int index) { ShowOneItem(go, index); },
        engine::LuaFunction());
}

void ScrollViewPanel::ShowOneItem(engine::GameObject* go, int index)
{
    if (go == nullptr || index < 0 || index >= static_cast<int>(m_listNames.size())) {
        return;
    }
    const std::string& name = m_listNames[static_cast<size_t>(index)];
    UtilityWidgets::SetText(go, name);
    InputManager::Instance().AddOnClickEvent(go, InputManager::OnClickDelegate(this, &ScrollViewPanel::OnItemSelect));
    // A recycled row keeps its instance id, so this overwrites its former name and a tap yields
    // the name now on display.
    m_dicInfo[go->GetInstanceID()] = name;
}

void ScrollViewPanel::InitButtonEvent()
{
    InputManager& input = InputManager::Instance();
    if (engine::GameObject* close = m_buttonClose.Get()) {
        input.AddOnClickEvent(close, InputManager::OnClickDelegate(this, &ScrollViewPanel::OnButtonClose));
    }
    if (engine::GameObject* search = m_buttonSearch.Get()) {
        input.AddOnClickEvent(search, InputManager::OnClickDelegate(this, &ScrollViewPanel::OnButtonSearch));
    }
    input.PushOnEscapeEventCS(InputManager::Callback(this, &ScrollViewPanel::MoveOut));
}

void ScrollViewPanel::UnInitButtonEvent()
{
    if (engine::GameObject* close = m_buttonClose.Get()) {
        close->SetActive(false);
    }
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &ScrollViewPanel::MoveOut));
}

// The tween component is added on the first slide and shared by later ones; only x moves, with y
// and z held at 0.
void ScrollViewPanel::Slide(float fromX, float toX)
{
    if (engine::GameObject* body = m_scrollViewRoot.Get()) {
        body->GetOrAddComponent<MyTween>()->TweenMoveCS(kSlideTime, false, {fromX, 0, 0}, {toX, 0, 0}, 0, nullptr);
    }
}

void ScrollViewPanel::MoveEnter()
{
    Slide(-kSlideDistance, 0);
}

void ScrollViewPanel::MoveOut()
{
    // The back key, the close button and the items all lead here; the first one closes the panel.
    if (m_isClosing) {
        return;
    }
    m_isClosing = true;
    Slide(0, kSlideDistance);
    // Other code may destroy the panel during the wait; the Ref then yields null and the timer
    // does nothing.
    engine::Ref<ScrollViewPanel> self = this;
    TimerManager::Instance()->WaitForSeconds(kCloseWait, [self] {
        if (ScrollViewPanel* panel = self.Get()) {
            panel->UnInitialize();
        }
    });
}

void ScrollViewPanel::UnInitialize()
{
    if (m_isUnInitialized) {
        return;
    }
    // Set before anything else runs, so a nested or repeated call returns at once.
    m_isUnInitialized = true;
    UnInitButtonEvent();
    // The choice and callbacks move to locals because the panel may not outlive DestroyView.
    // Calling them after it also means they run with this view already dismissed.
    std::string choice = m_selectItem;
    Callback<std::string> onSelect = std::move(m_onSelect);
    engine::LuaFunction onSelectLua = std::move(m_onSelectLua);
    m_onSelect = nullptr;
    m_onSelectLua = engine::LuaFunction();
    UIManager::Instance().DestroyView(TemplatePath);
    // Closing without a choice ends here, so the callbacks are not told of a cancel.
    if (choice.empty()) {
        return;
    }
    if (onSelect) {
        onSelect(choice);
    }
    if (onSelectLua) {
        onSelectLua.Call({engine::Value(choice)});
    }
}

void ScrollViewPanel::OnItemSelect(engine::GameObject* go)
{
    // MoveOut ignores repeats by itself, but without this test a second tap during the slide would
    // still replace the choice.
    if (m_isClosing || go == nullptr) {
        return;
    }
    // Storing the choice after this call is early enough, since UnInitialize reads it when the
    // timer fires. A row missing from m_dicInfo closes the panel without a choice.
    MoveOut();
    auto it = m_dicInfo.find(go->GetInstanceID());
    if (it != m_dicInfo.end()) {
        m_selectItem = it->second;
    }
}

void ScrollViewPanel::OnButtonClose(engine::GameObject*)
{
    MoveOut();
}

void ScrollViewPanel::OnButtonSearch(engine::GameObject*)
{
    engine::InputField* field = m_inputSearch.Get();
    const std::string text = field != nullptr ? field->GetText() : std::string();
    // The callbacks are passed as copies, so ShowScrollView can move them back into the same
    // members. Without an input field the text is empty and the full list returns.
    ShowScrollView(m_title, Search(m_listTotalNames, text), m_onSelect, m_onSelectLua);
}

std::vector<std::string> ScrollViewPanel::Search(const std::vector<std::string>& names, const std::string& text)
{
    const std::string_view key = engine::TextTools::TrimWhiteSpace(text);
    if (key.empty()) {
        return names;
    }
    std::vector<std::string> found;
    for (const std::string& name : names) {
        // For "Anna", the text "NN" matches through the second test, which looks in "nna"; "AN"
        // does not, because the capital A is left out there and the exact test wants the same
        // case.
        if (name.find(key) != std::string::npos || ContainsIgnoringCaseFrom(name, key, FirstCharacterSize(name))) {
            found.push_back(name);
        }
    }
    return found;
}

void ScrollViewPanel::OnDestroy()
{
    // A panel destroyed by other code leaves no handler naming it behind.
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &ScrollViewPanel::MoveOut));
}
