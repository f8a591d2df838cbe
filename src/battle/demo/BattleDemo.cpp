/*
 * Fights one battle of scenario 1 with no player and boils it down to a single line of text. Start
 * loads the game and SetUpBattle writes WarControl's inputs and starts the first state. From then
 * on LateUpdate advances the game's states and Observe compares them with what it saw a frame
 * earlier. Its notes gather in the member lists, and BuildSummary joins them once the battle is
 * handed back. A summary that is no longer empty marks the run as done and stops further updates.
 */
#include "battle/demo/BattleDemo.h"

#include "battle/BattleHandBack.h"
#include "battle/BattleScripts.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "events/HistoricalEventsManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <tuple>

namespace {

const char* const kTag = "battle-demo: ";
// Generals per army: the pair of each field comes from the armies' first two.
constexpr size_t kArmySize = 2;

// A temporary army of the king's first generals, as the map's armies hold them (the commander first).
std::shared_ptr<ArmyInfo> ArmyOf(const KingInfo& king)
{
    // The king's order of generals is kept and the loop stops at kArmySize, so generals A, B, C
    // give an army of A and B. A king with fewer gives a shorter army; SetUpBattle rules that out
    // before it calls this.
    auto army = std::make_shared<ArmyInfo>();
    army->King = king.Name;
    for (const std::string& name : king.Generals) {
        if (army->Generals.size() == kArmySize) {
            break;
        }
        army->Generals.push_back(name);
    }
    // With A and B, A becomes Major and B Wise. A lone general takes both posts, and an empty army
    // leaves both names empty.
    army->Major = army->Generals.empty() ? std::string() : army->Generals.front();
    army->Wise = army->Generals.size() > 1 ? army->Generals[1] : army->Major;
    return army;
}

// The order is kept, so the commander stays first in the array the script receives.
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
    // The steps run from the general to the particular: game, configs, timers, then the scenario
    // whose kings and generals SetUpBattle looks up. A scenario that does not load, or an
    // exception, leaves a log line and no summary.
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
    // The inputs, the map's armies, the first counts and the settlement's wrapper are all in place
    // before the switch at the end sets the battle going.
    GamePublic& game = GamePublic::Instance();
    DataManager& store = *game.DataManager();
    std::shared_ptr<KingInfo> player = store.GetKingInfo(game.CurrentKing());
    std::shared_ptr<KingInfo> computer;
    // The opponent is the first king in the list's order who is not the current one and has enough
    // generals. No random draw is involved, so the same scenario gives the same pair of kings.
    for (const std::string& name : store.GetKingList()) {
        std::shared_ptr<KingInfo> king = store.GetKingInfo(name);
        if (name != game.CurrentKing() && king != nullptr && king->Generals.size() >= kArmySize) {
            computer = king;
            break;
        }
    }
    // The loop tested the opponent's generals alone, so the player's are tested here. After this
    // check both armies hold two names, which the calls of front() further down rely on.
    if (player == nullptr || computer == nullptr || player->Generals.size() < kArmySize) {
        engine::Log::Error(std::string(kTag) + "scenario 1 has no two kings with two generals each");
        return;
    }

    // The inputs as the map writes them when two armies meet.
    WarControl& war = WarControl::Instance();
    // WarControl is one shared instance, so a result and a general's name from an earlier battle
    // would still be there if they were not cleared.
    war.WarResult = WarControl::WarResultEnum::None;
    war.m_generalNameRight.clear();
    war.WarType = WarControl::WarTypeEnum::ArmyEncounters;
    war.LeftArmy = ArmyOf(*computer);
    war.RightArmy = ArmyOf(*player);
    war.LeftCity.clear();
    war.RightCity.clear();
    // The meeting's armies are on the map, each out of its king's first city towards the other's, so the
    // settlement finds them and sends the beaten one home.
    for (const auto& [army, from, to] :
         {std::tuple{war.LeftArmy, computer, player}, {war.RightArmy, player, computer}}) {
        // A king without cities gives empty city names. When no city is found the army keeps the
        // position it was made with; otherwise both positions are the city's, so the army starts
        // out standing there.
        army->CityFrom = from->Citys.empty() ? std::string() : from->Citys.front();
        army->CityTo = to->Citys.empty() ? std::string() : to->Citys.front();
        army->State = ArmyControlEnums::State::Running;
        if (std::shared_ptr<CityInfo> city = store.GetCityInfo(army->CityFrom)) {
            army->Position = city->Pos;
            army->NextPosition = city->Pos;
        }
        // The special duels put no army on the map. Their m_armies stays empty, and the summary
        // then leaves out its part about armies.
        if (m_battle == Battle::Meeting) {
            store.AddArmy(army);
            m_armies.push_back(army);
        }
    }
    // The computer's generals are noted before the player's, and the summary lists them in that
    // order. A name without a record is skipped, so it gets no entry.
    for (const auto& army : {war.LeftArmy, war.RightArmy}) {
        for (const std::string& name : army->Generals) {
            if (std::shared_ptr<GeneralInfo> general = store.GetGeneralInfo(name)) {
                general->IsActive = true;
                m_generals.push_back({name});
            }
        }
    }
    // Stage 0 is the count before the battle. It has to be taken before any state of the battle
    // runs, or the summary would compare two later counts.
    NoteCounts(0);
    // For this run only: the option is not stored.
    game.IsSoldierHalf = true;

