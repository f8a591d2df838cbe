// WorldMapControl: the battle set-up of a meeting with the player, with its skip prompt.
#include "campaign/WorldMapControl.h"

#include "battle/WarControl.h"
#include "campaign/ArmyControl.h"
#include "campaign/BattleSides.h"
#include "campaign/ComputerWiseSkill.h"
#include "campaign/GuardClone.h"
#include "campaign/TerrainLookup.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/Texture.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/startup/GamePublic.h"

namespace {

// Takes a meeting on the map to its battle set-up. SetWarDialogue pauses the map, turns the camera
// to the army and stores the meeting in the m_onWar fields; then SetWarDialogueShow runs at once,
// or a prompt offers to pay for a skip. The prompt's callbacks carry no arguments and read the
// meeting back from those fields, so these must be filled before the prompt opens. A paid skip
// resumes the map and lets the first army's controller attack. Otherwise SetWarDialogueShow clears
// the last outcome, writes the sides to WarControl, calls the scripts, and then sets the terrain
// and marks the generals active.
constexpr const char* kSkipQuestion = "是否花费50金币直接跳过战斗?";
// kSkipQuestion spells the same price out as text, so a new price has to be written in both
// places.
constexpr int kSkipPrice = 50;

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

const std::string& PlayerKing()
{
    return GamePublic::Instance().CurrentKing();
}

// Where the army stands on the map: its object when it has one, else its record's position.
engine::Vector3 LocalPosition(const ArmyInfo& army)
{
    ArmyControl* control = army.ArmyCtrl.Get();
    engine::GameObject* go = control != nullptr ? control->GetEntityObject() : nullptr;
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : army.Position;
}

// The player pays the skip from the army or the city of his that fights; false when it holds too little.
bool PaySkip(const std::shared_ptr<ArmyInfo>& army, const std::shared_ptr<CityInfo>& city)
{
    // The army is asked first and its answer is final: an army of the player's with 30 gets false
    // at once, whatever a city of his may hold.
    if (army && army->King == PlayerKing()) {
        // Exactly 50 is enough and leaves 0, so a payment cannot push the money below zero.
        if (army->Money < kSkipPrice) {
            return false;
        }
        army->Money -= kSkipPrice;
        return true;
    }
    if (city && city->King() == PlayerKing()) {
        if (city->Money() < kSkipPrice) {
            return false;
        }
        city->SetMoney(city->Money() - kSkipPrice);
        return true;
    }
    // Neither side is the player's: nothing is taken, and the callers go on to the battle set-up
    // as they do when the money is short.
    return false;
}

// The battle starts without an outcome, without the player's next duellist and without the kind of the last one
// (a meeting without the player writes no sides, and must not be taken for the last battle).
void ClearOutcome()
{
    WarControl& war = WarControl::Instance();
    war.WarResult = WarControl::WarResultEnum::None;
    war.WarType = WarControl::WarTypeEnum::None;
    war.m_generalNameRight.clear();
}

void WriteSides(const BattleSides::Sides& sides)
{
    WarControl& war = WarControl::Instance();
    // The cast carries the plain value over, so the kinds in BattleSides and in WarTypeEnum must
    // keep the same numbering.
    war.WarType = static_cast<WarControl::WarTypeEnum>(sides.warType);
    war.LeftArmy = sides.leftArmy;
    war.RightArmy = sides.rightArmy;
    war.LeftCity = sides.leftCity;
    war.RightCity = sides.rightCity;
}

} // namespace

void WorldMapControl::SetWarDialogue(const std::string& cityName, const std::shared_ptr<ArmyInfo>& army)
{
    // The pause comes first, so that the armies stand still while the prompt or the set-up is
    // open.
    SetIsPauseProperty(true);
    if (army) {
        ArmyControl* control = army->ArmyCtrl.Get();
        if (engine::GameObject* go = control != nullptr ? control->GetEntityObject() : nullptr) {
            // The camera takes the world position, whereas the terrain lookup takes the local one,
            // which is in map coordinates.
            SetCameraMoveToPoint(go->GetTransform()->GetPosition());
        }
    }
    m_onWarCityName = cityName;
    m_onWarArmy1 = army;
    // Drops the second army of an earlier meeting, so that the fields describe only this one.
    m_onWarArmy2.reset();
    const GamePublic& game = GamePublic::Instance();
    // A null army also goes straight to the set-up, because the prompt's text below reads its king
    // and its major without a test.
    if (!game.IsBattleSkip || game.FuBenID != 0 || !army) {
        SetWarDialogueShow(cityName, army);
        return;
    }
    std::string message;
    auto city = Store().GetCityInfo(cityName);
    if (city && city->King() == PlayerKing()) {
        message = cityName + "城遭到" + army->Major + "军的攻击! " + kSkipQuestion;
    } else if (army->King == PlayerKing()) {
        message = "我军" + army->Major + "部队攻击" + cityName + "城! " + kSkipQuestion;
    }
    MessageBox::Show(
        message, [] { WorldMapControl::Instance().OnBattleSkipOK1(); },
        [] { WorldMapControl::Instance().OnBattleSkipCancel1(); });
}

