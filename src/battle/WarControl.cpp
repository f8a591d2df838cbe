/*
 * Prepares a duel, builds its field and settles its records afterwards. SetGeneralName chooses the
 * pair, changes their records and renews the skill controllers; Initialize notes the duel in
 * m_builtDuel, halves counts if that mode is on, and sets up camera, scene, men and battle states;
 * UnInitialize takes the field down. All three call ReleaseBuiltDuel, which empties m_builtDuel,
 * so a built duel is settled once whichever comes first. Queries by side read an army or a city
 * record, chosen by WarType.
 */
#include "battle/WarControl.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleScripts.h"
#include "battle/HumanEntity.h"
#include "battle/WarSceneView.h"
#include "battle/WarStatesManager.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/ResourcesManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "skills/MagicExtendControl.h"
#include "skills/WiseControl.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kGridColumns = 184;
constexpr int kGridRows = 51;

DataManager* Store()
{
    return GamePublic::Instance().DataManager().get();
}

// The record of a general without the store's log for a missing name: the callers log for themselves.
std::shared_ptr<GeneralInfo> FindGeneral(const std::string& name)
{
    DataManager* store = Store();
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

// Integer division drops the odd man: 7 becomes 3, and DoubleCounts later makes it 6 if nobody
// fell. Soldiers and knights are halved apart, so each may lose one.
void HalveCounts(const std::shared_ptr<GeneralInfo>& general)
{
    if (general != nullptr) {
        general->SetSoldierCur(general->SoldierCur() / 2);
        general->SetKnightCur(general->KnightCur() / 2);
    }
}

void DoubleCounts(const std::shared_ptr<GeneralInfo>& general)
{
    if (general != nullptr) {
        // Capped before doubling so the product cannot overflow: the largest result is 1073741823
        // x 2 = 2147483646.
        general->SetSoldierCur(std::min(general->SoldierCur(), INT_MAX / 2) * 2);
        general->SetKnightCur(std::min(general->KnightCur(), INT_MAX / 2) * 2);
    }
}

// The army or city record a side's queries read, by the battle's kind; null (logged where the record should be)
// when there is none.
struct SideRecord
{
    std::shared_ptr<ArmyInfo> army;
    std::shared_ptr<CityInfo> city;
    bool Found() const { return army != nullptr || city != nullptr; }
};

// The given message is logged only for an empty name; a name that is present goes to the store's
// own lookup.
std::shared_ptr<CityInfo> CityOf(const std::string& name, const char* missing)
{
    if (name.empty()) {
        engine::Log::Error(missing);
        return nullptr;
    }
    DataManager* store = Store();
    return store != nullptr ? store->GetCityInfo(name) : nullptr;
}

// In ArmyEncounters both sides read armies. In CityBeAttacked the Right reads a city, in
// AttackCity the Left does, and the other side reads its army. Another war type gives an empty
// record without a log, while a side that is neither Left nor Right is logged.
SideRecord RecordOf(const WarControl& war, int side)
{
    using T = WarControl::WarTypeEnum;
    const T type = war.WarType;
    SideRecord record;
    if (side == static_cast<int>(WarControl::Side::Right)) {
        if (type == T::ArmyEncounters || type == T::AttackCity) {
            record.army = war.RightArmy;
            if (record.army == nullptr) {
                engine::Log::Error("RightArmy is null");
            }
        } else if (type == T::CityBeAttacked) {
            record.city = CityOf(war.RightCity, "RightCity is null");
        }
    } else if (side == static_cast<int>(WarControl::Side::Left)) {
        if (type == T::ArmyEncounters || type == T::CityBeAttacked) {
            record.army = war.LeftArmy;
            if (record.army == nullptr) {
                engine::Log::Error("LeftArmy is null");
            }
        } else if (type == T::AttackCity) {
            record.city = CityOf(war.LeftCity, "LeftCity is Null");
        }
    } else {
        engine::Log::Error("Function GetGenerals, side:" + std::to_string(side));
    }
    return record;
}

} // namespace

const engine::Vector3& WarControl::SCALE_RIGHT()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static const engine::Vector3 scale(0.4f, 0.4f, 0.4f);
    return scale;
}

const engine::Vector3& WarControl::SCALE_LEFT()
{
    // The negative x mirrors the sprite; other code reads that sign as the man's direction.
    static const engine::Vector3 scale(-0.4f, 0.4f, 0.4f);
    return scale;
}

