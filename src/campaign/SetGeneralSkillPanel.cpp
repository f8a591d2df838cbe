/*
 * Edits a working copy of the skill slots and hands the result back only on OK. Show opens the
 * view and SetData must follow, since it fills the slots, builds the rows and wires the buttons. A
 * click on a row's name or level button finds the slot through the button's instance id, stores it
 * in m_currentIndex and opens a list whose callback changes that slot and redraws its row. OK
 * writes the slots to the opener's lists, runs the callback and exits; Cancel and Escape only
 * exit, leaving the lists as they were.
 */
#include "campaign/SetGeneralSkillPanel.h"

#include "data/LuaDataManager.h"
#include "engine/core/Transform.h"
#include "framework/InputManager.h"
#include "framework/ScrollViewPanel.h"
#include "framework/UIManager.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityWidgets.h"

namespace {

engine::GameObject* Child(engine::GameObject* go, std::string_view path)
{
    engine::Transform* found = go != nullptr ? go->GetTransform()->Find(path) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
}

} // namespace

// Null when no view comes back or the view lacks this component, so the caller has to check the
// result before SetData.
SetGeneralSkillPanel* SetGeneralSkillPanel::Show()
{
    engine::GameObject* view = UIManager::Instance().ShowView(m_prefabPath);
    return view != nullptr ? view->GetComponent<SetGeneralSkillPanel>() : nullptr;
}

void SetGeneralSkillPanel::SetData(int type, std::shared_ptr<std::vector<int>> listID,
                                   std::shared_ptr<std::vector<int>> listLevel, Callback<> callback)
{
    m_uiType = type;
    m_callback = std::move(callback);
    // A null list is replaced by an empty one, so both pointers can be dereferenced here and on
    // OK.
    m_listIDSrc = listID ? std::move(listID) : std::make_shared<std::vector<int>>();
    m_listLevelSrc = listLevel ? std::move(listLevel) : std::make_shared<std::vector<int>>();
    m_slots = SkillSlots::FromSources(*m_listIDSrc, *m_listLevelSrc);
    BuildView();
    InputManager& input = InputManager::Instance();
    input.PushOnEscapeEventCS(InputManager::Callback(this, &SetGeneralSkillPanel::Exit));
    if (engine::GameObject* ok = m_buttonOK.Get()) {
        input.AddOnClickEvent(ok, InputManager::OnClickDelegate(this, &SetGeneralSkillPanel::OnButtonOK));
    }
    if (engine::GameObject* cancel = m_buttonCancel.Get()) {
        input.AddOnClickEvent(cancel, InputManager::OnClickDelegate(this, &SetGeneralSkillPanel::OnButtonCancel));
    }
}

void SetGeneralSkillPanel::BuildView()
{
    // The example row is only a template and stays hidden; each clone is switched on by itself
    // once it is placed.
    if (engine::GameObject* example = m_itemExample.Get()) {
        example->SetActive(false);
    }
    // The table is read again so that edits to the skill files show; the rows are shared, so the old ones live
    // on wherever they are still held.
    if (m_uiType != 0) {
        UtilityWidgets::SetText(m_textTitle.Get(), "军师技设置");
        LuaDataManager::Wise = std::make_shared<XMLReadWise>("Config/kq02/Wise");
    } else {
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>("Config/kq02/Magic");
        UtilityWidgets::SetText(m_textTitle.Get(), "武将技设置");
    }
    InputManager& input = InputManager::Instance();
    for (int i = 0; i < kSlotCount; ++i) {
        engine::GameObject* row = UtilityScene::AddChild(m_itemRoot.Get(), m_itemExample.Get());
        // Without a clone the loop ends early. The slots that got no row keep their values and
        // still take part in the write on OK.
        if (row == nullptr) {
            break;
        }
        // Rows run downward in steps of 37: row 0 sits at y = 120, row 1 at 83 and row 7 at 120 -
        // 259 = -139.
        row->GetTransform()->SetLocalPosition({0, 120.0f - 37.0f * static_cast<float>(i), 0});
        row->SetActive(true);
        m_dicIndexItem[i] = row;
        if (engine::GameObject* name = Child(row, "ButtonName")) {
            m_dicButtonName[name->GetInstanceID()] = i;
            input.AddOnClickEvent(name, InputManager::OnClickDelegate(this, &SetGeneralSkillPanel::OnButtonName));
        }
        if (engine::GameObject* level = Child(row, "ButtonLevel")) {
            m_dicButtonLevel[level->GetInstanceID()] = i;
            input.AddOnClickEvent(level, InputManager::OnClickDelegate(this, &SetGeneralSkillPanel::OnButtonLevel));
        }
        // The labels need the slots filled in SetData and the table loaded above, so both have to
        // come before this call.
        RefreshRow(i);
    }
}

std::string SetGeneralSkillPanel::SlotName(int id) const
{
    return m_uiType != 0 ? SkillSlots::WiseName(LuaDataManager::Wise.get(), id)
                         : SkillSlots::MagicName(LuaDataManager::Magic.get(), id);
}