    // The settlement is the campaign's own; the demo notes what it is handed.
    BattleHandBack::Reset();
    // The capture copies the present handler before the assignment replaces it, so settle calls
    // that earlier handler and not this lambda again. The lambda holds this component's pointer
    // and must not be called after the component is gone.
    BattleHandBack::ArmyAgainstArmy =
        [this, settle = BattleHandBack::ArmyAgainstArmy](const std::shared_ptr<ArmyInfo>& winner,
                                                         const std::shared_ptr<ArmyInfo>& loser) {
            // Settlements are joined by commas, as in "A over B, C over D", and a null army is
            // written as "-".
            m_settlement += (m_settlement.empty() ? "" : ", ") + (winner ? winner->King : std::string("-")) + " over " +
                            (loser ? loser->King : std::string("-"));
            settle(winner, loser);
        };
    CallBattleScript("BattleDemo.Start", {engine::Value(engine::Value::Array(NamesOf(*war.LeftArmy))),
                                          engine::Value(engine::Value::Array(NamesOf(*war.RightArmy)))});
    const std::string computerGeneral = war.LeftArmy->Generals.front();
    const std::string playerGeneral = war.RightArmy->Generals.front();
    // The meeting goes through the selection state, where the script picks the pair. The two
    // special duels skip it and are handed the first generals by name, the month's duel the
    // player's alone.
    switch (m_battle) {
    case Battle::Meeting:
        if (const std::shared_ptr<GameStatesManager>& states = game.GameStatesManager()) {
            states->ChangeState("BattleSelectState");
        }
        break;
    case Battle::EventDuel:
        // The event's duel, as an event starts it on the map, goes back there.
        HistoricalEventsManager::Instance().SetIsSoloMode(true);
        HistoricalEventsManager::Instance().m_lastState = "WorldMapState";
        war.SetEventSolo(computerGeneral, playerGeneral);
        break;
    case Battle::AffairsDuel:
        game.OnSoloGeneralSelect(playerGeneral);
        break;
    }
}

void BattleDemo::NoteCounts(int stage)
{
    // The stage indexes arrays of two, so it must be 0 or 1. Records are looked up by name on each
    // call, and a general whose record is not found keeps his zeros.
    for (General& entry : m_generals) {
        if (std::shared_ptr<GeneralInfo> general = GamePublic::Instance().DataManager()->Generals().Find(entry.name)) {
            entry.soldiers[stage] = general->SoldierCur();
            entry.knights[stage] = general->KnightCur();
        }
    }
}

void BattleDemo::LateUpdate()
{
    // BuildSummary draws from the random generator, so it must not run twice. This return keeps
    // the finished line as it is.
    if (!m_summary.empty()) {
        return;
    }
    try {
        // The states advance before Observe looks, so a change made in this frame is noted in this
        // frame. An exception from either is logged, and the next frame tries again.
        if (std::shared_ptr<GameStatesManager> states = GamePublic::Instance().GameStatesManager()) {
            states->Update();
        }
        Observe();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + e.what());
    }
}

void BattleDemo::NoteState(const std::string& name)
{
    // Game states and sub-states share one list in the order first seen. A battle of several duels
    // therefore names a repeated state once.
    if (!name.empty() && std::find(m_states.begin(), m_states.end(), name) == m_states.end()) {
        m_states.push_back(name);
    }
}