// The six lists are created once here; UnInitialize empties them and does not replace them, so
// whoever shares one keeps seeing the current men.
WarControl::WarControl()
    : leftSoliders(std::make_shared<ManList>()), rightSoliders(std::make_shared<ManList>()),
      leftFrontSoliders(std::make_shared<ManList>()), leftBackSoliders(std::make_shared<ManList>()),
      rightFrontSoliders(std::make_shared<ManList>()), rightBackSoliders(std::make_shared<ManList>())
{}

WarControl::~WarControl()
{
    StopCameraMoves();
}

std::vector<std::string>* WarControl::GetGenerals(int side) const
{
    SideRecord record = RecordOf(*this, side);
    // The pointer leads into the army or city record, and the local reference to that record ends
    // here. Use it at once and do not keep it: it is good only while the record lives elsewhere.
    // Null means no record.
    return record.army != nullptr ? &record.army->Generals : record.city != nullptr ? &record.city->Generals : nullptr;
}

int WarControl::GetSoldierNum(int side) const
{
    std::vector<std::string>* generals = GetGenerals(side);
    int total = 0;
    if (generals == nullptr) {
        return total;
    }
    for (const std::string& name : *generals) {
        std::shared_ptr<GeneralInfo> general = FindGeneral(name);
        // Names without a record and inactive generals add nothing; for the rest, foot soldiers
        // and knights are summed.
        if (general != nullptr && general->IsActive) {
            total += general->SoldierCur() + general->KnightCur();
        }
    }
    return total;
}

std::string WarControl::GetWiseName(int side) const
{
    SideRecord record = RecordOf(*this, side);
    return record.army != nullptr ? record.army->Wise : record.city != nullptr ? record.city->Wise : std::string();
}

std::string WarControl::GetMajorName(int side) const
{
    SideRecord record = RecordOf(*this, side);
    return record.army != nullptr ? record.army->Major : record.city != nullptr ? record.city->Major : std::string();
}

int WarControl::GetCityDefense(int side) const
{
    if (side != static_cast<int>(Side::Left) && side != static_cast<int>(Side::Right)) {
        engine::Log::Error("Function GetGenerals, side:" + std::to_string(side));
        return 0;
    }
    // Only the side that fights from a city has a defence. Testing this before RecordOf gives an
    // army side 0 without a lookup or a log about a missing army.
    const bool cityFights = (side == static_cast<int>(Side::Right) && WarType == WarTypeEnum::CityBeAttacked) ||
                            (side == static_cast<int>(Side::Left) && WarType == WarTypeEnum::AttackCity);
    if (!cityFights) {
        return 0;
    }
    SideRecord record = RecordOf(*this, side);
    return record.city != nullptr ? record.city->Defense : 0;
}

// Besides choosing the pair, this changes the generals' records at once: each call adds health
// again and tires the Right general again, so call it once per duel.
void WarControl::SetGeneralName(const std::string& leftName, const std::string& rightName, int leftSpawnPoint,
                                int rightSpawnPoint, const std::string& rightAide)
{
    // The scripts may choose the next pair while the last field still stands; its duel's records are settled
    // with that duel's own pair and controller before the new pair replaces them.
    ReleaseBuiltDuel();

    m_generalNameLeft = leftName;
    m_generalNameRight = rightName;
    m_spawnPointLeft = leftSpawnPoint;
    m_spawnPointRight = rightSpawnPoint;

    DataManager* store = Store();
    std::shared_ptr<GeneralInfo> left = store != nullptr ? store->GetGeneralInfo(leftName) : nullptr;
    std::shared_ptr<GeneralInfo> right = store != nullptr ? store->GetGeneralInfo(rightName) : nullptr;
    for (const auto& general : {left, right}) {
        if (general != nullptr) {
            general->SetCurHP(general->CurHP() + 10);
        }
    }
    if (right != nullptr) {
        right->SetTired(right->Tired() + engine::Random::Range(10, 30));
        // The raised fatigue decides, not the old one. From 55 a roll of 10 gives 65 and costs 5
        // morale; from 85 it gives 95 and costs a random amount starting at 5. The Left general is
        // not tired here.
        if (right->Tired() > 90) {
            right->SetMorale(right->Morale() - engine::Random::Range(5, 10));
        } else if (right->Tired() > 60) {
            right->SetMorale(right->Morale() - 5);
        }
    }

    m_aideNameRight = rightAide;
    m_aideNameLeft.clear();
    // The Left wants an aide in about 69 cases of 100. If the Right brings one, a failed roll gets
    // a second try at about 29 in 100, which makes it about 78 in 100 overall.
    bool wantsAide = engine::Random::Range(0, 100) > 30;
    if (!wantsAide && !rightAide.empty()) {
        wantsAide = engine::Random::Range(0, 100) > 70;
    }
    if (wantsAide) {
        std::shared_ptr<GeneralInfo> candidate;
        if (const std::vector<std::string>* generals = GetGenerals(static_cast<int>(Side::Left))) {
            for (const std::string& name : *generals) {
                if (name == leftName) {
                    continue;
                }
                std::shared_ptr<GeneralInfo> general = FindGeneral(name);
                if (general == nullptr || !general->IsActive || general->Strength <= 0) {
                    continue;
                }
                // Strictly stronger, so among equals the first in the list stays the candidate.
                if (candidate == nullptr || general->Strength > candidate->Strength) {
                    candidate = general;
                }
            }
        }
        // The aide joins only if he is stronger than the Right's main general: 80 against 80
        // brings nobody.
        if (candidate != nullptr && right != nullptr && right->Strength < candidate->Strength) {
            m_aideNameLeft = candidate->Name;
        }
    }

    // A pair chosen and replaced before any field was built for it gives its strategist items back here; the
    // controller of a built field gave them back above, and an emptied one gives nothing twice.
    WiseControl::Instance().UnInitialize();
    WiseControl::Reset();
    WiseControl::Instance().Initialize();
    MagicExtendControl::Reset();
    MagicExtendControl::Instance();
}

