#include "BenchApp.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/SoldierControl.h"
#include "battle/SolidersCreator.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "battle/demo/BattleDemo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/XMLReadMagic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/TimerManager.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameScenes.h"
#include "skills/MagicControl.h"
#include "skills/MagicExtendControl.h"
#include "skills/MagicItemBase.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>

using namespace engine;

namespace {

// The game's scripts over its content, with the scene root and its camera, and a field built by the battle
// (its scene from the battle scene template), running and unpaused. No men stand on it yet.
std::unique_ptr<Application> MakeField()
{
    auto app = std::make_unique<Application>(BenchOptions(true));
    app->Scenes().RegisterScene("Bench", [] {});
    app->Scenes().LoadSceneNow("Bench");
    RegisterGameComponents(ComponentRegistry::Global());
    GameObject* sceneRoot = GameObject::Create("Scene Root");
    GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<Camera>();
    GameObject* uiRoot = GameObject::Create("UI Root");
    uiRoot->AddComponent<RectTransform>()->SetLocalPosition({0, 20000, 0});
    uiRoot->AddComponent<Canvas>();
    GamePublic::Reset();
    GamePublic::Instance().Initialize();
    LuaScriptsLoader::Load();
    WarControl& war = WarControl::Instance();
    war.Initialize();
    war.m_statesManager->ChangeState("WarStatesRunning");
    war.SetIsPause(false);
    return app;
}

// One headless engine frame with the battle's step: the running sub-state's step and the rebuild of the
// 184 x 51 grid.
void BM_HeadlessFrameOfAFieldWithoutMen(benchmark::State& state)
{
    auto app = MakeField();
    WarControl& war = WarControl::Instance();
    for (auto _ : state) {
        app->RunFrame();
        war.Update();
    }
    state.counters["grid cells"] = static_cast<double>(war.locationFlag.size());
    war.UnInitialize();
    WarControl::Reset();
    GamePublic::Reset();
}
BENCHMARK(BM_HeadlessFrameOfAFieldWithoutMen)->Unit(benchmark::kMicrosecond);

// The battle's step alone, on the same field.
void BM_BattleStepOfAFieldWithoutMen(benchmark::State& state)
{
    auto app = MakeField();
    WarControl& war = WarControl::Instance();
    for (auto _ : state) {
        war.Update();
    }
    war.UnInitialize();
    WarControl::Reset();
    GamePublic::Reset();
}
BENCHMARK(BM_BattleStepOfAFieldWithoutMen)->Unit(benchmark::kMicrosecond);

// A side's soldiers in a block of `columns` by `rows`, `dx` by `dz` apart, its front at x = +-12 facing the
// enemy, so both blocks stand in contact; every man runs.
void PlaceBlock(int side, int columns, int rows, float dx, float dz)
{
    WarControl& war = WarControl::Instance();
    const float sign = side == static_cast<int>(WarControl::Side::Left) ? -1.0f : 1.0f;
    const char* forces[] = {"步兵", "骑兵", "弓兵"};
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const float z = (static_cast<float>(r) - static_cast<float>(rows - 1) / 2) * dz;
            auto man = std::make_shared<SoldierControl>(
                forces[(c + r) % 3], side, Vector3(sign * (12 + static_cast<float>(c) * dx), z, 0), (c + r) % 3 == 1);
            war.AddSolider(side, man);
            man->SetRun();
        }
    }
}

// The field rebuilt for a duel of the first scenario's first four generals, two a side (the second of each his
// aide), at their front points; they outlast the measured span.
void FieldTheGenerals()
{
    GamePublic& game = GamePublic::Instance();
    TimerManager::Instance()->Initialize();
    if (!game.LoadTimesInfo(1)) {
        return;
    }
    DataManager& store = *game.DataManager();
    std::vector<std::string> names;
    for (size_t i = 0; i < store.Generals().Count() && names.size() < 4; ++i) {
        names.push_back(store.Generals().At(i).first);
    }
    if (names.size() < 4) {
        return;
    }
    for (const std::string& name : names) {
        std::shared_ptr<GeneralInfo> general = store.Generals().Find(name);
        general->BaseHP = 1000000;
        general->SetCurHP(general->BaseHP);
    }
    WarControl& war = WarControl::Instance();
    war.UnInitialize();
    war.SetGeneralName(names[0], names[1], 1, 1, names[3]);
    war.m_aideNameLeft = names[2];
    war.Initialize();
    war.m_statesManager->ChangeState("WarStatesRunning");
    war.SetIsPause(false);
}

