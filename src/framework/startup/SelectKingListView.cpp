/*
 * Fills a list with one toggle per eligible king and reports selections to the scripts of the
 * screen that uses it. Start hides and wires the confirmation box, then builds the items; each
 * item's instance id leads OnToggle back to its king. A selection is kept in m_currentSelect,
 * which the OK button later hands to the shared diplomacy target. The use in m_type decides the
 * filter, the scripts called and whether the box appears, so it has to be set before Start.
 */
#include "framework/startup/SelectKingListView.h"

#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UIToggle.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityWidgets.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <algorithm>

namespace {

// Relies on the three diplomacy uses having adjacent values, 3 to 5; a use numbered between them
// would count as diplomacy too.
bool IsDiplomacy(int type)
{
    return type >= SelectKingListView::AlliancePartner && type <= SelectKingListView::GiftReceiver;
}

bool InSelectKingState()
{
    const auto& states = GamePublic::Instance().GameStatesManager();
    return states && states->CurrentState() && states->CurrentState()->Name() == "SelectKingState";
}

} // namespace

// One target shared by all views, empty until a panel assigns to the returned reference.
SelectKingListView::ConfirmTarget& SelectKingListView::DiplomacyTarget()
{
    static ConfirmTarget target;
    return target;
}

std::vector<std::string> SelectKingListView::ListedKings(const DataManager& store, int type,
                                                         const std::string& playerKing, bool inSelectKingState)
{
    std::vector<std::string> listed;
    if (!store.KingsTable()) {
        return listed;
    }
    for (const std::string& name : store.GetKingList()) {
        if (IsDiplomacy(type) && name == playerKing) {
            continue;
        }
        std::shared_ptr<KingInfo> king = store.KingsTable()->Find(name);
        // Select counts only in the king-select state, and enemies only for a partner: a king with
        // one enemy is left out for use 3 but can be listed for use 4.
        if (!king || (inSelectKingState && king->Select == 0) || (type == AlliancePartner && !king->Enemy.empty()) ||
            !king->Active || king->Generals.empty()) {
            continue;
        }
        listed.push_back(name);
    }
    return listed;
}

void SelectKingListView::Start()
{
    InputManager& input = InputManager::Instance();
    // The box is hidden before the list is built, since selecting the first king there can show it
    // again for a diplomacy use.
    if (engine::GameObject* box = m_confirmBoxRoot.Get()) {
        box->SetActive(false);
        if (engine::GameObject* ok = m_buttonConfirmOK.Get()) {
            input.AddOnClickEvent(ok, InputManager::OnClickDelegate(this, &SelectKingListView::OnButtonConfirmOK));
        }
        if (engine::GameObject* cancel = m_buttonConfirmCancel.Get()) {
            input.AddOnClickEvent(cancel,
                                  InputManager::OnClickDelegate(this, &SelectKingListView::OnButtonConfirmCancel));
        }
    }
    BuildList();
}

void SelectKingListView::BuildList()
{
    GamePublic& game = GamePublic::Instance();
    std::vector<std::string> kings;
    if (game.DataManager()) {
        kings = ListedKings(*game.DataManager(), m_type, game.CurrentKing(), InSelectKingState());
    }
    // Without the config the step is 0 and the items lie on top of each other.
    const float step = GlobalConfig::Data ? static_cast<float>(GlobalConfig::Data->FontButtonsVSpace) : 0.0f;
    float y = 0;
    UIToggle* first = nullptr;
    for (const std::string& king : kings) {
        engine::GameObject* item = UtilityScene::AddChild(GetGameObject(), m_itemExample.Get());
        if (item == nullptr) {
            break;
        }
        item->SetName(king);
        item->GetTransform()->SetLocalPosition({0, y, 0});
        item->SetActive(true);
        // The id and the handler have to be in place before the first item is toggled below:
        // OnToggle ignores an object it can't find in the map.
        m_dicKings[item->GetInstanceID()] = king;
        InputManager::Instance().AddOnToggleEvent(item,
                                                  InputManager::OnToggleDelegate(this, &SelectKingListView::OnToggle));
        UIToggle* toggle = item->GetComponent<UIToggle>();
        if (toggle != nullptr) {
            toggle->SetText(UtilityWidgets::AlignText(king));
            // The object keeps the king's own name; the labels show the aligned one.
            item->SetName(king);
            if (first == nullptr) {
                first = toggle;
                // Switched off first, so that switching on is a change even if the item starts out
                // checked.
                toggle->Toggle(false);
                toggle->Toggle(true);
            }
        }
        y += step;
    }
    // y has moved one step per item, and a downward list needs a negative step: three kings at -40
    // leave y at -120 and a height of 120.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, -y);
    }
}

void SelectKingListView::OnToggle(engine::GameObject* go, bool state)
{
    if (go == nullptr) {
        return;
    }
    auto it = m_dicKings.find(go->GetInstanceID());
    if (it == m_dicKings.end()) {
        return;
    }
    // Copied, so the name doesn't depend on the map entry while the scripts run.
    const std::string king = it->second;
    // Unselecting only informs the scripts; m_currentSelect and the box stay as they are until
    // another king is selected.
    if (!state) {
        if (m_type == ChooseKing) {
            LuaFunctionHelper::CallFunction("SelectKingView.UnSelectKing", king);
        } else if (m_type == ForceMap || IsDiplomacy(m_type)) {
            LuaFunctionHelper::CallFunction("ForceMapView.UnSelectKing", king);
        }
        return;
    }
    if (engine::GameObject* buttons = m_buttonsRoot.Get()) {
        buttons->SetActive(true);
    }
    m_currentSelect = king;
    if (IsDiplomacy(m_type)) {
        if (engine::GameObject* box = m_confirmBoxRoot.Get()) {
            // The item's position is relative to the list, so the list's own is added to express
            // it in the list's parent: item (0, -80) in a list at (10, 200) gives (10, 120).
            box->GetTransform()->SetLocalPosition(go->GetTransform()->GetLocalPosition() +
                                                  GetTransform()->GetLocalPosition());
            box->SetActive(true);
        }
        LuaFunctionHelper::CallFunction("ForceMapView.SetCurrentKing", king);
    } else if (m_type == ForceMap) {
        LuaFunctionHelper::CallFunction("ForceMapView.SetCurrentKing", king);
    } else if (m_type == ChooseKing) {
        // Set before the script call, so the scripts find the new king in place. As the first item
        // is selected during the build, opening the list already sets a king.
        GamePublic::Instance().SetCurrentKing(king);
        LuaFunctionHelper::CallFunction("SelectKingView.SetCurrentKing", king);
    }
}

void SelectKingListView::OnButtonConfirmOK(engine::GameObject*)
{
    if (IsDiplomacy(m_type)) {
        if (const ConfirmTarget& target = DiplomacyTarget()) {
            target(m_type, m_currentSelect);
        } else {
            engine::Log::Warning("SelectKingListView: no diplomacy panel takes " + m_currentSelect);
        }
    }
    // The box closes and the map's exit is called even when no panel took the choice.
    if (engine::GameObject* box = m_confirmBoxRoot.Get()) {
        box->SetActive(false);
    }
    LuaFunctionHelper::CallFunction("ForceMapControl.MoveExit");
}

void SelectKingListView::OnButtonConfirmCancel(engine::GameObject*)
{
    if (engine::GameObject* box = m_confirmBoxRoot.Get()) {
        box->SetActive(false);
    }
}
