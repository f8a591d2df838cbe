#pragma once

#include "campaign/SkillSlots.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Callback.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// An editor of eight skill slots (id and level), general or strategist skills, that rewrites its opener's two
// lists on OK. The skill table is read afresh when the editor opens; rows are shared, so whoever holds one of the
// replaced rows keeps it alive.
class SetGeneralSkillPanel : public engine::Component
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/SetGeneralSkillPanel";
    static constexpr int kSlotCount = SkillSlots::kCount;

    engine::Ref<engine::GameObject> m_textTitle, m_buttonOK, m_buttonCancel, m_itemRoot, m_itemExample;
    // 0 general skills; any other value strategist skills.
    int m_uiType = 0;
    std::vector<SkillSlots::Slot> m_slots;
    Callback<> m_callback;
    // The opener's lists, shared so that they outlive either side.
    std::shared_ptr<std::vector<int>> m_listIDSrc, m_listLevelSrc;
    // Slot index to its row object.
    std::map<int, engine::Ref<engine::GameObject>> m_dicIndexItem;
    // Button (by instance id) to its slot index.
    std::map<int, int> m_dicButtonName, m_dicButtonLevel;
    int m_currentIndex = 0;
    std::map<std::string, int> m_dicNameToID;

    static SetGeneralSkillPanel* Show();
    // OK rewrites both lists, then calls the callback.
    void SetData(int type, std::shared_ptr<std::vector<int>> listID, std::shared_ptr<std::vector<int>> listLevel,
                 Callback<> callback);

    void OnButtonName(engine::GameObject* go);
    void OnButtonLevel(engine::GameObject* go);
    void OnButtonOK(engine::GameObject* go);
    void OnButtonCancel(engine::GameObject* go);
    void Exit();

    std::string SlotName(int id) const;
    bool HasRow(int id) const;

private:
    void BuildView();
    void RefreshRow(int index);
    bool m_closed = false;
};
