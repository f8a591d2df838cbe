#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <unordered_map>

// The era list: a recycling list of the eras of GamePublic's TimesList. A tap loads the era and moves on to the
// choice of the king; the return button fades back to the start menu.
class SelectTimesCS : public engine::Component
{
public:
    engine::Ref<engine::GameObject> m_title;
    engine::Ref<engine::GameObject> m_BG;
    engine::Ref<engine::GameObject> m_frame;
    engine::Ref<engine::GameObject> m_buttonReturn;
    // The list's content, below a scroll view.
    engine::Ref<engine::GameObject> m_buttonsRoot;
    engine::Ref<engine::GameObject> m_buttonExample;
    engine::Ref<engine::GameObject> m_scrollBar;
    // The mod download and delete parts stay hidden.
    engine::Ref<engine::GameObject> m_bgDownloadMod;
    engine::Ref<engine::GameObject> m_buttonDownloadMod;
    engine::Ref<engine::GameObject> m_bgDelete;
    engine::Ref<engine::GameObject> m_buttonDelete;
    // Item object (by instance id) to the era number (from 1) it shows now.
    std::unordered_map<int, int> m_dicInfo;

    static constexpr const char* TemplatePath = "Prefabs/UI/SelectTimesCS";
    static constexpr int kItemYOffset = -12;
    static constexpr int kItemYStep = 32;
    // The scrollbar shows only for longer lists.
    static constexpr int kEraCountWithoutScrollBar = 5;

    void Init();
    void ShowOneItem(engine::GameObject* go, int index);
    void OnButtonClick(engine::GameObject* go);
    void OnButtonReturn(engine::GameObject* go);

protected:
    void Start() override;
};
