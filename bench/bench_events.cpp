// Checks 300 events of five conditions each against a store of the first scenario's size (every event passes
// four tests and fails the fifth, so every test runs), and writes the 300 events as a save's elements and reads
// them back; prints the microseconds per check and the milliseconds per save and load.
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "events/HistoricalEventsManager.h"
#include "framework/startup/GamePublic.h"

#include "TimedLoop.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using HED = HistoricalEventsDefine;
using Manager = HistoricalEventsManager;

constexpr int kKings = 9;
constexpr int kCitys = 33;
constexpr int kGenerals = 63;
constexpr int kEvents = 300;

std::string KingName(int i)
{
    return "王" + std::to_string(i);
}

std::string CityName(int i)
{
    return "城" + std::to_string(i);
}

// Kings first, each his own general, then cities and the other generals dealt round the kings.
void BuildStore()
{
    // Starts from an empty store, so records left by another benchmark don't add to the count.
    RecordsWorld::Reset();
    DataManager& store = RecordsWorld::Data();
    for (int i = 0; i < kKings; ++i) {
        auto king = std::make_shared<KingInfo>();
        king->Name = KingName(i);
        king->Active = true;
        store.Kings().Add(king->Name, king);
    }
    for (int i = 0; i < kCitys; ++i) {
        auto city = std::make_shared<CityInfo>();
        city->Name = CityName(i);
        // Far above the 1000 that the city condition of MakeEvents asks for, so that test passes
        // for each city.
        city->Population = 100000 + i;
        store.Citys().Add(city->Name, city);
        city->SetKing(KingName(i % kKings));
    }
    for (int i = 0; i < kGenerals; ++i) {
        auto general = std::make_shared<GeneralInfo>();
        // The first nine generals bear the kings' names, which lets the general condition of an
        // event look up a king's name. The rest are 将9 to 将62.
        general->Name = i < kKings ? KingName(i) : "将" + std::to_string(i);
        general->Status = GeneralInfo::kOnMap;
        // Runs from 50 to 99 and starts again at 50 for general 50, always above the 10 that the
        // events ask for.
        general->Strength = 50 + i % 50;
        store.Generals().Add(general->Name, general);
        // City and king are dealt separately: general 40 gets 城7 and 王4, although 城7 was given to
        // 王7.
        general->SetCity(CityName(i % kCitys));
        general->SetKing(KingName(i % kKings));
    }
    RecordsWorld::CurrentKing = KingName(0);
    // The same year as in the time condition of MakeEvents; the two must be changed together, or
    // that test may no longer pass.
    RecordsWorld::CurrentYear = 190;
}

// Wraps a condition record for an event's list. The type number comes from the record's own Kind,
// so the tag and the stored record can't disagree.
template <class R> HED::ConditionData Entry(R record)
{
    HED::ConditionData entry;
    entry.Type = static_cast<int32_t>(R::Kind);
    entry.Set(std::make_shared<R>(std::move(record)));
    return entry;
}

// Builds new events on each call. Their names and limits are chosen to fit BuildStore, so a change
// to its counts or values has to be checked against these conditions.
Manager::EventList MakeEvents()
{
    Manager::EventList events;
    for (int i = 0; i < kEvents; ++i) {
        auto event = std::make_shared<HED::Data>();
        event->Name = "事件" + std::to_string(i);
        event->Descript = "描述";
        HED::KingData king;
        king.Name = {1, KingName(i % kKings)};
        // Thirty-three cities dealt to nine kings give each of them three or four, enough for this
        // test.
        king.CityNum = {2, 1};
        HED::CityData city;
        city.Name = {1, CityName(i % kCitys)};
        city.PopulartionNum = {2, 1000};
        HED::GeneralData general;
        general.Name = {1, KingName(i % kKings)};
        general.StrengthNum = {2, 10};
        HED::HistoryTimeData time{{2, 190}, {0, 0}};
        // No event bears this name, as they are called 事件0 to 事件299, so the condition can't be
        // met. It stands last in the list so that the other four are tested before it fails.
        HED::HappenEventData never{{1, "从未发生"}};
        event->ListCondition = {Entry(king), Entry(city), Entry(general), Entry(time), Entry(never)};
        events.push_back(event);
    }
    return events;
}

void BM_CheckEvents(benchmark::State& state)
{
    engine::Log::SetEnabled(false);
    BuildStore();
    GamePublic::Instance().IsShowScene = true;
    Manager manager;
    manager.ReplaceEvents(MakeEvents());
    // As no event meets all its conditions, none should fire, and each iteration checks the same
    // 300 events against the same store.
    const double seconds = TimedLoop(state, [&] { benchmark::DoNotOptimize(manager.CheckEvents()); });
    // The time is for one call over the whole list, so 1,500 conditions, not for one event.
    std::printf("CheckEvents over %d events of 5 conditions: %.1f us per call\n", kEvents,
                seconds * 1e6 / static_cast<double>(state.iterations()));
    // Both are shared by the whole process, so they are cleared for the benchmarks that follow.
    GamePublic::Reset();
    RecordsWorld::Reset();
}
BENCHMARK(BM_CheckEvents)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadEvents(benchmark::State& state)
{
    const Manager::EventList events = MakeEvents();
    const double seconds = TimedLoop(state, [&] {
        // A new document for each iteration; a shared one would grow by 300 elements every time
        // and be slower to read back.
        pugi::xml_document save;
        pugi::xml_node root = save.append_child("Root");
        for (const auto& event : events) {
            Manager::SaveEvents(*event, root.append_child("HistoryEvents"), save);
        }
        Manager::EventList back;
        std::string error;
        // Finds the elements by the name they were given when saved, so the two strings have to
        // match.
        for (const pugi::xml_node& element : root.children("HistoryEvents")) {
            Manager::LoadEvents(element, false, back, error);
        }
        benchmark::DoNotOptimize(back.size());
    });
    std::printf("SaveEvents and LoadEvents of %d events: %.2f ms per save and load\n", kEvents,
                seconds * 1e3 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SaveAndLoadEvents)->Unit(benchmark::kMillisecond);

} // namespace