void WorldMapControl::SetWarDialogue(const std::shared_ptr<ArmyInfo>& army1, const std::shared_ptr<ArmyInfo>& army2)
{
    SetIsPauseProperty(true);
    m_onWarCityName.clear();
    m_onWarArmy1 = army1;
    m_onWarArmy2 = army2;
    if (army1) {
        ArmyControl* control = army1->ArmyCtrl.Get();
        if (engine::GameObject* go = control != nullptr ? control->GetEntityObject() : nullptr) {
            SetCameraMoveToPoint(go->GetTransform()->GetPosition());
        }
    }
    if (!GamePublic::Instance().IsBattleSkip || !army1 || !army2) {
        SetWarDialogueShow(army1, army2);
        return;
    }
    std::string message;
    // The text is told from the player's side whichever way round the armies come: if army2 is
    // his, it is named first and army1 becomes the army he ran into.
    const ArmyInfo* mine = army1->King == PlayerKing()   ? army1.get()
                           : army2->King == PlayerKing() ? army2.get()
                                                         : nullptr;
    if (mine != nullptr) {
        const ArmyInfo& other = mine == army1.get() ? *army2 : *army1;
        message = "我军" + mine->Major + "部队遭遇" + other.Major + "军, 发生战斗! " + kSkipQuestion;
    }
    MessageBox::Show(
        message, [] { WorldMapControl::Instance().OnBattleSkipOK2(); },
        [] { WorldMapControl::Instance().OnBattleSkipCancel2(); });
}

// A paid skip settles the meeting by automatic duels, as a meeting of two computer kings is settled, on a running
// map; without the money the battle is fought.
void WorldMapControl::OnBattleSkipOK1()
{
    // Local copies keep the army alive and the name unchanged while Attack runs, even if another
    // meeting overwrites the fields meanwhile.
    std::shared_ptr<ArmyInfo> army = m_onWarArmy1;
    const std::string cityName = m_onWarCityName;
    ArmyControl* control = army ? army->ArmyCtrl.Get() : nullptr;
    // The controller is tested before the payment, so no money is taken when nobody is there to
    // carry out the attack.
    if (control == nullptr || !PaySkip(army, Store().GetCityInfo(cityName))) {
        OnBattleSkipCancel1();
        return;
    }
    engine::Log::Info("SetWarDialogue: the battle at " + cityName + " is skipped for " + std::to_string(kSkipPrice));
    SetIsPauseProperty(false);
    control->Attack(cityName, true);
}

// The pending battle is passed as copies: the scripts the set-up calls may start another one.
void WorldMapControl::OnBattleSkipCancel1()
{
    const std::string cityName = m_onWarCityName;
    const std::shared_ptr<ArmyInfo> army = m_onWarArmy1;
    SetWarDialogueShow(cityName, army);
}

void WorldMapControl::OnBattleSkipOK2()
{
    std::shared_ptr<ArmyInfo> army1 = m_onWarArmy1;
    std::shared_ptr<ArmyInfo> army2 = m_onWarArmy2;
    ArmyControl* control = army1 ? army1->ArmyCtrl.Get() : nullptr;
    // Falls back to army2 without testing its king; PaySkip tests it again and so charges the
    // player alone. With no city passed, only the army's own money can pay. The reference is bound
    // to one of the two local copies, which outlive its use.
    const std::shared_ptr<ArmyInfo>& mine = army1 && army1->King == PlayerKing() ? army1 : army2;
    if (control == nullptr || !army2 || !PaySkip(mine, nullptr)) {
        OnBattleSkipCancel2();
        return;
    }
    engine::Log::Info("SetWarDialogue: the battle of " + army1->Major + " and " + army2->Major + " is skipped for " +
                      std::to_string(kSkipPrice));
    SetIsPauseProperty(false);
    control->Attack(army2, true);
}