void BattleDemo::Observe()
{
    WarControl& war = WarControl::Instance();
    const std::shared_ptr<GameStatesManager>& states = GamePublic::Instance().GameStatesManager();
    // Without a manager or a current state the name is empty, which NoteState ignores.
    const std::string state = states != nullptr && states->CurrentState() ? states->CurrentState()->Name() : "";
    // The block runs once per change of state, not once per frame, so the selection script is
    // called once for each visit.
    if (state != m_state) {
        m_state = state;
        NoteState(state);
        if (state == "BattleSelectState") {
            // The pick may enter the battle at once; the next frame sees it.
            CallBattleScript("BattleDemo.OnSelect");
            return;
        }
        // The hand-back is recognised by a game state other than WarState after an ended duel. The
        // selection screen between two duels has already returned above, so it is not mistaken for
        // the end.
        if (state != "WarState" && !m_duels.empty() && m_duels.back().ended) {
            // The battle is handed back: the records now hold what it left.
            NoteCounts(1);
            BattleHandBack::Reset();
            m_summary = BuildSummary();
            std::printf("%s\n", m_summary.c_str());
            // The line may sit in a buffer when the output goes to a file or a pipe; flushing
            // writes it out before the application quits.
            std::fflush(stdout);
            if (engine::Application* app = engine::Application::Current()) {
                app->Quit();
            }
            return;
        }
    }
    // The weak pointer lets the old field be destroyed and still tells it from a new one: once it
    // is gone, lock() gives null, which differs from the new manager.
    if (war.m_statesManager != nullptr && war.m_statesManager != m_field.lock()) {
        // A new field: its pair now fights with the counts it was built with.
        m_field = war.m_statesManager;
        m_fieldFrames = 0;
        Duel duel{war.m_generalNameLeft, war.m_generalNameRight, war.m_aideNameLeft, war.m_aideNameRight};
        // Side 1 is the left and side 2 the right, as WarControl numbers them. The row sizes are
        // read when the field is first seen, so they tell how it was built rather than what was
        // left.
        for (int side : {1, 2}) {
            Formation& formation = side == 1 ? duel.leftFormation : duel.rightFormation;
            formation.name = war.FormationOf(side);
            formation.front = (side == 1 ? war.leftFrontSoliders : war.rightFrontSoliders)->size();
            formation.back = (side == 1 ? war.leftBackSoliders : war.rightBackSoliders)->size();
        }
        m_duels.push_back(duel);
    }
    // Before the first duel, and between two duels once the old field is gone, there is nothing to
    // watch. Past this line m_duels has an entry, because m_field is set together with it.
    if (m_field.expired()) {
        return;
    }
    const std::string subState = war.state();
    NoteState(subState);
    // Frames are counted even while the script's orders are off. With 60 and 720 the ticks fall on
    // frames 60, 120 and so on to 720, and the script gets 1 to 12; frame 120 gives 2.
    if (++m_fieldFrames % kOrderFrames == 0 && m_fieldFrames <= kOrderSpan && m_scriptOrders) {
        CallBattleScript("BattleDemo.OnFieldTick", {engine::Value(m_fieldFrames / kOrderFrames)});
    }
    // The end sub-state can last many frames while its words are shown; the ended flag lets
    // EndDuel run once for each duel.
    if (subState == "WarStatesEnd" && !m_duels.back().ended) {
        EndDuel();
    }
}

void BattleDemo::EndDuel()
{
    WarControl& war = WarControl::Instance();
    Duel& duel = m_duels.back();
    duel.ended = true;
    duel.leftSoldiers = war.leftSoliders->size();
    duel.rightSoldiers = war.rightSoliders->size();
    // The result is told from the right side, the player's, so "Win" means the left general lost.
    // A win without a retreat reads "Win by fall loser" and the left name.
    const bool leftLost = war.WarResult == WarControl::WarResultEnum::Win;
    duel.result = std::string(leftLost ? "Win" : "Lose") + (war.IsEscape ? " by retreat" : " by fall") + " loser " +
                  (leftLost ? war.m_generalNameLeft : war.m_generalNameRight);
    // The end words are read: what the content's rule settled follows.
    CallBattleScript("BattleDemo.OnEndWords");
}

