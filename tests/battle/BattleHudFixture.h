/*
 * Sets up the data that the HUD tests share and gives them short ways to read the view. The
 * constructor fills the skill and aide tables and the skills of the player's general; a test then
 * changes what it needs and calls Field, after which View may be used. Menu and Resume switch the
 * battle's state directly, without a button or key.
 */
#pragma once

#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleFightingView_CS.h"
#include "battle/GeneralFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ScreenControl.h"

// A duel with the real HUD template: skills of 10, 30 and 60 MP for the player's general, and a group skill of
// 80 MP for him and his aide.
class BattleHudTest : public GeneralTest
{
protected:
    BattleHudTest()
    {
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>(SheetText{"Config/kq02/Magic", R"(<root>
    <RECORD Sequence="501" NAME="火计" MP="10" ACTIVE="敌军" SCRIPT="501"/>
    <RECORD Sequence="502" NAME="落石" MP="30" ACTIVE="敌将" SCRIPT="502"/>
    <RECORD Sequence="503" NAME="天雷" MP="60" ACTIVE="敌军" SCRIPT="503"/>
    <RECORD Sequence="509" NAME="合击" MP="80" ACTIVE="敌将" SCRIPT="509"/>
</root>)"});
        LuaDataManager::AideGroup = std::make_shared<XMLDataAideGroup::Dictionary>();
        auto group = std::make_shared<XMLDataAideGroup>();
        group->Major = "右将";
        group->Aide = "右副";
        // 509 is absent from the general's own list below, so it can reach the skill menu through
        // the group alone.
        group->Skill = std::vector<int>{509};
        LuaDataManager::AideGroup->emplace(1, group);
        right->Skill = {501, 502, 503};
        right->SkillLevel = {0, 0, 0};
    }
    // Runs before the base fixture's destructor, so the HUD is taken down while the base's members
    // still exist.
    ~BattleHudTest() override { BattleFightingControl_CS::Instance().UnInitialize(); }

    static BattleFightingControl_CS& Hud() { return BattleFightingControl_CS::Instance(); }
    // Dereferences the view unchecked, so a HUD must be up; a test without one asks Hud().m_view
    // itself.
    static BattleFightingView_CS& View() { return *Hud().m_view.Get(); }

    // A missing object or Button also reads as disabled, so false alone does not prove that the
    // button exists.
    static bool Enabled(const engine::Ref<engine::GameObject>& go)
    {
        auto* button = go.Get() != nullptr ? go->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }
    static std::string TextOf(const engine::Ref<engine::GameObject>& go)
    {
        auto* text = go.Get() != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "";
    }
    static engine::Vector3 At(const engine::Ref<engine::GameObject>& go)
    {
        return go->GetTransform()->GetLocalPosition();
    }
    // The object must sit on a RectTransform, since the cast gives null for another kind of
    // transform.
    static float Width(const engine::Ref<engine::GameObject>& go)
    {
        return dynamic_cast<engine::RectTransform*>(go->GetTransform())->GetRect().width;
    }
    static float Alpha(const engine::Ref<engine::GameObject>& go) { return go->GetComponent<engine::Image>()->GetColor().a; }
    static void Menu() { War().m_statesManager->ChangeState("WarStatesMenu"); }
    static void Resume() { War().m_statesManager->ChangeState("WarStatesRunning"); }
    // Real seconds in frames of a sixtieth: the panels' slides end.
    void RunFor(double seconds) { app.RunFrames(static_cast<int64_t>(seconds * 60 + 0.5)); }
};