struct FrameTimes
{
    double meanMs = 0;
    double worstMs = 0;
    // With a skill cast: the mean of the frames in which the skill struck, and their number.
    double skillMeanMs = 0;
    int skillFrames = 0;
};

// Ten seconds of battle (ten retargeting passes) on a field of two blocks, each frame timed: the engine's
// headless frame (the men's animations, tweens and arrows) and the battle's step.
FrameTimes RunContact(int columns, int rows, float dx, float dz, bool withGenerals = false,
                      const std::function<void()>& cast = {}, bool withHud = false)
{
    auto app = MakeField();
    GamePublic::Instance().InitConfigs();
    if (withGenerals) {
        FieldTheGenerals();
    }
    PlaceBlock(static_cast<int>(WarControl::Side::Left), columns, rows, dx, dz);
    PlaceBlock(static_cast<int>(WarControl::Side::Right), columns, rows, dx, dz);
    WarControl& war = WarControl::Instance();
    if (withHud) {
        BattleFightingControl_CS::Instance().Initialize();
    }
    bool struck = false;
    war.m_magicHitObserver = [&struck](int, int, Vector3, int, bool, bool) { struck = true; };
    if (cast) {
        cast();
    }
    FrameTimes times;
    constexpr int kFrames = 600;
    for (int i = 0; i < kFrames; ++i) {
        struck = false;
        auto start = std::chrono::steady_clock::now();
        app->RunFrame();
        war.Update();
        if (withHud) {
            BattleFightingControl_CS::Instance().Update();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        times.meanMs += ms / kFrames;
        times.worstMs = std::max(times.worstMs, ms);
        if (struck) {
            times.skillMeanMs += ms;
            ++times.skillFrames;
        }
    }
    if (times.skillFrames > 0) {
        times.skillMeanMs /= times.skillFrames;
    }
    war.m_magicHitObserver = nullptr;
    if (withHud) {
        BattleFightingControl_CS::Instance().UnInitialize();
        BattleFightingControl_CS::Reset();
    }
    MagicControl::Instance().UnInitialize();
    war.UnInitialize();
    WarControl::Reset();
    GamePublic::Reset();
    return times;
}

// Both fields side by side in one run: the mean and worst frame of 2 x 300 and 2 x 1200 soldiers in contact,
// each mean as a share of a 60 Hz frame, and how many times slower the large field is.
void BM_HeadlessFrameOfSoldiersInContact(benchmark::State& state)
{
    FrameTimes small;
    FrameTimes large;
    for (auto _ : state) {
        small = RunContact(20, 15, 48, 24);
        large = RunContact(48, 25, 22, 16);
    }
    state.counters["2x300 mean ms"] = small.meanMs;
    state.counters["2x300 worst ms"] = small.worstMs;
    state.counters["2x300 share of 16.7 ms"] = small.meanMs / 16.7;
    state.counters["2x1200 mean ms"] = large.meanMs;
    state.counters["2x1200 worst ms"] = large.worstMs;
    state.counters["2x1200 share of 16.7 ms"] = large.meanMs / 16.7;
    state.counters["ratio 1200/300"] = small.meanMs > 0 ? large.meanMs / small.meanMs : 0;
}
BENCHMARK(BM_HeadlessFrameOfSoldiersInContact)->Unit(benchmark::kMillisecond)->Iterations(1);

// Both sides' formations of 100 men each (70 foot and 30 riders of the game's own forces), what the first frame of a
// duel pays for its soldiers; the seven formations in turn. Taking the field down again is not timed.
void BM_BothFormationsOf100Men(benchmark::State& state)
{
    auto app = MakeField();
    GamePublic::Instance().InitConfigs();
    WarControl& war = WarControl::Instance();
    const char* formations[] = {"方", "圆", "雁", "玄", "鱼", "钩", "箭"};
    size_t next = 0;
    size_t men = 0;
    for (auto _ : state) {
        const char* battle = formations[next++ % std::size(formations)];
        SolidersCreator::Instance().SoldiersCreate(battle, static_cast<int>(WarControl::Side::Left), "步兵", 70, 30);
        SolidersCreator::Instance().SoldiersCreate(battle, static_cast<int>(WarControl::Side::Right), "骑兵", 70, 30);
        state.PauseTiming();
        men = war.leftSoliders->size() + war.rightSoliders->size();
        for (const auto& list : {war.leftSoliders, war.rightSoliders, war.leftFrontSoliders, war.leftBackSoliders,
                                 war.rightFrontSoliders, war.rightBackSoliders}) {
            for (const auto& man : *list) {
                man->Destroy();
            }
            list->clear();
        }
        app->RunFrame();
        state.ResumeTiming();
    }
    state.counters["men"] = static_cast<double>(men);
    war.UnInitialize();
    WarControl::Reset();
    GamePublic::Reset();
}
BENCHMARK(BM_BothFormationsOf100Men)->Unit(benchmark::kMicrosecond);

// The places alone of the same armies, without making anybody: what the layout costs of the figure above.
void BM_LayOutBothFormationsOf100Men(benchmark::State& state)
{
    const char* formations[] = {"方", "圆", "雁", "玄", "鱼", "钩", "箭"};
    size_t next = 0;
    for (auto _ : state) {
        const char* battle = formations[next++ % std::size(formations)];
        benchmark::DoNotOptimize(SolidersCreator::LayOut(battle, static_cast<int>(WarControl::Side::Left), 70, 30));
        benchmark::DoNotOptimize(SolidersCreator::LayOut(battle, static_cast<int>(WarControl::Side::Right), 70, 30));
    }
}
BENCHMARK(BM_LayOutBothFormationsOf100Men)->Unit(benchmark::kMicrosecond);

// The same two fields with a running duel on them: both generals and both aides fight among the soldiers.
void BM_HeadlessFrameOfADuelInContact(benchmark::State& state)
{
    FrameTimes small;
    FrameTimes large;
    for (auto _ : state) {
        small = RunContact(20, 15, 48, 24, true);
        large = RunContact(48, 25, 22, 16, true);
    }
    state.counters["duel 2x300 mean ms"] = small.meanMs;
    state.counters["duel 2x300 worst ms"] = small.worstMs;
    state.counters["duel 2x300 share of 16.7 ms"] = small.meanMs / 16.7;
    state.counters["duel 2x1200 mean ms"] = large.meanMs;
    state.counters["duel 2x1200 worst ms"] = large.worstMs;
    state.counters["duel ratio 1200/300"] = small.meanMs > 0 ? large.meanMs / small.meanMs : 0;
}
BENCHMARK(BM_HeadlessFrameOfADuelInContact)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 2 x 300 field with its duel, once without a cast and once while the Left general's fires (the demo's skill
// of five fires, each striking around it on every frame) burn: the mean of the frames the fires struck in against
// the mean frame without a cast, side by side in one run.
void BM_HeadlessFrameOfADuelDuringFiveFires(benchmark::State& state)
{
    FrameTimes plain;
    FrameTimes fires;
    for (auto _ : state) {
        plain = RunContact(20, 15, 48, 24, true);
        fires = RunContact(20, 15, 48, 24, true,
                           [] { MagicControl::Instance().SetMagic("18", static_cast<int>(WarControl::Side::Left)); });
    }
    state.counters["no cast mean ms"] = plain.meanMs;
    state.counters["fires mean ms"] = fires.skillMeanMs;
    state.counters["fire frames"] = fires.skillFrames;
    state.counters["fires share of 16.7 ms"] = fires.skillMeanMs / 16.7;
    state.counters["ratio fires/no cast"] = plain.meanMs > 0 ? fires.skillMeanMs / plain.meanMs : 0;
}
BENCHMARK(BM_HeadlessFrameOfADuelDuringFiveFires)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same duel during the heaviest per-frame skills of the moving pieces and strikes: eight bursts of fires (up to
// forty at once, each striking every frame), twelve burning oxen and a ring of eight fire-and-stone pairs, each
// against the duel without a cast, side by side in one run.
void BM_HeadlessFrameOfADuelDuringMovingPieces(benchmark::State& state)
{
    FrameTimes plain;
    FrameTimes rings;
    FrameTimes oxen;
    FrameTimes pairs;
    for (auto _ : state) {
        plain = RunContact(20, 15, 48, 24, true);
        rings = RunContact(20, 15, 48, 24, true,
                           [] { MagicControl::Instance().SetMagic("5561", static_cast<int>(WarControl::Side::Left)); });
        oxen = RunContact(20, 15, 48, 24, true,
                          [] { MagicControl::Instance().SetMagic("5592", static_cast<int>(WarControl::Side::Left)); });
        pairs = RunContact(20, 15, 48, 24, true,
                           [] { MagicControl::Instance().SetMagic("5491", static_cast<int>(WarControl::Side::Left)); });
    }
    state.counters["no cast mean ms"] = plain.meanMs;
    for (const auto& [name, times] : {std::pair<const char*, const FrameTimes&>{"fire bursts", rings},
                                      {"oxen", oxen}, {"ring pairs", pairs}}) {
        state.counters[std::string(name) + " mean ms"] = times.skillMeanMs;
        state.counters[std::string(name) + " frames"] = times.skillFrames;
        state.counters[std::string(name) + " share of 16.7 ms"] = times.skillMeanMs / 16.7;
        state.counters["ratio " + std::string(name) + "/no cast"] =
            plain.meanMs > 0 ? times.skillMeanMs / plain.meanMs : 0;
    }
}
BENCHMARK(BM_HeadlessFrameOfADuelDuringMovingPieces)->Unit(benchmark::kMillisecond)->Iterations(1);
// The whole seeded demo battle, headless as CI runs it ("--scene battle-demo --seed 7"): duels chosen on the
// selection screen until the content's rule hands the battle back to the map. Its frames, the mean and worst frame
// and the wall time of the run, start-up included.
void BM_WholeDemoBattle(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double frames = 0;
    double meanMs = 0;
    double worstMs = 0;
    double wallS = 0;
    bool summary = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        GamePublic::Reset();
        WarControl::Reset();
        MagicExtendControl::Reset();
        AppOptions options = BenchOptions(true);
        options.seed = 7;
        Application app(options);
        RegisterGameComponents(ComponentRegistry::Global());
        app.Scenes().RegisterScene("battle-demo", [] { BuildBattleDemo(); });
        app.Scenes().LoadSceneNow("battle-demo");
        double total = 0;
        int run = 0;
        for (; run < 72000 && !app.IsQuitRequested(); ++run) {
            const auto before = Clock::now();
            app.RunFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
            total += ms;
            worstMs = std::max(worstMs, ms);
        }
        GameObject* demo = GameObject::Find("BattleDemo");
        summary = demo != nullptr && !demo->GetComponent<BattleDemo>()->Summary().empty();
        frames = run;
        meanMs = run > 0 ? total / run : 0;
        WarControl::Reset();
        GamePublic::Reset();
        wallS = std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (!summary) {
        state.SkipWithError("the demo battle did not reach its summary");
    }
    state.counters["frames"] = frames;
    state.counters["mean ms"] = meanMs;
    state.counters["worst ms"] = worstMs;
    state.counters["wall s"] = wallS;
}
BENCHMARK(BM_WholeDemoBattle)->Unit(benchmark::kMillisecond)->Iterations(1);
// The 2 x 300 field with its duel, without and with the HUD's step (its view keeps a minimap dot for each of the
// 600 soldiers, the generals' texts and bars, the parallax and the gauges), side by side in one run.
void BM_HeadlessFrameOfADuelWithTheHud(benchmark::State& state)
{
    FrameTimes plain;
    FrameTimes hud;
    for (auto _ : state) {
        plain = RunContact(20, 15, 48, 24, true);
        hud = RunContact(20, 15, 48, 24, true, {}, true);
    }
    state.counters["no HUD mean ms"] = plain.meanMs;
    state.counters["HUD mean ms"] = hud.meanMs;
    state.counters["HUD worst ms"] = hud.worstMs;
    state.counters["HUD cost per frame ms"] = hud.meanMs - plain.meanMs;
    state.counters["ratio HUD/no HUD"] = plain.meanMs > 0 ? hud.meanMs / plain.meanMs : 0;
}
BENCHMARK(BM_HeadlessFrameOfADuelWithTheHud)->Unit(benchmark::kMillisecond)->Iterations(1);

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The window's frame goal: the demo battle fought through its HUD by the scripted player, every frame drawn
// offscreen at 1280 x 720 as a window would show it; the mean CPU time per frame (goal: at most 4 ms, a quarter
// of a 60 Hz frame) and the process's peak resident memory (goal: at most 150 MB).
void BM_DemoBattleWithTheHudDrawnAt1280x720(benchmark::State& state)
{
    double cpuMs = 0;
    int frames = 0;
    for (auto _ : state) {
        auto app = std::make_unique<Application>(BenchOptions(true));
        RenderSystem::Get().UseOffscreen(1280, 720);
        RegisterGameComponents(ComponentRegistry::Global());
        RegisterGameScenes(app->Scenes());
        app->Scenes().LoadSceneNow("battle-hud-play");
        const double start = CpuSeconds();
        for (frames = 0; frames < 36000 && !app->IsQuitRequested(); ++frames) {
            app->RunFrame();
        }
        cpuMs = (CpuSeconds() - start) * 1000 / std::max(frames, 1);
        WarControl::Instance().UnInitialize();
        app.reset();
        WarControl::Reset();
        BattleFightingControl_CS::Reset();
        GamePublic::Reset();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = frames;
    state.counters["CPU ms per frame"] = cpuMs;
    state.counters["goal ms"] = 4;
    state.counters["peak RSS MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["goal MB"] = 150;
}
BENCHMARK(BM_DemoBattleWithTheHudDrawnAt1280x720)->Unit(benchmark::kMillisecond)->Iterations(1);
// The heaviest skills per frame, by script and level: many fires or a wide hit each frame, or many moving pieces.
struct HeavySkill
{
    const char* script;
    int level;
};
constexpr HeavySkill kHeavySkills[] = {{"Magic556", 1}, {"Magic606", 0}, {"Magic559", 2}, {"Magic549", 1}};

// Casts the script for the Left general as a skill row of its own ("bench" + script), at the level given: the row
// names the script's template and the level is set on the skill's object before the camera reaches the caster.
// False, with a line, when the script is not built or its template does not run it.
bool CastAtLevel(const HeavySkill& skill)
{
    const std::string id = std::string("bench") + skill.script;
    const auto& table = LuaDataManager::Magic;
    if (!table || !table->Data()) {
        return false;
    }
    if (table->Data()->Find(id) == nullptr) {
        auto row = std::make_shared<DataMagic>();
        row->Sequence = id;
        row->NAME = skill.script;
        row->MP = "0";
        row->ATTACK = "40";
        row->SCRIPT = skill.script;
        table->Data()->Add(id, row);
    }
    MagicControl& control = MagicControl::Instance();
    control.SetMagic(id, static_cast<int>(WarControl::Side::Left));
    MagicItemBase* item = control.GetRunningItem(id);
    if (item == nullptr || ComponentRegistry::Global().Find(*item) == nullptr ||
        ComponentRegistry::Global().Find(*item)->Name() != skill.script) {
        return false;
    }
    item->m_level = skill.level;
    return true;
}

// The 2 x 300 field with its duel, once without a cast and once during each of the heaviest skills, side by side
// in one run: the mean of the frames the skill struck in, against the mean frame without a cast. A script not
// built yet is skipped with a line.
void BM_HeadlessFrameOfADuelDuringTheHeaviestSkills(benchmark::State& state)
{
    FrameTimes plain;
    std::vector<std::pair<std::string, FrameTimes>> skills;
    for (auto _ : state) {
        plain = RunContact(20, 15, 48, 24, true);
        skills.clear();
        for (const HeavySkill& skill : kHeavySkills) {
            const std::string name = std::string(skill.script) + " level " + std::to_string(skill.level);
            if (ComponentRegistry::Global().Find(skill.script) == nullptr) {
                std::printf("%s: not built yet, skipped\n", name.c_str());
                continue;
            }
            bool cast = false;
            const FrameTimes times = RunContact(20, 15, 48, 24, true, [&] { cast = CastAtLevel(skill); });
            if (!cast) {
                std::printf("%s: no template runs it, skipped\n", name.c_str());
                continue;
            }
            skills.emplace_back(name, times);
        }
    }
    state.counters["no cast mean ms"] = plain.meanMs;
    for (const auto& [name, times] : skills) {
        state.counters[name + " mean ms"] = times.skillMeanMs;
        state.counters[name + " frames"] = times.skillFrames;
        state.counters[name + " ratio"] = plain.meanMs > 0 ? times.skillMeanMs / plain.meanMs : 0;
    }
}
BENCHMARK(BM_HeadlessFrameOfADuelDuringTheHeaviestSkills)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
