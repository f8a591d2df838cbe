/*
 * Binds the HUD's objects by their paths in the template and draws the battle on them. Initialize
 * has to come first, because everything else works through the fields it fills; InitView then
 * writes what stays fixed for the duel and records the scenery's sizes, and Update redraws what
 * changes. The numbers come from the generals' records and WarControl, while the sword gauges
 * belong to BattleFightingControl_CS, which sets their width through this view and is read back
 * for the blink. Missing objects are passed over, so a template without some part still works.
 */
#include "battle/BattleFightingView_CS.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleFightingParts.h"
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UtilityGeneralFace.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityWidgets.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using BattleFightingParts::SetActive;

namespace {

using Field = BattleFightingView_CS::Field;

// Where each part of the HUD lives under the HUD object.
const std::array kFieldPaths = std::to_array<std::pair<Field, const char*>>({
    {&BattleFightingView_CS::m_leftHPBar, "BattleUI/MinAnchor/LeftGeneral/HPBar"},
    {&BattleFightingView_CS::m_rightHPBar, "BattleUI/MinAnchor/RightGeneral/HPBar"},
    {&BattleFightingView_CS::m_leftMPBar, "BattleUI/MinAnchor/LeftGeneral/MPBar"},
    {&BattleFightingView_CS::m_rightMPBar, "BattleUI/MinAnchor/RightGeneral/MPBar"},
    {&BattleFightingView_CS::m_setGeneralSkillAnchor, "BattleUI/GeneralSkillAnchor"},
    {&BattleFightingView_CS::m_skillsRoot, "BattleUI/GeneralSkillAnchor/SkillsRoot"},
    {&BattleFightingView_CS::m_skillsExample, "BattleUI/GeneralSkillAnchor/SkillsExample"},
    {&BattleFightingView_CS::m_buttonSkillsReturn, "BattleUI/GeneralSkillAnchor/return"},
    {&BattleFightingView_CS::m_skillsConfirmBox, "BattleUI/GeneralSkillAnchor/ConfirmBox"},
    {&BattleFightingView_CS::m_skillsConfirmBoxOK, "BattleUI/GeneralSkillAnchor/ConfirmBox/OK"},
    {&BattleFightingView_CS::m_skillsConfirmBoxCancel, "BattleUI/GeneralSkillAnchor/ConfirmBox/Cancel"},
    {&BattleFightingView_CS::m_skillInfoPanel, "BattleUI/SkillInfoPanel"},
    {&BattleFightingView_CS::m_skillInfoPanelTarget, "BattleUI/SkillInfoPanel/Target"},
    {&BattleFightingView_CS::m_skillInfoPanelMP, "BattleUI/SkillInfoPanel/MP"},
    {&BattleFightingView_CS::m_setFightAnchor, "BattleUI/FightAnchor"},
    {&BattleFightingView_CS::m_ButtonsRoot, "BattleUI/FightAnchor/Button"},
    {&BattleFightingView_CS::m_btForwardGo, "BattleUI/FightAnchor/Button/ForwardGo"},
    {&BattleFightingView_CS::m_btForwardBack, "BattleUI/FightAnchor/Button/ForwardBack"},
    {&BattleFightingView_CS::m_btScatteredAround, "BattleUI/FightAnchor/Button/ScatteredAround"},
    {&BattleFightingView_CS::m_btAllMiddle, "BattleUI/FightAnchor/Button/AllMiddle"},
    {&BattleFightingView_CS::m_btStandby, "BattleUI/FightAnchor/Button/Standby"},
    {&BattleFightingView_CS::m_btProtection, "BattleUI/FightAnchor/Button/Protection"},
    {&BattleFightingView_CS::m_btCharge, "BattleUI/FightAnchor/Button/Charge"},
    {&BattleFightingView_CS::m_btGeneralSkill, "BattleUI/FightAnchor/Button/GeneralSkill"},
    {&BattleFightingView_CS::m_btGeneralGo, "BattleUI/FightAnchor/Button/GeneralGo"},
    {&BattleFightingView_CS::m_btGeneralBack, "BattleUI/FightAnchor/Button/GeneralBack"},
    {&BattleFightingView_CS::m_btRetreat, "BattleUI/FightAnchor/Button/Retreat"},
    {&BattleFightingView_CS::m_buttonReturn, "BattleUI/FightAnchor/return"},
    {&BattleFightingView_CS::watchAd, "BattleUI/FightAnchor/WatchAdBg"},
    {&BattleFightingView_CS::btnAD, "BattleUI/FightAnchor/WatchAdBg/WatchAd"},
    {&BattleFightingView_CS::m_rightTopAnchor, "BattleUI/RightTop"},
    {&BattleFightingView_CS::m_MinimapRoot, "BattleUI/MinAnchor/MinimapFrame/MinimapRoot"},
    {&BattleFightingView_CS::m_MinimapFrame, "BattleUI/MinAnchor/MinimapFrame/Frame"},
    {&BattleFightingView_CS::m_MinimapButton, "BattleUI/MinAnchor/MinimapFrame/MinimapButton"},
    {&BattleFightingView_CS::m_MinimapExampleRed, "BattleUI/MinAnchor/MinimapFrame/MinimapExampleRed"},
    {&BattleFightingView_CS::m_MinimapExampleGreen, "BattleUI/MinAnchor/MinimapFrame/MinimapExampleGreen"},
    {&BattleFightingView_CS::m_MinimapExampleGeneral, "BattleUI/MinAnchor/MinimapFrame/MinimapExampleGeneral"},
    {&BattleFightingView_CS::m_swordLeftClipPanel, "BattleUI/MinAnchor/Sword/Left/ClipPanel"},
    {&BattleFightingView_CS::m_swordLeftSword, "BattleUI/MinAnchor/Sword/Left/ClipPanel/Image"},
    {&BattleFightingView_CS::m_swordRightClipPanel, "BattleUI/MinAnchor/Sword/Right/ClipPanel"},
    {&BattleFightingView_CS::m_swordRightSword, "BattleUI/MinAnchor/Sword/Right/ClipPanel/Image"},
    {&BattleFightingView_CS::m_l_Name, "BattleUI/MinAnchor/LeftGeneral/Name"},
    {&BattleFightingView_CS::m_l_Face, "BattleUI/MinAnchor/LeftGeneral/Face"},
    {&BattleFightingView_CS::m_l_FaceButton, "BattleUI/MinAnchor/LeftGeneral/Face/Frame"},
    {&BattleFightingView_CS::m_l_LevelInt, "BattleUI/MinAnchor/LeftGeneral/LevelInt"},
    {&BattleFightingView_CS::m_l_VitInt, "BattleUI/MinAnchor/LeftGeneral/VitInt"},
    {&BattleFightingView_CS::m_l_SPInt, "BattleUI/MinAnchor/LeftGeneral/SPInt"},
    {&BattleFightingView_CS::m_l_MorInt, "BattleUI/MinAnchor/LeftGeneral/MorInt"},
    {&BattleFightingView_CS::m_l_StrInt, "BattleUI/MinAnchor/LeftGeneral/StrInt"},
    {&BattleFightingView_CS::m_l_IntInt, "BattleUI/MinAnchor/LeftGeneral/IntInt"},
    {&BattleFightingView_CS::m_l_Soldier, "BattleUI/MinAnchor/LeftGeneral/Soldier"},
    {&BattleFightingView_CS::m_l_force, "BattleUI/MinAnchor/LeftGeneral/Force"},
    {&BattleFightingView_CS::m_r_Name, "BattleUI/MinAnchor/RightGeneral/Name"},
    {&BattleFightingView_CS::m_r_Face, "BattleUI/MinAnchor/RightGeneral/Face"},
    {&BattleFightingView_CS::m_r_FaceButton, "BattleUI/MinAnchor/RightGeneral/Face/Frame"},
    {&BattleFightingView_CS::m_r_LevelInt, "BattleUI/MinAnchor/RightGeneral/LevelInt"},
    {&BattleFightingView_CS::m_r_VitInt, "BattleUI/MinAnchor/RightGeneral/VitInt"},
    {&BattleFightingView_CS::m_r_SPInt, "BattleUI/MinAnchor/RightGeneral/SPInt"},
    {&BattleFightingView_CS::m_r_MorInt, "BattleUI/MinAnchor/RightGeneral/MorInt"},
    {&BattleFightingView_CS::m_r_StrInt, "BattleUI/MinAnchor/RightGeneral/StrInt"},
    {&BattleFightingView_CS::m_r_IntInt, "BattleUI/MinAnchor/RightGeneral/IntInt"},
    {&BattleFightingView_CS::m_r_Soldier, "BattleUI/MinAnchor/RightGeneral/Soldier"},
    {&BattleFightingView_CS::m_r_force, "BattleUI/MinAnchor/RightGeneral/Force"},
    {&BattleFightingView_CS::m_TimeInt, "BattleUI/MinAnchor/Time"},
    {&BattleFightingView_CS::m_SpeedUpRoot, "BattleUI/SpeedUp/BG"},
    {&BattleFightingView_CS::m_buttonSpeedUp, "BattleUI/SpeedUp/BG/ButtonSpeedUp"},
    {&BattleFightingView_CS::m_floatTipsRoot, "BattleUI/FloatTips"},
    {&BattleFightingView_CS::m_floatTipsMessage, "BattleUI/FloatTips/Message"},
    {&BattleFightingView_CS::m_buttonAdieFaceRight, "BattleUI/AideRight/Face/Frame"},
    {&BattleFightingView_CS::m_aideRightRoot, "BattleUI/AideRight"},
    {&BattleFightingView_CS::m_aideRightName, "BattleUI/AideRight/InfoBG/Name"},
    {&BattleFightingView_CS::m_aideRightStrength, "BattleUI/AideRight/InfoBG/Strength"},
    {&BattleFightingView_CS::m_aideRightHP, "BattleUI/AideRight/InfoBG/HP"},
    {&BattleFightingView_CS::m_aideRightFace, "BattleUI/AideRight/Face"},
    {&BattleFightingView_CS::m_aideButtonRoot, "BattleUI/AideRight/ButtonBG"},
    {&BattleFightingView_CS::m_buttonAideRun, "BattleUI/AideRight/ButtonBG/Run"},
    {&BattleFightingView_CS::m_buttonAideBack, "BattleUI/AideRight/ButtonBG/Back"},
    {&BattleFightingView_CS::m_buttonAideStandby, "BattleUI/AideRight/ButtonBG/Standby"},
    {&BattleFightingView_CS::m_aideLeftRoot, "BattleUI/AideLeft"},
    {&BattleFightingView_CS::m_aideLeftName, "BattleUI/AideLeft/InfoBG/Name"},
    {&BattleFightingView_CS::m_aideLeftStrength, "BattleUI/AideLeft/InfoBG/Strength"},
    {&BattleFightingView_CS::m_aideLeftHP, "BattleUI/AideLeft/InfoBG/HP"},
    {&BattleFightingView_CS::m_aideLeftFace, "BattleUI/AideLeft/Face"},
    {&BattleFightingView_CS::m_aideGroupRoot, "BattleUI/GeneralSkillAnchor/AideGroup"},
    {&BattleFightingView_CS::m_aideGroupSkillRoot, "BattleUI/GeneralSkillAnchor/AideGroup/SkillsRoot"},
    {&BattleFightingView_CS::m_aideGroupSkillExample, "BattleUI/GeneralSkillAnchor/AideGroup/SkillsExample"},
});

// Field units to minimap units: an x of 1100 falls 71 from the map's centre and a z of 200 falls
// 14 from it.
constexpr float kMinimapX = 71.0f / 1100;
constexpr float kMinimapZ = 14.0f / 200;
// The frame has its own, smaller scale than the dots, so it stays nearer the centre: a camera x of
// 1100 puts it at 65, where a man at 1100 stands at 71.
constexpr float kFrameX = 65.0f / 1100;
constexpr float kFrameZ = 7.0f / 200;
// The limits of a click on the map. They repeat the 65 and 7 of the frame's scale, so a click at
// the edge leads to exactly 1100 or 200 on the field; change them together.
constexpr float kFrameHalfWidth = 65;
constexpr float kFrameHalfHeight = 7;
// The minimap's centre below the screen's.
constexpr float kMinimapBelowCentre = 216;
// A scenery layer of this width does not slide at all; only what a layer has beyond it gives it
// room to move.
constexpr float kDesignWidth = 640;
constexpr float kBlinkPeriod = 0.5f;

// One general's panel.
struct GeneralPanel
{
    // These are pointers to the view's members, not objects, so one constant table works for any
    // view and is read with this->*.
    Field name, face, level, hp, mp, morale, strength, intellect, soldiers;
};
// The entries are matched by position and all have the same type, so a swapped pair would still
// compile and show a number in the wrong place. VitInt takes the hit points and SPInt the magic
// points.
constexpr GeneralPanel kLeftPanel{&BattleFightingView_CS::m_l_Name,   &BattleFightingView_CS::m_l_Face,
                                  &BattleFightingView_CS::m_l_LevelInt, &BattleFightingView_CS::m_l_VitInt,
                                  &BattleFightingView_CS::m_l_SPInt,  &BattleFightingView_CS::m_l_MorInt,
                                  &BattleFightingView_CS::m_l_StrInt, &BattleFightingView_CS::m_l_IntInt,
                                  &BattleFightingView_CS::m_l_Soldier};
// The same order as the Left panel, with the Right side's fields.
constexpr GeneralPanel kRightPanel{&BattleFightingView_CS::m_r_Name,   &BattleFightingView_CS::m_r_Face,
                                   &BattleFightingView_CS::m_r_LevelInt, &BattleFightingView_CS::m_r_VitInt,
                                   &BattleFightingView_CS::m_r_SPInt,  &BattleFightingView_CS::m_r_MorInt,
                                   &BattleFightingView_CS::m_r_StrInt, &BattleFightingView_CS::m_r_IntInt,
                                   &BattleFightingView_CS::m_r_Soldier};

// One aide's panel.
struct AidePanel
{
    // An aide shows fewer values than a general: there is no level, magic, morale or soldier count
    // here.
    Field root, name, strength, hp, face;
};
// Matched by position as well. The order buttons are not part of the table, since only the Right
// aide has them.
constexpr AidePanel kLeftAide{&BattleFightingView_CS::m_aideLeftRoot, &BattleFightingView_CS::m_aideLeftName,
                              &BattleFightingView_CS::m_aideLeftStrength, &BattleFightingView_CS::m_aideLeftHP,
                              &BattleFightingView_CS::m_aideLeftFace};
constexpr AidePanel kRightAide{&BattleFightingView_CS::m_aideRightRoot, &BattleFightingView_CS::m_aideRightName,
                               &BattleFightingView_CS::m_aideRightStrength, &BattleFightingView_CS::m_aideRightHP,
                               &BattleFightingView_CS::m_aideRightFace};

// Gives text such as 35/80. The current value is not limited here, so one above the base is shown
// as it is.
std::string OfBase(int current, int base)
{
    return std::to_string(current) + "/" + std::to_string(base);
}

// A null object and a path that leads nowhere both give null, so the result can go straight to a
// helper that accepts null.
engine::GameObject* Child(engine::GameObject* go, std::string_view path)
{
    engine::Transform* found = go != nullptr ? go->GetTransform()->Find(path) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
}

// Only x is replaced; y and z are read back first, so a bar's mask or a scenery layer keeps its
// row and depth.
void SetLocalX(engine::GameObject* go, float x)
{
    if (go != nullptr) {
        engine::Vector3 p = go->GetTransform()->GetLocalPosition();
        p.x = x;
        go->GetTransform()->SetLocalPosition(p);
    }
}

void SetLocal(engine::GameObject* go, engine::Vector3 p)
{
    if (go != nullptr) {
        go->GetTransform()->SetLocalPosition(p);
    }
}

// Without a scene camera a default vector is returned, so the callers need no test of their own.
engine::Vector3 CameraPlace()
{
    engine::Camera* camera = GamePublic::Instance().SceneCamera();
    return camera != nullptr ? camera->GetGameObject()->GetTransform()->GetLocalPosition() : engine::Vector3();
}

// A scenery layer from the scripts' "WarSceneView" value; anything but a scene object (or a part of one) gives
// none. Where the name reads as the bindings' class rather than a value of the scripts, the layer is the one the
// battlefield's own scene view names.
engine::GameObject* SceneryLayer(const char* field, const engine::Ref<engine::Transform>& fieldLayer)
{
    const engine::Value value = LuaFunctionHelper::GetValue("WarSceneView", field);
    // The scripts' value may be the object itself or one of its components, so both are tried
    // before the scene's own layer.
    if (auto* go = value.AsObject<engine::GameObject>()) {
        return go;
    }
    if (auto* part = value.AsObject<engine::Component>()) {
        return part->GetGameObject();
    }
    return fieldLayer.Get() != nullptr ? fieldLayer->GetGameObject() : nullptr;
}

// The man's place on the field, if he stands on it.
const engine::GameObject* OnField(const WarControl::ManPtr& man)
{
    return man != nullptr ? man->GetEntityObject() : nullptr;
}

// The pooled dots of one side: one shown per point, made from the example as the pool runs short; the rest
// hidden.
void PlaceDots(std::vector<engine::Ref<engine::GameObject>>& dots, const std::vector<engine::Vector3>& points,
               engine::GameObject* root, engine::GameObject* example)
{
    // The index is shared by both loops: the first places dots, the second hides from where the
    // first stopped. With 40 dots and 25 points, dots 0 to 24 are placed and 25 to 39 hidden,
    // ready for later use.
    size_t i = 0;
    for (; i < points.size(); ++i) {
        if (i == dots.size()) {
            // Without a root or an example the pool cannot grow. The index then equals the pool's
            // size, so the hiding loop has nothing to do and the dots already placed stay shown.
            if (root == nullptr || example == nullptr) {
                break;
            }
            dots.emplace_back(UtilityScene::AddChild(root, example));
        }
        engine::GameObject* dot = dots[i].Get();
        // A dot that no longer exists is skipped but keeps its slot, so the index still matches
        // the point.
        if (dot != nullptr) {
            dot->SetActive(true);
            dot->GetTransform()->SetLocalPosition(BattleFightingView_CS::GetMinimapPoint(points[i]));
        }
    }
    for (; i < dots.size(); ++i) {
        SetActive(dots[i].Get(), false);
    }
}

// A general's marker, made the first time, placed while he stands on the field.
void PlaceMarker(engine::Ref<engine::GameObject>& marker, const WarControl::ManPtr& man, engine::GameObject* root,
                 engine::GameObject* example)
{
    // The marker is activated only when it is made. Nothing here hides it later, so a general who
    // has left the field keeps the last place he was drawn at.
    if (marker.Get() == nullptr && root != nullptr && example != nullptr) {
        marker = UtilityScene::AddChild(root, example);
        marker->SetActive(true);
    }
    if (const engine::GameObject* go = OnField(man); go != nullptr && marker.Get() != nullptr) {
        marker->GetTransform()->SetLocalPosition(
            BattleFightingView_CS::GetMinimapPoint(go->GetTransform()->GetLocalPosition()));
    }
}

// An aide's marker: made and shown while he stands on the field, else hidden.
void PlaceAideMarker(engine::Ref<engine::GameObject>& marker, const WarControl::ManPtr& aide,
                     engine::GameObject* root, engine::GameObject* example)
{
    // An aide's marker differs from a general's: it goes when he leaves the field and comes back
    // if he returns.
    const engine::GameObject* go = OnField(aide);
    if (go == nullptr) {
        SetActive(marker.Get(), false);
        return;
    }
    if (marker.Get() == nullptr && root != nullptr && example != nullptr) {
        marker = UtilityScene::AddChild(root, example);
    }
    if (engine::GameObject* dot = marker.Get()) {
        // This runs at every placing, not only after the making, because the branch above may have
        // hidden the marker earlier.
        dot->SetActive(true);
        dot->GetTransform()->SetLocalPosition(
            BattleFightingView_CS::GetMinimapPoint(go->GetTransform()->GetLocalPosition()));
    }
}

// The blink of a full gauge's sword: alpha 1 down to 0 and back up every half second.
void Blink(float gauge, float& clock, engine::GameObject* sword)
{
    // Below full neither the clock nor the alpha is touched. A sword caught half faded therefore
    // stays so until the controller's reset makes it opaque.
    if (gauge < BattleFightingControl_CS::kSwordFull) {
        return;
    }
    clock += engine::Time::deltaTime();
    float alpha = 1;
    if (clock > kBlinkPeriod) {
        clock = 0;
    } else {
        // At 0.125 s alpha is 0.5, at 0.25 s it is 0, at 0.375 s 0.5 again and at 0.5 s back to 1.
        // The restart also gives 1, so there is no jump between two blinks.
        alpha = clock < kBlinkPeriod / 2 ? 1 - 4 * clock : 4 * (clock - kBlinkPeriod / 2);
    }
    if (sword != nullptr) {
        UtilityWidgets::SetImageColor(sword, engine::Color(1, 1, 1, alpha));
    }
}

void SetClipWidth(engine::GameObject* clip, float percent)
{
    // The clip is sized through its RectTransform; an object with any other transform is left as
    // it is.
    auto* rect = clip != nullptr ? dynamic_cast<engine::RectTransform*>(clip->GetTransform()) : nullptr;
    if (rect == nullptr) {
        return;
    }
    engine::Vector2 size = rect->GetSizeDelta();
    // The argument is a fraction from 0 to 1 despite its name: 0 leaves kSwordEmpty as the width,
    // 1 adds the whole kSwordSpan, and 0.5 half of it. The height keeps the value just read.
    size.x = percent * BattleFightingView_CS::kSwordSpan + BattleFightingView_CS::kSwordEmpty;
    rect->SetSizeDelta(size);
}

} // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const std::pair<BattleFightingView_CS::Field, const char*>> BattleFightingView_CS::FieldPaths()
{
    return kFieldPaths;
}

