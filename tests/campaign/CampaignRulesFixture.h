#pragma once

#include "campaign/RoadsFixture.h"
#include "data/ArmyInfo.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/XMLReadItem.h"
#include "engine/core/Random.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"

#include <memory>
#include <string>
#include <vector>

// Kings, cities and generals made by hand over the small road graph of RoadsFixture, with the bandit king of the
// global config and a seeded generator of our own for the rules' draws.
class CampaignRulesTest : public RoadsTestOf<EngineTest>
{
protected:
    static constexpr const char* kThief = "黄巾";
    static constexpr uint32_t kSeed = 2024;

    CampaignRulesTest()
    {
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->Thief = kThief;
        GlobalConfig::Data = config;
        AddKing(kThief);
    }
    ~CampaignRulesTest() override { GlobalConfig::Data.reset(); }

    static DataManager& Store() { return RecordsWorld::Data(); }
    static KingInfo& King(const std::string& name) { return *Store().Kings().Find(name); }
    static CityInfo& City(const std::string& name) { return *Store().Citys().Find(name); }
    static GeneralInfo& General(const std::string& name) { return *Store().Generals().Find(name); }

    static KingInfo& AddKing(const std::string& name)
    {
        auto king = std::make_shared<KingInfo>();
        king->Name = name;
        king->Active = true;
        Store().Kings().Add(name, king);
        return *king;
    }
    // A city of the road graph handed to a king, or a new one off the roads when the graph lacks it.
    static CityInfo& OwnCity(const std::string& name, const std::string& king)
    {
        if (!Store().Citys().ContainsKey(name)) {
            auto city = std::make_shared<CityInfo>();
            city->Name = name;
            Store().Citys().Add(name, city);
        }
        CityInfo& city = City(name);
        city.SetKing(king);
        return city;
    }
    // A general on the map serving `king`, in `city` when one is named.
    static GeneralInfo& AddGeneral(const std::string& name, const std::string& king, const std::string& city,
                                   int strength = 50, int hp = 100)
    {
        auto general = std::make_shared<GeneralInfo>();
        general->Name = name;
        general->Status = GeneralInfo::kOnMap;
        general->Strength = strength;
        general->BaseHP = hp;
        general->SetCurHP(hp);
        Store().Generals().Add(name, general);
        general->SetKing(king);
        if (!city.empty()) {
            general->SetCity(city);
        }
        return *general;
    }
    static std::shared_ptr<ArmyInfo> AddArmy(const std::string& king, std::vector<std::string> generals)
    {
        auto army = std::make_shared<ArmyInfo>();
        army->King = king;
        army->Generals = std::move(generals);
        if (!army->Generals.empty()) {
            army->Major = army->Generals.front();
        }
        Store().AddArmy(army);
        return army;
    }
    static void SetItems(const std::string& rows)
    {
        LuaDataManager::Item = std::make_shared<XMLReadItem>(Sheet(rows, "Config/kq02/Item"));
    }

    engine::RandomGenerator random{kSeed};
};
