#pragma once

#include "campaign/MyPathfinding.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/SheetTestSupport.h"
#include "data/XMLReadPath.h"
#include "support/EngineFixture.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A small road graph in hand. Cities about 100 apart: A (0,0), B (100,0), C (0,100), D (100,100), E (200,0),
// F (300,0, hidden), J (400,0), G (200,100), H (100,200), K (500,500, no road). The roads of the fixture sheet:
// A-B, A-C, C-D closed, B-D, E-B stored from E, D-G closed then D-G open, D-H closed (H's only road), B-F, F-J.
// Base is EngineTest or a test derived from it.
template <class Base = EngineTest> class RoadsTestOf : public Base
{
protected:
    using Route = MyPathfinding::Route;
    using Names = MyPathfinding::Names;

    struct CityRow
    {
        std::string name;
        engine::Vector3 pos;
        bool hidden = false;
    };

    RoadsTestOf()
    {
        RecordsWorld::Reset();
        LuaDataManager::Reset();
        MyPathfinding::Reset();
    }
    ~RoadsTestOf() override
    {
        MyPathfinding::Reset();
        LuaDataManager::Reset();
        RecordsWorld::Reset();
    }

    static std::vector<CityRow> SmallCities()
    {
        return {{"A", {0, 0}},       {"B", {100, 0}},   {"C", {0, 100}},   {"D", {100, 100}}, {"E", {200, 0}},
                {"F", {300, 0}, true}, {"J", {400, 0}}, {"G", {200, 100}}, {"H", {100, 200}}, {"K", {500, 500}}};
    }

    static std::string FixtureText(const std::string& name)
    {
        std::ifstream in(std::filesystem::path(TIANXIA_FIXTURES) / "campaign" / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The cities into the store in the given order, then the graph built from the road sheet.
    static MyPathfinding& Build(const std::vector<CityRow>& cities, const SheetText& roads)
    {
        for (const CityRow& row : cities) {
            auto city = std::make_shared<CityInfo>();
            city->Name = row.name;
            city->Pos = row.pos;
            city->IsHide = row.hidden;
            RecordsWorld::Data().Citys().Add(row.name, city);
        }
        LuaDataManager::Path = std::make_shared<XMLReadPath>(roads);
        MyPathfinding::Instance().Initialize();
        return MyPathfinding::Instance();
    }
    static MyPathfinding& BuildSmall()
    {
        return Build(SmallCities(), SheetText{"Config/kq02/Times1_Path", FixtureText("SmallRoads_Path.xml")});
    }
    // Roads given as rows of a sheet.
    static MyPathfinding& BuildRows(const std::vector<CityRow>& cities, const std::string& rows)
    {
        return Build(cities, Sheet(rows, "Config/kq02/Times1_Path"));
    }

    static Route Xs(std::vector<float> xs)
    {
        Route route;
        for (float x : xs) {
            route.emplace_back(x, 0.0f);
        }
        return route;
    }
    std::vector<std::string> Errors() const { return this->log.Texts(engine::LogType::Error); }
};

using RoadsTest = RoadsTestOf<>;

// Points print as their coordinates, so a failed route comparison shows where two routes part.
namespace engine {
inline void PrintTo(const Vector3& p, std::ostream* out)
{
    *out << "(" << p.x << "," << p.y << "," << p.z << ")";
}
} // namespace engine
