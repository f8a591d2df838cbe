#pragma once

#include "campaign/PromotionRules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

// The titles a king can confer: each row shows a title and its holder, and a button to confer it once the king
// holds enough cities.
class PromotionPanel : public engine::Component
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/PromotionPanel";
    static constexpr float kRowStep = 50;
    static constexpr float kCloseWait = 0.3f;

    engine::Ref<engine::GameObject> m_buttonClose, m_scrollViewContentRoot, m_example, m_scrollViewRoot;
    engine::Ref<engine::GameObject> m_currentSelect;
    // Row object (by instance id) to its title.
    std::map<int, std::string> m_dicInfo;
    PromotionRules::Holders m_dicTitleGeneral;

    static void Show();

    void InitView();
    void OnButtonSet(engine::GameObject* go);
    void OnGeneralSelect(const std::string& general);
    void OnButtonClose(engine::GameObject* go);
    void MoveOut();

    // The row object of a title; null when it has none.
    engine::GameObject* RowOf(const std::string& title) const;

protected:
    void Start() override;

private:
    void Close();
    bool m_closing = false;
};
