#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/lua/LuaRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Callback.h"

#include <string>
#include <unordered_map>
#include <vector>

// The sliding name picker, a view of UIManager: a title, a searchable recycling list of names and a close
// button. It slides in from the left; a choice, the close button or the back key slide it out to the right, and
// 0.3 s of real time later the view is destroyed and the choice (if one was made) goes to the callbacks. Once it
// is closing, further closes and taps do nothing, so the callbacks run at most once.
class ScrollViewPanel : public engine::Component
{
public:
    engine::Ref<engine::GameObject> m_buttonClose;
    engine::Ref<engine::Text> m_scrollViewTitle;
    engine::Ref<engine::GameObject> m_scrollViewContentRoot;
    engine::Ref<engine::GameObject> m_buttonExample;
    // The sliding body.
    engine::Ref<engine::GameObject> m_scrollViewRoot;
    engine::Ref<engine::InputField> m_inputSearch;
    engine::Ref<engine::GameObject> m_buttonSearch;
    // Every name, as the search sees them, and the names listed now.
    std::vector<std::string> m_listTotalNames;
    std::vector<std::string> m_listNames;
    std::string m_title;
    // Empty until a name is chosen.
    std::string m_selectItem;
    engine::LuaFunction m_onSelectLua;
    Callback<std::string> m_onSelect;
    // Item object (by instance id) to the name it shows.
    std::unordered_map<int, std::string> m_dicInfo;

    static constexpr const char* TemplatePath = "Prefabs/UI/ScrollViewPanel";
    static constexpr int kItemYOffset = -20;
    static constexpr int kItemYStep = 35;
    static constexpr float kSlideDistance = 600;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kCloseWait = 0.3f;

    // Opens (or re-uses) the view with listName as the full list, lists it and slides the panel in; the panel, or
    // null without its template.
    static ScrollViewPanel* Show(const std::string& title, const std::vector<std::string>& listName,
                                 Callback<std::string> onSelect, engine::LuaFunction onSelectLua);
    // Stores the callbacks and the title, lists a copy of listName from the top and registers the buttons.
    void ShowScrollView(const std::string& title, const std::vector<std::string>& listName,
                        Callback<std::string> onSelect, engine::LuaFunction onSelectLua);
    void SetTotalNames(const std::vector<std::string>& list);
    void MoveEnter();
    // Slides out and closes after the wait; nothing while already closing.
    void MoveOut();
    // Hides the close button and takes the back key's handler off the escape stack.
    void UnInitButtonEvent();
    // Destroys the view, then hands the choice to the native callback and then the Lua one; once only.
    void UnInitialize();

    void OnItemSelect(engine::GameObject* go);
    void OnButtonClose(engine::GameObject* go);
    void OnButtonSearch(engine::GameObject* go);

    // The names of the full list that the search text finds, in order: the text without surrounding blanks;
    // every name for an empty text; else each name holding the text exactly, or with letter case ignored at a
    // position after the name's first character.
    static std::vector<std::string> Search(const std::vector<std::string>& names, const std::string& text);

    bool IsClosing() const { return m_isClosing; }

protected:
    void OnDestroy() override;

private:
    void CreateScrollViewList();
    void ShowOneItem(engine::GameObject* go, int index);
    void InitButtonEvent();
    void Slide(float fromX, float toX);

    bool m_isClosing = false;
    bool m_isUnInitialized = false;
};