// The id is looked up as decimal text, so 7 matches a row keyed "7" but not "07". A table that is
// absent or has no data counts as having no rows.
bool SetGeneralSkillPanel::HasRow(int id) const
{
    const std::string key = std::to_string(id);
    if (m_uiType != 0) {
        return LuaDataManager::Wise && LuaDataManager::Wise->Data() && LuaDataManager::Wise->Data()->ContainsKey(key);
    }
    return LuaDataManager::Magic && LuaDataManager::Magic->Data() && LuaDataManager::Magic->Data()->ContainsKey(key);
}

// Does nothing for an index without a live row object or a slot, so callers need no check of their
// own.
void SetGeneralSkillPanel::RefreshRow(int index)
{
    auto it = m_dicIndexItem.find(index);
    engine::GameObject* row = it != m_dicIndexItem.end() ? it->second.Get() : nullptr;
    if (row == nullptr || index < 0 || index >= static_cast<int>(m_slots.size())) {
        return;
    }
    const SkillSlots::Slot& slot = m_slots[static_cast<size_t>(index)];
    UtilityWidgets::SetText(Child(row, "LabelName"), SlotName(slot.id));
    UtilityWidgets::SetText(Child(row, "LabelLevel"), std::to_string(slot.level));
}

void SetGeneralSkillPanel::OnButtonName(engine::GameObject* go)
{
    auto slot = go != nullptr ? m_dicButtonName.find(go->GetInstanceID()) : m_dicButtonName.end();
    if (slot == m_dicButtonName.end()) {
        return;
    }
    m_currentIndex = slot->second;
    std::vector<SkillSlots::Choice> choices;
    if (m_uiType != 0 && LuaDataManager::Wise) {
        choices = SkillSlots::WiseChoices(*LuaDataManager::Wise);
    } else if (m_uiType == 0 && LuaDataManager::Magic) {
        choices = SkillSlots::MagicChoices(*LuaDataManager::Magic);
    }
    // The list hands back only the chosen name, so the map from name to id is rebuilt from the
    // same choices that are shown. Their names are distinct, so no entry overwrites another.
    m_dicNameToID.clear();
    std::vector<std::string> names;
    for (const SkillSlots::Choice& choice : choices) {
        m_dicNameToID[choice.name] = choice.id;
        names.push_back(choice.name);
    }
    // The lambda captures a Ref rather than this and resolves it when a name arrives, so a null
    // panel is caught before its members are touched.
    engine::Ref<SetGeneralSkillPanel> self = this;
    ScrollViewPanel::Show(
        m_uiType != 0 ? "选择军师技" : "选择武将技", names,
        [self](const std::string& name) {
            SetGeneralSkillPanel* panel = self.Get();
            if (panel == nullptr) {
                return;
            }
            auto id = panel->m_dicNameToID.find(name);
            if (id == panel->m_dicNameToID.end()) {
                return;
            }
            // The slot changed is the one m_currentIndex names when the choice arrives, not a copy
            // taken at the click.
            panel->m_slots[static_cast<size_t>(panel->m_currentIndex)].id = id->second;
            panel->RefreshRow(panel->m_currentIndex);
        },
        engine::LuaFunction());
}

void SetGeneralSkillPanel::OnButtonLevel(engine::GameObject* go)
{
    auto slot = go != nullptr ? m_dicButtonLevel.find(go->GetInstanceID()) : m_dicButtonLevel.end();
    if (slot == m_dicButtonLevel.end()) {
        return;
    }
    m_currentIndex = slot->second;
    engine::Ref<SetGeneralSkillPanel> self = this;
    ScrollViewPanel::Show(
        "选择等级", SkillSlots::LevelChoices(),
        [self](const std::string& level) {
            if (SetGeneralSkillPanel* panel = self.Get()) {
                // The texts offered are those of LevelChoices, plain numbers from "1" up;
                // std::stoi would throw on text that does not begin with a number.
                panel->m_slots[static_cast<size_t>(panel->m_currentIndex)].level = std::stoi(level);
                panel->RefreshRow(panel->m_currentIndex);
            }
        },
        engine::LuaFunction());
}

void SetGeneralSkillPanel::OnButtonOK(engine::GameObject*)
{
    if (m_closed) {
        return;
    }
    // The lists are written before the callback runs, so the opener reads the new values in it.
    if (m_listIDSrc && m_listLevelSrc) {
        SkillSlots::WriteBack(
            m_slots, [this](int id) { return HasRow(id); }, *m_listIDSrc, *m_listLevelSrc);
    }
    if (m_callback) {
        // The local copy keeps the running function intact even if m_callback is reassigned during
        // the call.
        Callback<> callback = m_callback;
        callback();
    }
    Exit();
}

void SetGeneralSkillPanel::OnButtonCancel(engine::GameObject*)
{
    Exit();
}

// m_closed is set before the view is torn down, so a repeated call does nothing and the Escape
// handler is popped once. The pop names the same object and method as the push in SetData; change
// the two together.
void SetGeneralSkillPanel::Exit()
{
    if (m_closed) {
        return;
    }
    m_closed = true;
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &SetGeneralSkillPanel::Exit));
    UIManager::Instance().DestroyView(m_prefabPath);
}
