/*
 * Builds a small running game for the save tests and offers helpers to save it, read a slot back
 * and search the log. The constructor resets the shared services, fills the store and then sets
 * the game state on top, so a derived fixture or a test can add generals and armies before it
 * saves. Starting a save does not finish it: FinishSave runs the frames that complete it, and Save
 * joins both into one step with a plain result.
 */
#pragma once

#include "campaign/WorldMapControl.h"
#include "data/RecordsFixture.h"
#include "data/XMLReadPath.h"
#include "events/HistoricalEventsManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/StartupSteps.h"
#include "saves/RecordController.h"
#include "saves/RecordFile.h"

#include <filesystem>
#include <string>

// The small scenario of RecordsTest as a running game: 刘备 plays in year 190, month 3; two roads, one army of
// 曹操 on the march, an event and a granted special kill. Frames run on the manual clock.
class SavesTest : public RecordsTest
{
protected:
    SavesTest()
    {
        // The services are singletons that outlive a test, so they are reset before the scenario
        // is built and again in the destructor.
        ResetServices();
        BuildStore();
        Store().CheckData();
        GamePublic& game = Game();
        game.SetCurrentKing("刘备");
        game.SetCurrentYear(190);
        game.SetCurrentMonth(3);
        game.SetCanShowAD(1);
        game.SetRecordID("627000000000000000");
        game.SetCurrentTimes(1);
        game.SoloYear = 188;
        game.GeneralMustKillMagic["关羽"] = 7;
        game.FuBenCompleteGenerals().push_back("张飞");
        WorldMapControl::Instance().CameraOffset = {12.3f, -0.5f, 7};
        auto roads = std::make_shared<XMLReadPath>();
        // The roads meet in 许昌: the first ends at 300,100, where the second begins, and the army
        // below stands on that point.
        AddRoad(*roads, "1", "成都", "许昌", "120", "100,200 300,100");
        AddRoad(*roads, "2", "许昌", "建业", "80", "300,100 400,300");
        LuaDataManager::Path = roads;
        auto army = AddArmy("曹操", {"张辽"});
        army->CityFrom = "许昌";
        army->CityTo = "建业";
        army->Major = "张辽";
        army->Position = {300, 100, 0};
        army->NextPosition = {310, 120, 0};
        army->Route = {{320, 140, 0}};
        // A marching general is in no city.
        General("张辽").SetCity("");
        auto event = std::make_shared<HistoricalEventsDefine::Data>();
        event->Name = "桃园结义";
        event->Descript = "三人结为兄弟";
        HistoricalEventsManager::Instance().m_listEvent.push_back(event);
    }
    ~SavesTest() override { ResetServices(); }

    static void ResetServices()
    {
        RecordController::Reset();
        GamePublic::Reset();
        HistoricalEventsManager::Reset();
        WorldMapControl::Instance().CameraOffset = {};
    }

    // Whether some logged message holds the text.
    bool Logged(std::string_view part) const
    {
        for (const std::string& text : log.Texts()) {
            // A plain substring search, so "slot 1" is also found in a message about slot 10.
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::string LogText() const
    {
        std::string all;
        for (const std::string& text : log.Texts()) {
            all += text + "\n";
        }
        return all;
    }

    static GamePublic& Game() { return GamePublic::Instance(); }
    static RecordController& Records() { return RecordController::Instance(); }

    static void AddRoad(XMLReadPath& roads, const std::string& sequence, const std::string& start,
                        const std::string& end, const std::string& length, const std::string& point)
    {
        auto road = std::make_shared<DataPath>();
        road->Sequence = sequence;
        road->Start = start;
        road->End = end;
        road->Length = length;
        road->Point = point;
        // The sequence text is the key, and the points stay the text they were given as.
        roads.Data()->Add(sequence, road);
    }

    // More generals in 刘备's service, so that the packed slot is well above the smallest size kept.
    void AddServingGenerals(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Names start at 将0 in each call, so a second call repeats them; a test that needs an
            // exact count empties the store first.
            GeneralInfo& general = AddGeneral("将" + std::to_string(i), 40 + i % 50, 30 + i % 60);
            general.Status = GeneralInfo::kOnMap;
            general.Weapon = "铁剑";
            general.Horse = "的卢";
            *general.Force = {"步兵"};
            general.UseForce = "步兵";
            general.BattleArray = {"锋矢"};
            general.UseBattleArray = "锋矢";
            // 7919 and 1000 share no factor, so the first thousand generals get different numbers:
            // 1 gives 919, 2 gives 838.
            general.Description = "第" + std::to_string(i * 7919 % 1000) + "号";
            general.SetKing("刘备");
            general.SetCity("成都");
        }
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
        }
    }

    // Runs frames until the running save ends; the frames it took.
    int FinishSave(int limit = 100)
    {
        int frames = 0;
        // The limit keeps a save that never ends from hanging the test; the result is then the
        // limit itself. Without a running save it is 0.
        while (RecordController::IsSaving() && frames < limit) {
            app.RunFrame();
            ++frames;
        }
        return frames;
    }

    bool Save(int slot)
    {
        bool result = false;
        // The lambda writes to a local, so the frames must run before the return. The result stays
        // false if the save is refused or the callback never comes.
        Records().SaveRecordChecked(slot, [&result](bool saved) { result = saved; });
        FinishSave();
        return result;
    }

    static std::string Payload(int slot)
    {
        std::vector<uint8_t> bytes = RecordController::ReadPayload(RecordController::SlotPath(slot));
        return std::string(bytes.begin(), bytes.end());
    }
};