void WorldMapControl::OnBattleSkipCancel2()
{
    const std::shared_ptr<ArmyInfo> army1 = m_onWarArmy1;
    const std::shared_ptr<ArmyInfo> army2 = m_onWarArmy2;
    SetWarDialogueShow(army1, army2);
}

void WorldMapControl::SetWarDialogueShow(const std::string& cityName, const std::shared_ptr<ArmyInfo>& army)
{
    // Must precede WriteSides, which sets the WarType that this call resets to None. Without the
    // player no sides are written, so the kind stays None and an error is logged, yet the scripts,
    // the terrain and the generals below are still handled.
    ClearOutcome();
    const BattleSides::Sides sides = BattleSides::ForCity(cityName, army, PlayerKing());
    if (sides.withPlayer) {
        WriteSides(sides);
        SetComputerWiseSkill(sides.computerWise);
        const GamePublic& game = GamePublic::Instance();
        // Extra defenders are considered only when the player attacks a city, at a difficulty
        // above 0 and with the option on. The army is tested last because it is dereferenced in
        // the call.
        if (sides.warType == BattleSides::kAttackCity && game.Difficulty() > 0 && game.IsAddGeneral && army) {
            AddGeneralsToComputer(cityName, *army);
        }
    } else {
        engine::Log::Error("Function:SetWarDialogueCityToArmy, cityName:" + cityName +
                           ",army:" + (army ? army->Major : std::string()));
    }
    // The sides are already in WarControl when the scripts run, but this set-up writes the terrain
    // only after they return.
    LuaFunctionHelper::CallFunction("WorldMapState.SetWarDialogueCityToArmy", cityName, army);
    auto city = Store().GetCityInfo(cityName);
    if (city) {
        GetTerrain({city->Pos.x, city->Pos.y, 0});
    }
    if (army) {
        MakeGeneralsActive(army->Generals);
    }
    if (city) {
        MakeGeneralsActive(city->Generals);
    }
}

void WorldMapControl::SetWarDialogueShow(const std::shared_ptr<ArmyInfo>& army1, const std::shared_ptr<ArmyInfo>& army2)
{
    ClearOutcome();
    const BattleSides::Sides sides = BattleSides::ForArmies(army1, army2, PlayerKing());
    if (sides.withPlayer) {
        WriteSides(sides);
        SetComputerWiseSkill(sides.computerWise);
    } else {
        engine::Log::Error("Function:SetWarDialogueArmyToArmy, ");
    }
    LuaFunctionHelper::CallFunction("WorldMapState.SetWarDialogueArmyToArmy", army1, army2);
    if (army1) {
        // The terrain is that of the first army's place, so swapping the two arguments can change
        // the battlefield.
        GetTerrain(LocalPosition(*army1));
        MakeGeneralsActive(army1->Generals);
    }
    if (army2) {
        MakeGeneralsActive(army2->Generals);
    }
}

void WorldMapControl::SetComputerWiseSkill(const std::string& generalName)
{
    ComputerWiseSkill::Apply(generalName);
}

void WorldMapControl::AddGeneralsToComputer(const std::string& cityName, const ArmyInfo& armyInfo)
{
    if (auto clone = GuardClone::AddGeneralsToComputer(cityName, armyInfo, GamePublic::Instance().Difficulty(),
                                                       engine::Random::Generator())) {
        engine::Log::Info("AddGeneralsToComputer: " + cityName + " gets a guard");
    }
}

void WorldMapControl::MakeGeneralsActive(const std::vector<std::string>& generals)
{
    // Walks a copy of the names, so the loop stays valid if the army's or the city's own list
    // changes meanwhile. A name without a general's record is passed over.
    for (const std::string& name : std::vector(generals)) {
        if (auto general = Store().GetGeneralInfo(name)) {
            general->IsActive = true;
        }
    }
}

void WorldMapControl::GetTerrain(engine::Vector3 point)
{
    const std::string path = TerrainLookup::SeasonPicture(GamePublic::Instance().CurrentMonth());
    std::shared_ptr<engine::Texture> picture = ResourcesManager::Instance().Load<engine::Texture>(path);
    // Without the global config the map size goes into the lookup as 0 by 0. The point has to be
    // in map coordinates, the same units as this size.
    const float mapSizeX = GlobalConfig::Data ? static_cast<float>(GlobalConfig::Data->MapSizeX) : 0.0f;
    const float mapSizeY = GlobalConfig::Data ? static_cast<float>(GlobalConfig::Data->MapSizeY) : 0.0f;
    WarControl::Instance().Terrain =
        TerrainLookup::GetTerrain(picture.get(), point, mapSizeX, mapSizeY, engine::Random::Generator());
}
