#pragma once

#include "framework/Singleton.h"

#include <memory>
#include <string>
#include <vector>

class XMLDataObjectHiddenAttributes;

// The strategist-skill controller of a battle: the per-side values a duel's strategist skills set, read by the
// battle, its HUD and the scripts. A fresh instance is made for every duel. No skill item is applied yet, so every
// value stays false or 0.
class WiseControl : public Singleton<WiseControl>
{
public:
    using Singleton<WiseControl>::Initialize;
    // Applies both sides' strategist skills for the duel; there are no skill items yet.
    void Initialize() override {}
    // Undoes the duel's skill items (none yet) and empties the hidden-skill messages.
    void UnInitialize() override;
    // The per-frame step of the running skill items; there are none yet.
    void Update() {}
    // Shows the hidden-skill messages one after another, then enters the battle; with none (always, for now) the
    // battle is entered at once.
    void ShowHiddenAttributesWord();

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
    // Set from the left side's strategist for the pending battle; the battle reads it.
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

    // Clears the flag, then sets it from the left side's strategist of the pending battle. Without a battle
    // there is no strategist, so the flag stays clear.
    void CheckHouXuanChuZhen();

    // The item's row of hidden strategist skills, or null when it has none (or the table is not loaded).
    std::shared_ptr<XMLDataObjectHiddenAttributes> GetObjectHiddenAttributes(const std::string& itemName) const;
};