void WarControl::EnterWarScene()
{
    // For these two kinds of duel the preparation screen's script is shut down before the game
    // changes state.
    if (IsEventSolo() || GamePublic::Instance().IsInternalAffairsSolo()) {
        CallBattleScript("BattleReadyControl.UnInitialize");
    }
    if (const std::shared_ptr<GameStatesManager>& states = GamePublic::Instance().GameStatesManager()) {
        states->ChangeState("WarState");
    }
}

void WarControl::Test()
{
    // One chosen name is enough to leave the pair alone; random generals are drawn only when both
    // are empty.
    if (!m_generalNameLeft.empty() || !m_generalNameRight.empty()) {
        return;
    }
    DataManager* store = Store();
    const int count = store != nullptr ? static_cast<int>(store->Generals().Count()) : 0;
    // With an empty store both names stay empty, yet the test script below still runs.
    if (count == 0) {
        engine::Log::Warning("WarControl Test: the store has no generals, so no pair is chosen");
    } else {
        m_generalNameLeft = store->Generals().At(static_cast<size_t>(engine::Random::Range(0, count))).first;
        m_generalNameRight = store->Generals().At(static_cast<size_t>(engine::Random::Range(0, count))).first;
    }
    CallBattleScript("TestWarScene.Test");
}

void WarControl::Initialize()
{
    // A field built twice over without a tear-down settles the first duel's records once, here.
    ReleaseBuiltDuel();
    Test();

    auto built = std::make_unique<BuiltDuel>();
    // The names are copied, so that settling the duel reaches these two generals even if the
    // chosen pair has changed by then.
    built->left = m_generalNameLeft;
    built->right = m_generalNameRight;
    // Settling goes to this duel's own controller, whichever instance is current by then.
    built->wise = WiseControl::SharedInstance();
    // The mode is noted as it stands now: only counts that were halved here are doubled later,
    // even if the setting changes during the duel.
    built->halved = GamePublic::Instance().IsSoldierHalf;
    if (built->halved) {
        HalveCounts(FindGeneral(m_generalNameLeft));
        HalveCounts(FindGeneral(m_generalNameRight));
        for (SoloBackup& backup : m_soloBackups) {
            if (backup.name == built->left || backup.name == built->right) {
                backup.halvedOnce = true;
            }
        }
    }
    // Stored once the halving is done; from here on ReleaseBuiltDuel has a duel to settle.
    m_builtDuel = std::move(built);

    m_maxWidth = kGridColumns;
    m_maxHeight = kGridRows;
    // 184 x 51 makes 9384 cells in one flat vector, sized for the first field and reused by later
    // ones.
    if (locationFlag.empty()) {
        locationFlag.resize(static_cast<size_t>(kGridColumns * kGridRows));
    }

    // A move left from an earlier field must not hold this one's taps.
    StopCameraMoves();
    if (engine::Camera* camera = GamePublic::Instance().SceneCamera()) {
        camera->SetOrthographic(false);
        camera->SetFieldOfView(38);
        camera->SetNearClipPlane(10);
        camera->SetFarClipPlane(1000);
        // Clearing depth alone keeps what has already been drawn behind the field.
        camera->SetClearFlags(engine::CameraClearFlags::Depth);
        camera->GetTransform()->SetLocalPosition({0, 0, -30});
        camera->GetTransform()->SetLocalEulerAngles({20, 0, 0});
    }

    // Cleared before the script runs, so that a failed call cannot leave the previous field's view
    // in use.
    m_warScene = nullptr;
    std::optional<std::vector<engine::Value>> scene = CallBattleScript("WarSceneControl.Initialize");
    if (scene && !scene->empty()) {
        auto* root = scene->front().AsObject<engine::GameObject>();
        m_warScene = root != nullptr ? root->GetComponent<WarSceneView>() : nullptr;
    }
    // A script that returned something without a usable view is reported here; one that returned
    // no result leaves the field empty without this message.
    if (scene && !m_warScene) {
        engine::Log::Error("WarSceneControl.Initialize gave no object with WarSceneView: the field has no scene and "
                           "no men");
    }

    // Reset even when no scene came, or the pointers would still name men of an earlier field.
    // StatesRun tests both main generals for null.
    leftGeneral = nullptr;
    rightGeneral = nullptr;
    m_aideLeft = nullptr;
    m_aideRight = nullptr;
    if (m_warScene) {
        CreateGenerals();
        CreateSoldiers();
        PlaceEncircling();
    }

    m_statesManager = std::make_shared<WarStatesManager>();
    m_statesManager->Initialize();
    // The field starts paused: with the time scale at 0, cool-downs and runs that count game time
    // stand still until SetIsPause(false).
    SetIsPause(true);
}

