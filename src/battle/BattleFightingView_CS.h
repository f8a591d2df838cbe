#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

#include <span>
#include <utility>
#include <vector>

class GeneralInfo;

// The battle HUD's view: it finds the HUD's parts by path, fills and refreshes the two generals' panels, bars and
// aide panels, draws and blinks the sword gauges, keeps the minimap (a pooled dot per soldier, the generals'
// markers, the camera's frame), moves the camera on a minimap tap, shifts the three scenery layers and counts the
// seconds of running battle. It changes nothing in the battle but the camera.
class BattleFightingView_CS : public engine::Component
{
public:
    // The clip panel of a gauge is this much wider at full than when empty.
    static constexpr float kSwordSpan = 262;
    static constexpr float kSwordEmpty = 30;

    using Field = engine::Ref<engine::GameObject> BattleFightingView_CS::*;
    // The fields found by path, each with its path under the HUD object.
    static std::span<const std::pair<Field, const char*>> FieldPaths();

    // Every field with a path set from the object at that path under the HUD object (empty where none is).
    void Initialize(engine::GameObject* viewPanel);
    // The generals' and aides' panels filled, the panels that open on demand hidden, the layers fetched.
    void InitView();

    // The gauge's clip rectangle at `percent` (0 to 1) of its span.
    void SetLeftSword(float percent);
    void SetRightSword(float percent);
    // The camera goes where the minimap was tapped.
    void OnMinimapButtonClick();

    void SetHPBar(engine::GameObject* go, const GeneralInfo* generalInfo, float dir);
    void SetMPBar(engine::GameObject* go, const GeneralInfo* generalInfo, float dir);
    // The mask's local x at the fraction curNum / baseNum of its own width, towards dir; at its origin when the
    // base is not positive (an empty bar rather than an undefined fraction).
    static void SetPosition(engine::GameObject* go, float curNum, float baseNum, float dir);
    void UpdateMinimap();
    void UpdateMinimapFrame();
    void UpdateBackground();
    void UpdateSwordBlink();
    // The generals' changing texts and bars.
    void RefreshGenerals();
    // A battlefield position on the minimap.
    static engine::Vector3 GetMinimapPoint(engine::Vector3 warPos);

