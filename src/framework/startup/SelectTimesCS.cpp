/*
 * Shows the eras as tappable items and leads on to the king choice or back to the start menu. The
 * scroll list calls ShowOneItem with an item and an index, which records the era number under the
 * item's instance id; OnButtonClick looks it up there and loads that era. The game state changes
 * only once the load has succeeded.
 */
#include "framework/startup/SelectTimesCS.h"

#include "framework/FadePanel.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityLists.h"
#include "framework/UtilityWidgets.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <string>

namespace {

// Does nothing while GamePublic has no state manager.
void ChangeGameState(const std::string& name)
{
    if (const auto& states = GamePublic::Instance().GameStatesManager()) {
        states->ChangeState(name);
    }
}

void SetActive(engine::GameObject* go, bool active)
{
    if (go != nullptr) {
        go->SetActive(active);
    }
}

} // namespace

void SelectTimesCS::Start()
{
    Init();
}

void SelectTimesCS::Init()
{
    const int count = static_cast<int>(GamePublic::Instance().TimesList().size());
    // Cleared before the list is shown, because showing items fills it; clearing it afterwards
    // would leave their taps unanswered.
    m_dicInfo.clear();
    UtilityLists::ShowScrowView(
        m_buttonsRoot.Get(), m_buttonExample.Get(), kItemYOffset, kItemYStep, count,
        [this](engine::GameObject* go, int index) { ShowOneItem(go, index); }, engine::LuaFunction());
    UtilityWidgets::SetText(m_title.Get(), "选择时期");
    // Five eras show no scrollbar, six do.
    SetActive(m_scrollBar.Get(), count > kEraCountWithoutScrollBar);
    for (engine::GameObject* part :
         {m_bgDownloadMod.Get(), m_buttonDownloadMod.Get(), m_bgDelete.Get(), m_buttonDelete.Get()}) {
        SetActive(part, false);
    }
    UtilityImages::SetImage(m_BG.Get(), "MENU/TITLEBG2");
    if (engine::GameObject* button = m_buttonReturn.Get()) {
        InputManager::Instance().AddOnClickEvent(button,
                                                 InputManager::OnClickDelegate(this, &SelectTimesCS::OnButtonReturn));
    }
}

void SelectTimesCS::ShowOneItem(engine::GameObject* go, int index)
{
    const std::vector<std::string>& eras = GamePublic::Instance().TimesList();
    if (go == nullptr || index < 0 || index >= static_cast<int>(eras.size())) {
        return;
    }
    UtilityWidgets::SetText(go, eras[static_cast<size_t>(index)]);
    // Overwrites the entry when an item is reused for another era. Era numbers start at 1, so
    // index 0 is stored as 1.
    m_dicInfo[go->GetInstanceID()] = index + 1;
    InputManager::Instance().AddOnClickEvent(go, InputManager::OnClickDelegate(this, &SelectTimesCS::OnButtonClick));
}

void SelectTimesCS::OnButtonClick(engine::GameObject* go)
{
    if (go == nullptr) {
        return;
    }
    auto it = m_dicInfo.find(go->GetInstanceID());
    if (it == m_dicInfo.end()) {
        return;
    }
    // An era that cannot be loaded (logged by the load) keeps the player on the list: the king list would show
    // the kings of the game before.
    if (!GamePublic::Instance().LoadTimesInfo(it->second)) {
        return;
    }
    // The state changes first, so the script entry runs with SelectKingState already current.
    ChangeGameState("SelectKingState");
    LuaFunctionHelper::CallFunction("SelectKingState.OnEnter");
}

void SelectTimesCS::OnButtonReturn(engine::GameObject*)
{
    // The callback captures nothing, so it doesn't need this view to exist when the fade runs it.
    FadePanel::Instance().FadeOut(0.5f, [] { ChangeGameState("StartMenuState"); });
}
