#pragma once

#include "battle/BattleFightingView_CS.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Timer;

// The battle's HUD: for each duel it opens the view from its template and wires its controls, keeps the two
// sides' sword gauges (0 to 100; at 100 a side may cast a general skill), runs the pause menu (the player's army,
// general and aide orders, the skill list, the speed-up, the reward video) and shows the floating tip. Every step
// goes on without a HUD when the template cannot be loaded.
class BattleFightingControl_CS : public Singleton<BattleFightingControl_CS>
{
public:
    static constexpr float kSwordFull = 100;
    static constexpr float kSwordStart = 50;

    using Singleton<BattleFightingControl_CS>::Initialize;
    // A new view for the duel, its controls wired; both gauges at half whatever the last duel left; the menu on
    // its orders; the speed-up as the options have it.
    void Initialize() override;
    // The gauges' step while the fight runs or a skill plays.
    void Update();
    // The view is destroyed; the values stay until the next duel.
    void UnInitialize() override;
    // The menu's opening and closing: the skill list while it is the one open, else the orders.
    void ShowMenu(bool isShow);
    void ShowMainMenu(bool isVisible);
    void ShowSkillsMenu(bool isVisible);
    // The skill list of the player's general and of his aide's group: built the first time in a duel, after that
    // only each button's enabling is brought up to date.
    void ShowGeneralSkills();

    // A side's cast leaves its gauge at what the strategist skills retain, its sword opaque again.
    void SetLeftSwordReset();
    void SetRightSwordReset();
    // Side 1 the Left gauge, any other the Right: 50 less, but never below 5.
    void ReduceGeneralSword(int side);
    float GetLeftGeneralSword() const { return m_leftGeneralSword; }
    // The gauges' drawing, a fraction of full.
    void SetLeftSword(float fraction);
    void SetRightSword(float fraction);
    // The floating tip drops into view with the text and rises out of it 3 s of real time later; a tip within
    // those 3 s takes over the text and starts the wait again. Nothing without a HUD.
    void ShowFloatTips(const std::string& text);
    // The end of a tip's wait: it rises out of view and stays active.
    void WaitForFloatTipsUp();

    // The controls' handlers. "Running first": the order resumes the battle before it acts.
    void OnButtonForwardGo(engine::GameObject* go);
    void OnButtonForwardBack(engine::GameObject* go);
    void OnButtonScatteredAround(engine::GameObject* go);
    void OnButtonAllMiddle(engine::GameObject* go);
    void OnButtonStandby(engine::GameObject* go);
    void OnButtonProtection(engine::GameObject* go);
    void OnButtonGeneralSkill(engine::GameObject* go);
    void OnButtonCharge(engine::GameObject* go);
    void OnButtonGeneralGo(engine::GameObject* go);
    void OnButtonGeneralBack(engine::GameObject* go);
    void OnButtonRetreat(engine::GameObject* go);
    void OnButtonReturn(engine::GameObject* go);
    void OnBtnShowRewardVideo(engine::GameObject* go);
    void OnButtonSkillConfirmBoxOK(engine::GameObject* go);
    void OnButtonSkillConfirmBoxCancel(engine::GameObject* go);
    void OnMinimapButton(engine::GameObject* go);
    void OnButtonFaceLeft(engine::GameObject* go);
    void OnButtonFaceRight(engine::GameObject* go);
    void OnButtonSpeedUp(engine::GameObject* go);
    void OnButtonAideFace(engine::GameObject* go);
    void OnButtonAideRun(engine::GameObject* go);
    void OnButtonAideBack(engine::GameObject* go);
    void OnButtonAideStandby(engine::GameObject* go);
    // A skill button: the skill starts at once and the info panel names it for 2 s of real time.
    void OnButtonSkills(engine::GameObject* go);
    // The menu's escape handler: the battle resumes.
    void OnEscapeEvent();
    // Opens the menu while the battle runs and the camera stands.
    void OnButtonMenu(engine::GameObject* go);
    // The end of a reward video: the battle stays paused; with the reward the player's general is restored.
    void ShowRewardVideoCB(bool val);

    engine::Ref<BattleFightingView_CS> m_view;
    float m_leftGeneralSword = 0;
    float m_rightGeneralSword = 0;
    bool m_isShowSkillMenu = false;
    // The skill list's buttons with their skill ids, in the list's order.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> m_dicSkills;
    engine::Ref<engine::GameObject> m_currentSelectSkill;
    bool m_isCharge = false;
    // The battle runs at 1.5 times its speed while set.
    bool m_isSpeedUp = false;

private:
    void InitButtonEvent();
    // The skill of a listed button, or -1.
    int SkillOf(const engine::GameObject* go) const;

    std::string m_pathPrefab = "Prefabs/UI/BattleFighting";
    std::shared_ptr<Timer> m_floatTipTimer;
};