    std::vector<engine::Ref<engine::GameObject>> m_listRedPoint;
    std::vector<engine::Ref<engine::GameObject>> m_listGreenPoint;
    engine::Ref<engine::GameObject> m_leftGeneralPoint;
    engine::Ref<engine::GameObject> m_rightGeneralPoint;
    engine::Ref<engine::GameObject> m_leftAidePoint;
    engine::Ref<engine::GameObject> m_rightAidePoint;
    float m_leftSwordTime = 0;
    float m_rightSwordTime = 0;
    float m_timeLeft = 0;
    float m_timeTick = 0;
    engine::Ref<engine::GameObject> m_leftHPBar;
    engine::Ref<engine::GameObject> m_rightHPBar;
    engine::Ref<engine::GameObject> m_leftMPBar;
    engine::Ref<engine::GameObject> m_rightMPBar;
    engine::Ref<engine::GameObject> m_setGeneralSkillAnchor;
    engine::Ref<engine::GameObject> m_skillsRoot;
    engine::Ref<engine::GameObject> m_skillsExample;
    engine::Ref<engine::GameObject> m_buttonSkillsReturn;
    engine::Ref<engine::GameObject> m_skillsConfirmBox;
    engine::Ref<engine::GameObject> m_skillsConfirmBoxOK;
    engine::Ref<engine::GameObject> m_skillsConfirmBoxCancel;
    engine::Ref<engine::GameObject> m_skillInfoPanel;
    engine::Ref<engine::GameObject> m_skillInfoPanelTarget;
    engine::Ref<engine::GameObject> m_skillInfoPanelMP;
    engine::Ref<engine::GameObject> m_setFightAnchor;
    engine::Ref<engine::GameObject> m_ButtonsRoot;
    engine::Ref<engine::GameObject> m_btForwardGo;
    engine::Ref<engine::GameObject> m_btForwardBack;
    engine::Ref<engine::GameObject> m_btScatteredAround;
    engine::Ref<engine::GameObject> m_btAllMiddle;
    engine::Ref<engine::GameObject> m_btStandby;
    engine::Ref<engine::GameObject> m_btProtection;
    engine::Ref<engine::GameObject> m_btCharge;
    engine::Ref<engine::GameObject> m_btGeneralSkill;
    engine::Ref<engine::GameObject> m_btGeneralGo;
    engine::Ref<engine::GameObject> m_btGeneralBack;
    engine::Ref<engine::GameObject> m_btRetreat;
    engine::Ref<engine::GameObject> m_buttonReturn;
    engine::Ref<engine::GameObject> watchAd;
    engine::Ref<engine::GameObject> btnAD;
    engine::Ref<engine::GameObject> m_rightTopAnchor;
    engine::Ref<engine::GameObject> m_MinimapRoot;
    engine::Ref<engine::GameObject> m_MinimapFrame;
    engine::Ref<engine::GameObject> m_MinimapButton;
    engine::Ref<engine::GameObject> m_MinimapExampleRed;
    engine::Ref<engine::GameObject> m_MinimapExampleGreen;
    engine::Ref<engine::GameObject> m_MinimapExampleGeneral;
    engine::Ref<engine::GameObject> m_swordLeftClipPanel;
    engine::Ref<engine::GameObject> m_swordLeftSword;
    engine::Ref<engine::GameObject> m_swordRightClipPanel;
    engine::Ref<engine::GameObject> m_swordRightSword;
    engine::Ref<engine::GameObject> m_l_Name;
    engine::Ref<engine::GameObject> m_l_Face;
    engine::Ref<engine::GameObject> m_l_FaceButton;
    engine::Ref<engine::GameObject> m_l_LevelInt;
    engine::Ref<engine::GameObject> m_l_VitInt;
    engine::Ref<engine::GameObject> m_l_SPInt;
    engine::Ref<engine::GameObject> m_l_MorInt;
    engine::Ref<engine::GameObject> m_l_StrInt;
    engine::Ref<engine::GameObject> m_l_IntInt;
    engine::Ref<engine::GameObject> m_l_Soldier;
    engine::Ref<engine::GameObject> m_l_force;
    engine::Ref<engine::GameObject> m_r_Name;
    engine::Ref<engine::GameObject> m_r_Face;
    engine::Ref<engine::GameObject> m_r_FaceButton;
    engine::Ref<engine::GameObject> m_r_LevelInt;
    engine::Ref<engine::GameObject> m_r_VitInt;
    engine::Ref<engine::GameObject> m_r_SPInt;
    engine::Ref<engine::GameObject> m_r_MorInt;
    engine::Ref<engine::GameObject> m_r_StrInt;
    engine::Ref<engine::GameObject> m_r_IntInt;
    engine::Ref<engine::GameObject> m_r_Soldier;
    engine::Ref<engine::GameObject> m_r_force;
    engine::Ref<engine::GameObject> m_TimeInt;
    engine::Ref<engine::GameObject> m_foreground;
    engine::Ref<engine::GameObject> m_midground;
    engine::Ref<engine::GameObject> m_background;
    engine::Vector2 m_frontSize;
    engine::Vector2 m_midSize;
    engine::Vector2 m_backSize;
    engine::Ref<engine::GameObject> m_SpeedUpRoot;
    engine::Ref<engine::GameObject> m_buttonSpeedUp;
    engine::Ref<engine::GameObject> m_floatTipsRoot;
    engine::Ref<engine::GameObject> m_floatTipsMessage;
    engine::Ref<engine::GameObject> m_buttonAdieFaceRight;
    engine::Ref<engine::GameObject> m_aideRightRoot;
    engine::Ref<engine::GameObject> m_aideRightName;
    engine::Ref<engine::GameObject> m_aideRightStrength;
    engine::Ref<engine::GameObject> m_aideRightHP;
    engine::Ref<engine::GameObject> m_aideRightFace;
    engine::Ref<engine::GameObject> m_aideButtonRoot;
    engine::Ref<engine::GameObject> m_buttonAideRun;
    engine::Ref<engine::GameObject> m_buttonAideBack;
    engine::Ref<engine::GameObject> m_buttonAideStandby;
    engine::Ref<engine::GameObject> m_aideLeftRoot;
    engine::Ref<engine::GameObject> m_aideLeftName;
    engine::Ref<engine::GameObject> m_aideLeftStrength;
    engine::Ref<engine::GameObject> m_aideLeftHP;
    engine::Ref<engine::GameObject> m_aideLeftFace;
    engine::Ref<engine::GameObject> m_aideGroupRoot;
    engine::Ref<engine::GameObject> m_aideGroupSkillRoot;
    engine::Ref<engine::GameObject> m_aideGroupSkillExample;

protected:
    void Update() override;
};
