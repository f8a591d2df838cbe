#pragma once

#include "framework/StartUpFixture.h"

#include "campaign/ArmyControl.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Text.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/MessageBox.h"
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

    // The real message box, for tests that answer the map's boxes.
    void UseMessageBoxes()
    {
        std::filesystem::copy_file(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "Prefabs/UI/MessageBox.prefab.xml",
                                   content / "Prefabs/UI/MessageBox.prefab.xml",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static MessageBox* OpenBox()
    {
        engine::GameObject* go = engine::GameObject::Find("MessageBox");
        return go != nullptr ? go->GetComponent<MessageBox>() : nullptr;
    }
    // Answers the open box with OK or Cancel (after the frame in which its buttons start listening), runs a frame
    // and gives the box's text.
    std::string Answer(bool ok)
    {
        app.RunFrame();
        MessageBox* box = OpenBox();
        if (box == nullptr) {
            return "(no box)";
        }
        const std::string text = box->m_message.Get()->GetText();
        InputManager::Instance().OnClick(ok ? box->m_buttonOK.Get() : box->m_buttonCancel.Get());
        app.RunFrame();
        return text;
    }

    // The first result of a Lua function of no arguments, as text.
    static std::string Eval(const std::string& function)
    {
        auto results = LuaFunctionHelper::CallFunction(function);
        return results && !results->empty() ? results->front().ToText() : "(none)";
    }

    // The recorded calls without the map's per-frame hook.
    std::string MapCalls()
    {
        std::string calls = Calls();
        for (const std::string frame :
             {"WorldMapState.OnUpdate,", ",WorldMapState.OnUpdate", "WorldMapState.OnUpdate"}) {
            for (size_t at = calls.find(frame); at != std::string::npos; at = calls.find(frame)) {
                calls.erase(at, frame.size());
            }
        }
        return calls;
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
