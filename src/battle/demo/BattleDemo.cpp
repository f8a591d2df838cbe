#include "battle/demo/BattleDemo.h"

#include "battle/BattleScripts.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "data/ArmyInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>

namespace {

const char* const kTag = "battle-demo: ";
// Generals per army: the pair of each field comes from the armies' first two.
constexpr size_t kArmySize = 2;

// A temporary army of the king's first generals, as the map's armies hold them (the commander first).
std::shared_ptr<ArmyInfo> ArmyOf(const KingInfo& king)
{
    auto army = std::make_shared<ArmyInfo>();
    army->King = king.Name;
    for (const std::string& name : king.Generals) {
        if (army->Generals.size() == kArmySize) {
            break;
        }
        army->Generals.push_back(name);
    }
    army->Major = army->Generals.empty() ? std::string() : army->Generals.front();
    army->Wise = army->Generals.size() > 1 ? army->Generals[1] : army->Major;
    return army;
}

std::vector<engine::Value> NamesOf(const ArmyInfo& army)
{
    std::vector<engine::Value> names;
    for (const std::string& name : army.Generals) {
        names.emplace_back(name);
    }
    return names;
}

} // namespace

void BattleDemo::Start()
{
    try {
        GamePublic& game = GamePublic::Instance();
        game.Initialize();
        game.InitConfigs();
        TimerManager::Instance()->Initialize();
        if (!game.LoadTimesInfo(1)) {
            engine::Log::Error(std::string(kTag) + "scenario 1 did not load");
            return;
        }
        SetUpBattle();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + e.what());
    }
}

void BattleDemo::SetUpBattle()
{
    GamePublic& game = GamePublic::Instance();
    DataManager& store = *game.DataManager();
    std::shared_ptr<KingInfo> player = store.GetKingInfo(game.CurrentKing());
    std::shared_ptr<KingInfo> computer;
    for (const std::string& name : store.GetKingList()) {
        std::shared_ptr<KingInfo> king = store.GetKingInfo(name);
        if (name != game.CurrentKing() && king != nullptr && king->Generals.size() >= kArmySize) {
            computer = king;
            break;
        }
    }
    if (player == nullptr || computer == nullptr || player->Generals.size() < kArmySize) {
        engine::Log::Error(std::string(kTag) + "scenario 1 has no two kings with two generals each");
        return;
    }

    // The inputs as the map writes them when two armies meet.
    WarControl& war = WarControl::Instance();
    war.WarResult = WarControl::WarResultEnum::None;
    war.m_generalNameRight.clear();
    war.WarType = WarControl::WarTypeEnum::ArmyEncounters;
    war.LeftArmy = ArmyOf(*computer);
    war.RightArmy = ArmyOf(*player);
    war.LeftCity.clear();
    war.RightCity.clear();
    for (const auto& army : {war.LeftArmy, war.RightArmy}) {
        for (const std::string& name : army->Generals) {
            if (std::shared_ptr<GeneralInfo> general = store.GetGeneralInfo(name)) {
                general->IsActive = true;
                m_generals.push_back({name});
                NoteCounts(0, name);
            }
        }
    }
    // For this run only: the option is not stored.
    game.IsSoldierHalf = true;

    CallBattleScript("BattleDemo.Start", {engine::Value(engine::Value::Array(NamesOf(*war.LeftArmy))),
                                          engine::Value(engine::Value::Array(NamesOf(*war.RightArmy)))});
}

void BattleDemo::NoteCounts(int stage, const std::string& name)
{
    std::shared_ptr<GeneralInfo> general = GamePublic::Instance().DataManager()->Generals().Find(name);
    for (General& entry : m_generals) {
        if (entry.name == name && general != nullptr) {
            entry.soldiers[stage] = general->SoldierCur();
            entry.knights[stage] = general->KnightCur();
        }
    }
}

void BattleDemo::LateUpdate()
{
    if (!m_summary.empty()) {
        return;
    }
    try {
        if (std::shared_ptr<GameStatesManager> states = GamePublic::Instance().GameStatesManager()) {
            states->Update();
        }
        Observe();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + e.what());
    }
}

