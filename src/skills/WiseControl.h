#pragma once

#include "data/XMLDataGeneralHiddenAttributes.h"
#include "data/XMLDataObjectHiddenAttributes.h"
#include "framework/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GeneralInfo;
class WiseItemBase;

// The strategist-skill controller of one duel: it applies both sides' strategist skills and hidden skills when the
// pair is chosen, keeps the items and the per-side values the battle, its HUD and the scripts read, shows the
// hidden skills that fired before the battle is entered, and gives the items' temporary changes back at the end.
// A fresh instance is made for every duel, so every value starts at false or 0.
class WiseControl : public Singleton<WiseControl>
{
public:
    WiseControl();
    ~WiseControl() override;

    using Singleton<WiseControl>::Initialize;
    // Dissolving first (Left, then Right only when Left failed), then each side's strategist skill and hidden
    // skills, Left before Right.
    void Initialize() override;
    // Each side's items from the last to the first, Left before Right; the item and message lists are emptied, so
    // a second call gives nothing back twice.
    void UnInitialize() override;
    // The per-frame work of the items, Left before Right.
    void Update();
    void LoadConfig() {}

    // The strategist skill of the side's strategist; 0 for a side without one.
    int GetWiseSkill(int side) const;
    // The intellect of the side's strategist; 0 for a side without one.
    int GetWiseIntellect(int side) const;
    // Shows the next queued hidden-skill message through the scripts (at most 3 in all), or enters the battle when
    // none is left.
    void ShowHiddenAttributesWord();
    // Sets IsHouXuanChuZhen when the Left strategist has skill 3, as his own or among his hidden skills.
    void CheckHouXuanChuZhen();
    // The item's row of hidden strategist skills, or null when it has none (or the table is not loaded).
    std::shared_ptr<XMLDataObjectHiddenAttributes> GetObjectHiddenAttributes(const std::string& itemName) const;
    const std::shared_ptr<XMLDataGeneralHiddenAttributes::Dictionary>& m_dicGeneralHiddenAttributes() const;
    const std::shared_ptr<XMLDataObjectHiddenAttributes::Dictionary>& m_dicObjectHiddenAttributes() const;

    std::vector<std::string> m_HiddenAttributesGeneralName;
    std::vector<std::string> m_HiddenAttributesWords;
    bool IsWiseSkillSuccessLeft = false;
    bool IsWiseSkillSuccessRight = false;
    bool IsHuajieSuccessLeft = false;
    bool IsHuajieSuccessRight = false;
    bool IsArmyChaosLeft = false;
    bool IsArmyChaosRight = false;
    float ReduceSwordLeft = 0;
    float ReduceSwordRight = 0;
    float RetainSwordLeft = 0;
    float RetainSwordRight = 0;
    float AddSwordLeft = 0;
    float AddSwordRight = 0;
    int AddSoldierStrongLeft = 0;
    int AddSoldierStrongRight = 0;
    int AddSoldierStrengthLeft = 0;
    int AddSoldierStrengthRight = 0;
    bool IsSealMagicLeft = false;
    bool IsSealMagicRight = false;
    bool IsAddExpLeft = false;
    bool IsAddExpRight = false;
    int ExpLevelLeft = 0;
    int ExpLevelRight = 0;
    bool IsEasyEscapeLeft = false;
    bool IsEasyEscapeRight = false;
    bool IsSurrenderLeft = false;
    bool IsSurrenderRight = false;
    bool IsRebornLeft = false;
    bool IsRebornRight = false;
    bool IsFeignDefeatLeft = false;
    bool IsFeignDefeatRight = false;
    bool IsHouXuanChuZhen = false;
    int HeZhuDiJunLeft = 0;
    int HeZhuDiJunRight = 0;
    bool IsBiJinDiJunLeft = false;
    bool IsBiJinDiJunRight = false;
    bool IsBaoWeiDiJunLeft = false;
    bool IsBaoWeiDiJunRight = false;
    bool IsTaiGongZhenLeft = false;
    bool IsTaiGongZhenRight = false;
    bool IsBaoHuZhuJiangLeft = false;
    bool IsBaoHuZhuJiangRight = false;

    // The items applied for each side, in creation order.
    std::vector<std::shared_ptr<WiseItemBase>> m_wiseItemLeft;
    std::vector<std::shared_ptr<WiseItemBase>> m_wiseItemRight;

    // The item factory: the class of the id with the level of its row, listed for its side; a plain item held by
    // no list for 3, for ids outside 1 to 81 and for ids without a row. The scripts do not reach it.
    std::shared_ptr<WiseItemBase> GetWiseItem(int side, int wiseSkillID);

private:
    // A new item of the id's class, listed nowhere; null for an id without a class (3, and ids outside 1 to 81).
    static std::shared_ptr<WiseItemBase> MakeItemOfClass(int wiseSkillID, int side, int level);
    void CheckHuajie(int side);
    bool GetWiseItem(int side);
    void GetHiddenAttributes(int side);
    // One row of hidden skills; `chances` null for a title's row, which rolls 50 %. An empty item name queues the
    // general's form of the message.
    void ScanHiddenRow(int side, const GeneralInfo& general, const std::string& rowName,
                       const std::vector<std::string>& wise, const std::vector<int>* chances,
                       const std::string& itemName);
    void QueueMessage(int side, const GeneralInfo& general, const std::string& id, const std::string& itemName);
    bool& IsHuajieSuccess(int side);

    // Set once the battle has been entered from the messages; a later call must not build the field again.
    bool m_hasEnteredWar = false;
};