void WarControl::UnInitialize()
{
    // Stopped before the camera is put back, so that a running move cannot shift it from the
    // placement below.
    StopCameraMoves();
    if (engine::Camera* camera = GamePublic::Instance().SceneCamera()) {
        // The map's camera: orthographic, of the size the map sets on every entry.
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(240);
        camera->SetNearClipPlane(-100);
        camera->SetFarClipPlane(100);
        camera->GetTransform()->SetLocalPosition({0, 0, 0});
        camera->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    }

    CallBattleScript("WarSceneControl.UnInitialize");
    m_warScene = nullptr;
    // Comes before the lists are emptied, while the men can still be reached through them.
    ReleaseSoldierTargets();
    // The loop copies shared pointers, not lists, so clear empties the very lists that others
    // share.
    for (const auto& list :
         {leftSoliders, rightSoliders, leftFrontSoliders, leftBackSoliders, rightFrontSoliders, rightBackSoliders}) {
        list->clear();
    }
    m_leavingMen.clear();
    // Asked for after the scene and the men are let go, so that assets only they used can count as
    // unused.
    ResourcesManager::Instance().UnloadUnusedAssets();

    ReleaseBuiltDuel();
}

void WarControl::ReleaseBuiltDuel()
{
    // Moved out before any work, so m_builtDuel is already null and a second call finds nothing to
    // settle.
    std::unique_ptr<BuiltDuel> duel = std::move(m_builtDuel);
    if (duel == nullptr) {
        return;
    }
    if (duel->wise != nullptr) {
        duel->wise->UnInitialize();
    }
    if (duel->halved) {
        // What is left is doubled (the record caps it): the fallen are not given back, and an odd count has lost one.
        DoubleCounts(FindGeneral(duel->left));
        DoubleCounts(FindGeneral(duel->right));
    }
    // The duel's own generals get back what duel mode took, whether the scripts turn it off later or never; the
    // next special duel then finds the mode off.
    SetSolo(false);
}

bool WarControl::IsPause() const
{
    // Pause has no flag of its own: a time scale of 0, whoever set it, counts as paused.
    return engine::Time::timeScale() == 0;
}

void WarControl::SetIsPause(bool value)
{
    if (value) {
        engine::Time::SetTimeScale(0);
    } else {
        // The earlier scale is not remembered. Resuming reads the speed-up choice afresh, so a
        // change made during the pause takes effect here.
        engine::Time::SetTimeScale(BattleFightingControl_CS::Instance().m_isSpeedUp ? 1.5f : 1.0f);
    }
}

std::string WarControl::state() const
{
    if (m_statesManager == nullptr || m_statesManager->CurrentState() == nullptr) {
        // Before the first field, or with no current state, the name is empty, so comparisons such
        // as the one with "WarStatesRunning" in StatesMagic simply fail.
        return {};
    }
    return m_statesManager->CurrentState()->Name();
}