void BattleDemo::Observe()
{
    WarControl& war = WarControl::Instance();
    if (m_handedBack) {
        m_summary = BuildSummary();
        std::printf("%s\n", m_summary.c_str());
        std::fflush(stdout);
        // The field still stands at the end words; taking it down lets its men go, since soldiers who aim at one
        // another would otherwise outlive the run.
        war.UnInitialize();
        if (engine::Application* app = engine::Application::Current()) {
            app->Quit();
        }
        return;
    }
    if (war.m_statesManager != nullptr && war.m_statesManager != m_field.lock()) {
        // A new field: its pair now fights with the counts it was built with.
        m_field = war.m_statesManager;
        m_fieldFrames = 0;
        Field field{war.m_generalNameLeft, war.m_generalNameRight, war.m_aideNameLeft, war.m_aideNameRight};
        for (int side : {1, 2}) {
            Formation& formation = side == 1 ? field.leftFormation : field.rightFormation;
            formation.name = war.FormationOf(side);
            formation.front = (side == 1 ? war.leftFrontSoliders : war.rightFrontSoliders)->size();
            formation.back = (side == 1 ? war.leftBackSoliders : war.rightBackSoliders)->size();
        }
        m_fields.push_back(field);
        for (const std::string* name :
             {&war.m_generalNameLeft, &war.m_generalNameRight, &war.m_aideNameLeft, &war.m_aideNameRight}) {
            NoteCounts(1, *name);
        }
    }
    const std::string subState = war.state();
    if (!subState.empty() && std::find(m_subStates.begin(), m_subStates.end(), subState) == m_subStates.end()) {
        m_subStates.push_back(subState);
    }
    if (m_field.expired()) {
        return;
    }
    if (++m_fieldFrames % kOrderFrames == 0 && m_fieldFrames <= kOrderSpan) {
        CallBattleScript("BattleDemo.OnFieldTick", {engine::Value(m_fieldFrames / kOrderFrames)});
    }
    if (subState != "WarStatesEnd") {
        return;
    }
    // The duel is over and its end words are shown: the demo stops here, with the field still standing.
    m_fields.back().leftSoldiers = war.leftSoliders->size();
    m_fields.back().rightSoldiers = war.rightSoliders->size();
    for (const General& general : m_generals) {
        NoteCounts(2, general.name);
    }
    m_handedBack = true;
}

std::string BattleDemo::BuildSummary()
{
    std::string line = std::string(kTag) + "sub-states";
    for (const std::string& name : m_subStates) {
        line += " " + name;
    }
    WarControl& war = WarControl::Instance();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields[i];
        auto formation = [](const Formation& f) {
            return f.name + " " + std::to_string(f.front) + "+" + std::to_string(f.back);
        };
        line += "; field " + std::to_string(i + 1) + " " + field.left + " against " + field.right + " aides " +
                (field.leftAide.empty() ? "-" : field.leftAide) + ":" + (field.rightAide.empty() ? "-" : field.rightAide) +
                " formations " + formation(field.leftFormation) + " and " + formation(field.rightFormation) +
                " soldiers left " + std::to_string(field.leftSoldiers) + ":" + std::to_string(field.rightSoldiers);
    }
    const bool leftLost = war.WarResult == WarControl::WarResultEnum::Win;
    const std::string& loser = leftLost ? war.m_generalNameLeft : war.m_generalNameRight;
    std::shared_ptr<GeneralInfo> loserRecord = GamePublic::Instance().DataManager()->Generals().Find(loser);
    line += std::string("; result ") +
            (war.WarResult == WarControl::WarResultEnum::Win    ? "Win"
             : war.WarResult == WarControl::WarResultEnum::Lose ? "Lose"
                                                                : "None") +
            " IsEscape " + (war.IsEscape ? "true" : "false") + " loser " + loser + " isActive " +
            (loserRecord != nullptr && loserRecord->IsActive ? "true" : "false");
    for (const General& general : m_generals) {
        line += "; " + general.name + " soldiers " + std::to_string(general.soldiers[0]) + ">" +
                std::to_string(general.soldiers[1]) + ">" + std::to_string(general.soldiers[2]) + " knights " +
                std::to_string(general.knights[0]) + ">" + std::to_string(general.knights[1]) + ">" +
                std::to_string(general.knights[2]);
    }
    // The generator's next numbers depend on every draw made so far, in order.
    uint32_t hash = 2166136261u;
    for (int i = 0; i < 4; ++i) {
        uint32_t draw = engine::Random::Generator().NextUInt();
        for (int b = 0; b < 4; ++b) {
            hash = (hash ^ ((draw >> (8 * b)) & 0xffu)) * 16777619u;
        }
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return line + "; draws " + hex;
}

void BuildBattleDemoRoots()
{
    engine::GameObject* sceneRoot = engine::GameObject::Create("Scene Root");
    auto* camera = engine::GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(240);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.55f, 0.7f, 0.85f, 1));
    engine::GameObject::Create("UI Root");
}

void BuildBattleDemo()
{
    BuildBattleDemoRoots();
    engine::GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
}
