#pragma once

#include "framework/StartUpFixture.h"

#include "campaign/ArmyControl.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "framework/GlobalConfig.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <string>

// The demo scenario loaded over the start-up fixture, with a plain map picture of a chosen size in the map's
// cache, a name panel with its label template, the real fade view, and recorders of the map's script calls
// (each call lands in Calls as "AddCity:北平", "AddArmy:<major>", "SelectTargetControl.Initialize", "MoveOut",
// "MoveIn", "TargetCity:<city>", and the state and month hooks by their full names).
class WorldMapTest : public StartUpTest
{
protected:
    WorldMapTest()
    {
        Write("gamelua/MapHooks.lua", R"(
local function Record(text) Calls[#Calls + 1] = text end
SelectTargetControl = {
    AddCity = function(name) Record("AddCity:" .. name) end,
    AddArmy = function(army) Record("AddArmy:" .. army.Major) end,
    Initialize = function() Record("SelectTargetControl.Initialize") end,
}
HistoryTimeControl = {MoveOut = function() Record("MoveOut") end, MoveIn = function() Record("MoveIn") end}
DialogueControl = {ShowBettleAwardDiaog = function(text) Record("Award:" .. text) end}
function RecordTargetCity(name) Record("TargetCity:" .. name) end
)");
        Write("Prefabs/UI/WorldMapCityName.prefab.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="WorldMapCityName">
    <GameObject name="NameExample">
        <Text fontSize="14"/>
    </GameObject>
</GameObject>
)");
        std::filesystem::copy_file(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "Prefabs/UI/FadePanel.prefab.xml",
                                   content / "Prefabs/UI/FadePanel.prefab.xml",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The start-up and scenario 1, on a map picture of width x (width * 3 / 4).
    void StartScenario(int width = 1600)
    {
        StartUp();
        ASSERT_TRUE(GamePublic::Instance().LoadTimesInfo(1));
        auto texture = engine::Texture::Create(16, 12, "TestMap");
        auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 16, 12}, {0.5f, 0.5f}, 16.0f / width);
        Map().m_dicMap[WorldMapControl::kMapPath] = sprite;
        GlobalConfig::Data->MapSizeX = width;
        GlobalConfig::Data->MapSizeY = width * 3 / 4;
        ClearCalls();
        log.Clear();
    }

    static WorldMapControl& Map() { return WorldMapControl::Instance(); }
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }
    void EnterMap() { States().ChangeState("WorldMapState"); }
    void RunFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            app.RunFrame();
        }
    }
};
