/*
 * Collects a king, an item and a general, then settles the gift by GiftRules when OK is pressed.
 * The king arrives through SetTarget from the map panel and the item through a callback from the
 * scroll list. An accepted gift changes two records: the player loses the item and the receiver's
 * closeness to him grows.
 */
#include "campaign/GiftUIPanel.h"

#include "campaign/ForceMapUIPanel.h"
#include "campaign/GiftRules.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewPanel.h"
#include "framework/UIManager.h"
#include "framework/UtilityRandom.h"
#include "framework/startup/SelectKingListView.h"

engine::Ref<GiftUIPanel>& GiftUIPanel::InstanceRef()
{
    static engine::Ref<GiftUIPanel> instance;
    return instance;
}

void GiftUIPanel::Show()
{
    UIManager::Instance().ShowView(m_prefabPath);
}

void GiftUIPanel::Start()
{
    // This is the reference through which ForceMapUIPanel::HandOn finds the panel to give the king
    // to.
    InstanceRef() = this;
    DiplomacyPanel::Start();
}

void GiftUIPanel::InitButtons()
{
    OnClick(m_buttonOK, &GiftUIPanel::OnButtonOK);
    OnClick(m_buttonCancel, &GiftUIPanel::OnButtonCancel);
    OnClick(m_buttonTarget, &GiftUIPanel::OnButtonTarget);
    OnClick(m_buttonThing, &GiftUIPanel::OnButtonThing);
    OnClick(m_buttonGeneral, &GiftUIPanel::OnButtonGeneral);
}

void GiftUIPanel::SetTarget(const std::string& kingName)
{
    m_target = kingName;
    ShowChoice(m_labelTarget, kingName);
}

void GiftUIPanel::OnButtonCancel(engine::GameObject*)
{
    MoveExit();
}

void GiftUIPanel::OnButtonTarget(engine::GameObject*)
{
    // The type can be set only after Show, since the list that holds it sits on the view being
    // opened.
    if (ForceMapUIPanel* map = ForceMapUIPanel::Show()) {
        map->SetUIType(SelectKingListView::GiftReceiver);
    }
}

void GiftUIPanel::OnButtonThing(engine::GameObject*)
{
    std::shared_ptr<KingInfo> player = King(PlayerKing());
    // The callback may run after this panel is gone, so it holds a reference it can test instead
    // of a bare this.
    engine::Ref<GiftUIPanel> self = this;
    // A player without a record gets an empty list to choose from.
    ScrollViewPanel::Show(
        "选择赠送的物品", player ? player->GetObjects() : std::vector<std::string>{},
        [self](const std::string& thing) {
            if (GiftUIPanel* panel = self.Get()) {
                panel->m_thing = thing;
                ShowChoice(panel->m_labelThing, thing);
            }
        },
        engine::LuaFunction());
}

void GiftUIPanel::OnButtonGeneral(engine::GameObject*)
{
    PickGeneral(m_labelGeneral);
}

void GiftUIPanel::OnButtonOK(engine::GameObject*)
{
    if (m_target.empty() || m_thing.empty() || m_general.empty()) {
        MessageBox::Show("选择不能为空!");
        return;
    }
    // Runs before the outcome is known, so a refused gift goes through it as well.
    UseGeneral();
    std::shared_ptr<KingInfo> receiver = King(m_target);
    std::shared_ptr<KingInfo> player = King(PlayerKing());
    std::shared_ptr<GeneralInfo> general = DiplomacyPanel::General(m_general);
    // A missing record counts as a refusal, and the player keeps the item.
    if (!receiver || !player || !general) {
        Answer(GiftRules::RefuseText(m_target));
        return;
    }
    const int closeness = receiver->GetCloseness(player->Name);
    // An outright refusal draws no number.
    if (closeness < GiftRules::kRefuseBelow ||
        GiftRules::Refuses(general->Intellect, closeness, UtilityRandom::RandomInt(0, 100))) {
        Answer(GiftRules::RefuseText(m_target));
        return;
    }
    // The item is given up only here, past every refusal.
    player->ObjectsRemove(m_thing);
    std::shared_ptr<DataItem> item = LuaDataManager::Item ? LuaDataManager::Item->GetInfoByName(m_thing) : nullptr;
    // Intellect 96 gives a bound of 7, so the draw is 5 or 6; an item with STR 3 and INT 2 makes
    // the gain 10 or 11. An item without a table entry adds nothing.
    const int gain = GiftRules::Gain(UtilityRandom::RandomInt(5, GiftRules::GainBound(general->Intellect)), item.get());
    receiver->AddCloseness(player->Name, gain);
    Answer(GiftRules::AcceptText(m_target, gain));
}