void BattleFightingView_CS::Initialize(engine::GameObject* viewPanel)
{
    // Every field of the table is written, with null where nothing is found, so no reference from
    // an earlier HUD survives. A null panel clears them all.
    for (const auto& [field, path] : kFieldPaths) {
        engine::Transform* found = viewPanel != nullptr ? viewPanel->GetTransform()->Find(path) : nullptr;
        this->*field = found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Despite its name m_timeLeft counts up: Update adds the seconds fought, starting from 0 in
    // each duel.
    m_timeLeft = 0;
    m_timeTick = 0;
    // The player's general can be called back only with the feign-defeat strategist skill.
    UtilityWidgets::SetButtonEnable(m_btGeneralBack.Get(), WiseControl::Instance().IsFeignDefeatRight);
}

// Needs the fields from Initialize and the battle's generals, aides and scene already in
// WarControl, because the faces, the aide panels and the scenery sizes are taken only here.
void BattleFightingView_CS::InitView()
{
    const WarControl& war = WarControl::Instance();
    // Writes the values that Update does not repeat. Without a record the panel keeps the
    // template's texts.
    const auto fillGeneral = [this](const GeneralPanel& panel, const std::shared_ptr<GeneralInfo>& general) {
        if (general == nullptr) {
            return;
        }
        UtilityWidgets::SetText((this->*panel.name).Get(), general->Name);
        if (engine::GameObject* face = (this->*panel.face).Get()) {
            UtilityGeneralFace::SetGeneralFace(face, general->Name);
        }
        UtilityWidgets::SetText((this->*panel.level).Get(), std::to_string(general->Level));
        UtilityWidgets::SetText((this->*panel.strength).Get(), std::to_string(general->Strength));
        UtilityWidgets::SetText((this->*panel.intellect).Get(), std::to_string(general->Intellect));
    };
    fillGeneral(kLeftPanel, BattleFightingParts::LeftRecord());
    fillGeneral(kRightPanel, BattleFightingParts::RightRecord());
    // Writes the changing values once now, so the HUD does not show the template's numbers before
    // the first Update.
    RefreshGenerals();

    // The menus start closed and inactive; the controller activates each one as it slides it in.
    SetActive(m_setFightAnchor.Get(), false);
    SetActive(m_setGeneralSkillAnchor.Get(), false);
    SetActive(m_skillInfoPanel.Get(), false);
    // The tip waits inactive at y 400 until the controller's ShowFloatTips brings it down.
    SetLocal(m_floatTipsRoot.Get(), {0, 400, 0});
    SetActive(m_floatTipsRoot.Get(), false);
    UtilityWidgets::SetText(m_skillInfoPanelTarget.Get(), "");
    UtilityWidgets::SetText(m_skillInfoPanelMP.Get(), "");

    // Without a scene each layer is still looked for among the scripts' values, with null as the
    // fallback.
    const WarSceneView* scene = war.m_warScene.Get();
    m_foreground = SceneryLayer("m_foreground", scene != nullptr ? scene->m_foreground : nullptr);
    m_midground = SceneryLayer("m_midground", scene != nullptr ? scene->m_midground : nullptr);
    m_background = SceneryLayer("m_background", scene != nullptr ? scene->m_background : nullptr);
    // The sizes are read once and kept for UpdateBackground, so a layer whose sprite changes
    // during the duel would go on sliding by its old width.
    m_frontSize = m_foreground.Get() != nullptr ? UtilityImages::GetSpriteSize(m_foreground.Get()) : engine::Vector2();
    m_midSize = m_midground.Get() != nullptr ? UtilityImages::GetSpriteSize(m_midground.Get()) : engine::Vector2();
    m_backSize = m_background.Get() != nullptr ? UtilityImages::GetSpriteSize(m_background.Get()) : engine::Vector2();

    // The same outer place as kSpeedUpOut in the menus, from which the first slide starts.
    SetLocal(m_SpeedUpRoot.Get(), {0, 50, 0});

    const auto fillAide = [this](const AidePanel& panel, const WarControl::ManPtr& aide, const std::string& name) {
        engine::GameObject* root = (this->*panel.root).Get();
        // The man is tested before his name is looked up: a name without a man in the battle gives
        // no record, and the panel is hidden just as for a man whose record is not found.
        std::shared_ptr<GeneralInfo> record = aide != nullptr ? BattleFightingParts::Record(name) : nullptr;
        SetActive(root, record != nullptr);
        if (record == nullptr) {
            return;
        }
        if (engine::GameObject* face = (this->*panel.face).Get()) {
            UtilityGeneralFace::SetGeneralFace(face, record->Name);
        }
        UtilityWidgets::SetText((this->*panel.name).Get(), record->Name);
        UtilityWidgets::SetText((this->*panel.strength).Get(), std::to_string(record->Strength));
        UtilityWidgets::SetText((this->*panel.hp).Get(), std::to_string(record->CurHP()));
    };
    fillAide(kLeftAide, war.m_aideLeft, war.m_aideNameLeft);
    fillAide(kRightAide, war.m_aideRight, war.m_aideNameRight);
    // The aide's orders stay folded away until his face is pressed.
    SetActive(m_aideButtonRoot.Get(), false);
}

// Writes the values a fight changes. InitView calls it once and Update at each step, and a side
// without a record keeps what it last showed.
void BattleFightingView_CS::RefreshGenerals()
{
    const auto refresh = [this](const GeneralPanel& panel, const std::shared_ptr<GeneralInfo>& general) {
        if (general == nullptr) {
            return;
        }
        UtilityWidgets::SetText((this->*panel.hp).Get(), OfBase(general->CurHP(), general->BaseHP));
        UtilityWidgets::SetText((this->*panel.mp).Get(), OfBase(general->CurMP(), general->BaseMP));
        UtilityWidgets::SetText((this->*panel.morale).Get(), std::to_string(general->Morale()));
        // Foot soldiers and knights are shown as one number: 30 and 5 give 35 followed by the
        // counter word for people.
        UtilityWidgets::SetText((this->*panel.soldiers).Get(),
                                std::to_string(general->SoldierCur() + general->KnightCur()) + "人");
    };
    std::shared_ptr<GeneralInfo> left = BattleFightingParts::LeftRecord();
    std::shared_ptr<GeneralInfo> right = BattleFightingParts::RightRecord();
    refresh(kLeftPanel, left);
    refresh(kRightPanel, right);
    // The last argument is the direction the mask moves in: 1 for the Left side and -1 for the
    // Right, so the two mirror each other. The shared pointers above keep the records alive
    // through these calls.
    SetHPBar(m_leftHPBar.Get(), left.get(), 1);
    SetMPBar(m_leftMPBar.Get(), left.get(), 1);
    SetHPBar(m_rightHPBar.Get(), right.get(), -1);
    SetMPBar(m_rightMPBar.Get(), right.get(), -1);
}

void BattleFightingView_CS::Update()
{
    RefreshGenerals();
    UpdateMinimap();
    UpdateBackground();
    UpdateSwordBlink();
    // The clock runs only while the battle does, so time spent in the menu or in a skill is not
    // counted.
    if (BattleFightingParts::InSubState("WarStatesRunning")) {
        m_timeTick += engine::Time::deltaTime();
        if (m_timeTick > 1) {
            m_timeTick = 0;
            m_timeLeft += 1;
            UtilityWidgets::SetText(m_TimeInt.Get(), std::to_string(static_cast<int>(m_timeLeft)));
        }
    }
    const WarControl& war = WarControl::Instance();
    // This can hide an aide's panel but never shows one. The Right panel that a retreat hides
    // therefore stays hidden while the aide remains in his slot, even though its numbers are still
    // written.
    const auto refreshAide = [this](const AidePanel& panel, const WarControl::ManPtr& aide, const std::string& name) {
        if (aide == nullptr) {
            SetActive((this->*panel.root).Get(), false);
            return;
        }
        if (std::shared_ptr<GeneralInfo> record = BattleFightingParts::Record(name)) {
            UtilityWidgets::SetText((this->*panel.strength).Get(), std::to_string(record->Strength));
            UtilityWidgets::SetText((this->*panel.hp).Get(), std::to_string(record->CurHP()));
        }
    };
    refreshAide(kLeftAide, war.m_aideLeft, war.m_aideNameLeft);
    refreshAide(kRightAide, war.m_aideRight, war.m_aideNameRight);
}

// Moves the mask under Blood. The values become floats before the division, as whole numbers would
// give 0 for anything short of full.
void BattleFightingView_CS::SetHPBar(engine::GameObject* go, const GeneralInfo* generalInfo, float dir)
{
    if (generalInfo != nullptr) {
        SetPosition(Child(go, "Blood/Mask"), static_cast<float>(generalInfo->CurHP()),
                    static_cast<float>(generalInfo->BaseHP), dir);
    }
}

// The same for the magic points, with the mask under Magic; a missing record leaves the bar where
// it was.
void BattleFightingView_CS::SetMPBar(engine::GameObject* go, const GeneralInfo* generalInfo, float dir)
{
    if (generalInfo != nullptr) {
        SetPosition(Child(go, "Magic/Mask"), static_cast<float>(generalInfo->CurMP()),
                    static_cast<float>(generalInfo->BaseMP), dir);
    }
}

// The mask is moved sideways by the filled part of its own width. With 30 of 120 points and a
// width of 200 it goes to x 50 on the Left and to -50 on the Right.
void BattleFightingView_CS::SetPosition(engine::GameObject* go, float curNum, float baseNum, float dir)
{
    auto* rect = go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
    const float width = rect != nullptr ? rect->GetRect().width : 0;
    // A base of 0 counts as an empty bar, which avoids dividing by zero.
    const float fraction = baseNum > 0 ? curNum / baseNum : 0;
    SetLocalX(go, fraction * width * dir);
}

// The field's depth becomes the map's height and the field's own height is dropped: (550, 0, -100)
// gives (35.5, -7, 0). Nothing is clamped, so a man beyond the field's edge is drawn beyond the
// map's.
engine::Vector3 BattleFightingView_CS::GetMinimapPoint(engine::Vector3 warPos)
{
    return {warPos.x * kMinimapX, warPos.z * kMinimapZ, 0};
}

void BattleFightingView_CS::UpdateMinimap()
{
    // In other sub-states, the menu among them, the map keeps its last picture, including the
    // frame, which is also moved only from here.
    if (!BattleFightingParts::InSubState("WarStatesBeginning") && !BattleFightingParts::InSubState("WarStatesRunning") &&
        !BattleFightingParts::InSubState("WarStatesMagic")) {
        return;
    }
    const WarControl& war = WarControl::Instance();
    engine::GameObject* root = m_MinimapRoot.Get();
    // Side 1 is drawn with the red example and side 2, the player's, with the green. Each side has
    // its own pool, so a dot keeps its colour.
    PlaceDots(m_listRedPoint, war.GetSoldierPoints(1), root, m_MinimapExampleRed.Get());
    PlaceDots(m_listGreenPoint, war.GetSoldierPoints(2), root, m_MinimapExampleGreen.Get());
    // The generals and the aides of both sides are all copied from this one example.
    engine::GameObject* marker = m_MinimapExampleGeneral.Get();
    PlaceMarker(m_leftGeneralPoint, war.leftGeneral, root, marker);
    PlaceMarker(m_rightGeneralPoint, war.rightGeneral, root, marker);
    PlaceAideMarker(m_leftAidePoint, war.m_aideLeft, root, marker);
    PlaceAideMarker(m_rightAidePoint, war.m_aideRight, root, marker);
    UpdateMinimapFrame();
}

void BattleFightingView_CS::UpdateMinimapFrame()
{
    // The camera at x 550 and z 100 puts the frame at 32.5 and 3.5. OnMinimapButtonClick does the
    // reverse, so both have to use the same scale.
    const engine::Vector3 camera = CameraPlace();
    SetLocal(m_MinimapFrame.Get(), {camera.x * kFrameX, camera.z * kFrameZ, 0});
}

void BattleFightingView_CS::OnMinimapButtonClick()
{
    const engine::Vector3 p = UtilityScene::GetMousePointToUIPoint();
    const float x = std::clamp(p.x, -kFrameHalfWidth, kFrameHalfWidth);
    // The point is measured from the screen's centre and the map lies 216 below it, so adding 216
    // makes it relative to the map. A click at (80, -220) becomes (65, -4) after the clamp.
    const float y = std::clamp(p.y + kMinimapBelowCentre, -kFrameHalfHeight, kFrameHalfHeight);
    SetLocal(m_MinimapFrame.Get(), {x, y, p.z});
    // Dividing by the frame's scale undoes UpdateMinimapFrame: (65, -4) sends the camera to x 1100
    // and z about -114. The next update then finds the frame where it was just put.
    WarControl::Instance().SetCameraPosition({x / kFrameX, 0, y / kFrameZ});
}

void BattleFightingView_CS::UpdateBackground()
{
    // A wider layer slides farther, so the three give the field its depth; a missing one is left alone.
    const float t = -CameraPlace().x / 1000;
    const auto shift = [t](engine::GameObject* layer, engine::Vector2 size) {
        // With the camera at x 500, t is -0.5, so a layer 2640 wide moves to -500 and one 640 wide
        // stays at 0. At x 1000 the wide layer has moved by 1000, half of what it has beyond the
        // screen's width.
        SetLocalX(layer, (size.x - kDesignWidth) * t * 0.5f);
    };
    shift(m_foreground.Get(), m_frontSize);
    shift(m_midground.Get(), m_midSize);
    shift(m_background.Get(), m_backSize);
}

// Each sword has its own clock, so two full gauges blink independently, each from the moment it
// filled.
void BattleFightingView_CS::UpdateSwordBlink()
{
    const BattleFightingControl_CS& hud = BattleFightingControl_CS::Instance();
    Blink(hud.m_leftGeneralSword, m_leftSwordTime, m_swordLeftSword.Get());
    Blink(hud.m_rightGeneralSword, m_rightSwordTime, m_swordRightSword.Get());
}

// Sets only the clip's width; the blink works on the image inside the clip, so the two do not
// disturb each other.
void BattleFightingView_CS::SetLeftSword(float percent)
{
    SetClipWidth(m_swordLeftClipPanel.Get(), percent);
}

// The width is worked out as for the Left, without the change of sign that the health and magic
// bars need.
void BattleFightingView_CS::SetRightSword(float percent)
{
    SetClipWidth(m_swordRightClipPanel.Get(), percent);
}