std::string BattleDemo::BuildSummary()
{
    // The parts follow in a fixed order with fixed separators, so the lines of two runs can be
    // compared as plain text.
    std::string line = std::string(kTag) + "states";
    for (const std::string& name : m_states) {
        line += " " + name;
    }
    for (size_t i = 0; i < m_duels.size(); ++i) {
        const Duel& duel = m_duels[i];
        // A formation reads as its name, then front and back rows: 10 men in front and 15 behind
        // give "10+15".
        auto formation = [](const Formation& f) {
            return f.name + " " + std::to_string(f.front) + "+" + std::to_string(f.back);
        };
        line += "; duel " + std::to_string(i + 1) + " " + duel.left + " against " + duel.right + " aides " +
                (duel.leftAide.empty() ? "-" : duel.leftAide) + ":" + (duel.rightAide.empty() ? "-" : duel.rightAide) +
                " formations " + formation(duel.leftFormation) + " and " + formation(duel.rightFormation) +
                " soldiers left " + std::to_string(duel.leftSoldiers) + ":" + std::to_string(duel.rightSoldiers) + " " +
                (duel.ended ? duel.result : "unfinished");
    }
    line += "; settlement " + (m_settlement.empty() ? std::string("none") : m_settlement);
    DataManager& store = *GamePublic::Instance().DataManager();
    // What the settlement made of the two armies on the map.
    if (!m_armies.empty()) {
        line += "; armies";
        for (const auto& army : m_armies) {
            const auto& armys = store.Armys();
            // The army is sought by its pointer, so it counts as kept while the very object
            // SetUpBattle added is still on the map.
            const bool kept = std::find(armys.begin(), armys.end(), army) != armys.end();
            static const char* const kStates[] = {"Standby", "Running", "Victory", "Escape", "Destroy"};
            // The names must stand in the order of the enumeration's values. A negative state
            // becomes a huge number in the cast, so the range check turns it into "?" too.
            const auto state = static_cast<size_t>(army->State);
            line += std::string(army == m_armies.front() ? " " : ", ") + army->King + " " +
                    (kept ? std::string(state < std::size(kStates) ? kStates[state] : "?") + " to " + army->CityTo
                          : std::string("gone"));
        }
    }
    for (const General& general : m_generals) {
        // The counts come from the two notes taken earlier, but the active flag is read from the
        // record now, after the settlement.
        std::shared_ptr<GeneralInfo> record = store.Generals().Find(general.name);
        line += "; " + general.name + " soldiers " + std::to_string(general.soldiers[0]) + ">" +
                std::to_string(general.soldiers[1]) + " knights " + std::to_string(general.knights[0]) + ">" +
                std::to_string(general.knights[1]) + " active " +
                (record != nullptr && record->IsActive ? "true" : "false");
    }
    // The generator's next numbers depend on every draw made so far, in order.
    uint32_t hash = 2166136261u;
    // Four draws are hashed byte by byte, lowest byte first, as FNV-1a does: 0x11223344 goes in as
    // 44, 33, 22, 11. Shifting makes the order the same on every machine, and the unsigned product
    // wraps by rule.
    for (int i = 0; i < 4; ++i) {
        uint32_t draw = engine::Random::Generator().NextUInt();
        for (int b = 0; b < 4; ++b) {
            hash = (hash ^ ((draw >> (8 * b)) & 0xffu)) * 16777619u;
        }
    }
    char hex[16];
    // Eight digits with leading zeros and the closing zero take nine of the sixteen bytes.
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return line + "; draws " + hex;
}

void BuildBattleDemoRoots()
{
    // Only scene objects are made here and no game data is read, so the roots can be built before
    // the scenario is loaded.
    engine::GameObject* sceneRoot = engine::GameObject::Create("Scene Root");
    auto* camera = engine::GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(240);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.55f, 0.7f, 0.85f, 1));
    // The HUD's root: a canvas of the interface's design size, kept away from the field.
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::RectTransform>()->SetLocalPosition({0, 20000, 0});
    uiRoot->AddComponent<engine::Canvas>()->SetMatch(0.5f);
}

void BuildBattleDemo()
{
    // The roots come first, so the camera and canvas exist when the demo starts. SetBattle and
    // SetScriptOrders can still be called between this and the first frame; the object's name is
    // how BattleHudPlayer finds it.
    BuildBattleDemoRoots();
    engine::GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
}
