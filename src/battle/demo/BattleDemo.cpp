#include "battle/demo/BattleDemo.h"

#include "battle/BattleScripts.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "data/ArmyInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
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
        return;
    }
    if (war.m_statesManager != nullptr && war.m_statesManager != m_field.lock()) {
        // A new field: its pair now fights with the counts it was built with.
        m_field = war.m_statesManager;
        m_fieldFrames = 0;
        m_fields.push_back({war.m_generalNameLeft, war.m_generalNameRight});
        NoteCounts(1, war.m_generalNameLeft);
        NoteCounts(1, war.m_generalNameRight);
        CallBattleScript("BattleDemo.OnFieldBuilt",
                         {engine::Value(war.m_generalNameLeft), engine::Value(war.m_generalNameRight)});
    }
    const std::string subState = war.state();
    if (!subState.empty() && std::find(m_subStates.begin(), m_subStates.end(), subState) == m_subStates.end()) {
        m_subStates.push_back(subState);
    }
    if (m_field.expired() || ++m_fieldFrames != kFieldFrames) {
        return;
    }
    m_fields.back().leftSoldiers = war.leftSoliders->size();
    m_fields.back().rightSoldiers = war.rightSoliders->size();
    const std::string current = GamePublic::Instance().GameStatesManager()->CurrentState()->Name();
    CallBattleScript("BattleDemo.OnFieldRunning", {engine::Value(static_cast<int>(m_fields.size()))});
    if (GamePublic::Instance().GameStatesManager()->CurrentState()->Name() != "WarState" && current == "WarState") {
        for (const General& general : m_generals) {
            NoteCounts(2, general.name);
        }
        m_handedBack = true;
    }
}

std::string BattleDemo::BuildSummary()
{
    std::string line = std::string(kTag) + "sub-states";
    for (const std::string& name : m_subStates) {
        line += " " + name;
    }
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields[i];
        line += "; field " + std::to_string(i + 1) + " " + field.left + " against " + field.right + " soldiers left " +
                std::to_string(field.leftSoldiers) + ":" + std::to_string(field.rightSoldiers);
    }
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

void BuildBattleDemo()
{
    engine::GameObject* sceneRoot = engine::GameObject::Create("Scene Root");
    auto* camera = engine::GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(240);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.55f, 0.7f, 0.85f, 1));
    engine::GameObject::Create("UI Root");
    engine::GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
}
