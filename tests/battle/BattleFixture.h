#pragma once

#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/ScriptHostFixture.h"
#include "framework/TimerManager.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "skills/MagicExtendControl.h"
#include "skills/WiseControl.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

// A battle over an empty store of the test's own: the scene root with its camera and the UI root exist, GamePublic
// is started (state machine, store, Lua runtime with the bindings, no scripts), and every shared battle service
// starts afresh. Tests add generals and write the Lua functions the battle calls.
class BattleTest : public ScriptHostTest
{
protected:
    BattleTest()
    {
        RegisterGameComponents(engine::ComponentRegistry::Global());
        engine::GameObject* sceneRoot = engine::GameObject::Create("Scene Root");
        camera = engine::GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<engine::Camera>();
        engine::GameObject::Create("UI Root");
        ResetBattle();
        Start();
    }
    ~BattleTest() override { ResetBattle(); }

    static void ResetBattle()
    {
        WarControl::Reset();
        WiseControl::Reset();
        MagicExtendControl::Reset();
        BattleFightingControl_CS::Reset();
        ResourcesManager::Reset();
        LuaDataManager::Reset();
        engine::Time::SetTimeScale(1);
    }

    static WarControl& War() { return WarControl::Instance(); }
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }
    static GameStatesManager& States() { return *GamePublic::Instance().GameStatesManager(); }

    std::shared_ptr<GeneralInfo> AddGeneral(const std::string& name, int strength = 50, int soldiers = 10,
                                            int knights = 4)
    {
        auto general = std::make_shared<GeneralInfo>();
        general->Name = name;
        general->Strength = strength;
        general->BaseHP = 100;
        general->SoldierMax = 100;
        general->KnightMax = 100;
        general->SetSoldierCur(soldiers);
        general->SetKnightCur(knights);
        general->IsActive = true;
        Store().Generals().Add(name, general);
        return general;
    }

    // Two armies meet, as the map writes it: the named generals on each side, the first the commander.
    void ArmiesMeet(std::vector<std::string> left, std::vector<std::string> right)
    {
        auto leftArmy = std::make_shared<ArmyInfo>();
        leftArmy->Generals = std::move(left);
        auto rightArmy = std::make_shared<ArmyInfo>();
        rightArmy->Generals = std::move(right);
        War().WarType = WarControl::WarTypeEnum::ArmyEncounters;
        War().LeftArmy = leftArmy;
        War().RightArmy = rightArmy;
    }

    // The config of the packaged content for the generals' body rows: the Right side's types from 600, the Left
    // side's from 800, 10 apart, the sprites under "Shape".
    static void UseBodyKeys()
    {
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->PathShape = "Shape";
        config->GeneralTypeRedStart = 800;
        config->GeneralTypeGreenStart = 600;
        config->GeneralTypeStep = 10;
        GlobalConfig::Data = config;
    }

    // A file of the packaged content, copied into the test's content folder.
    void CopyContent(const std::string& relative)
    {
        namespace fs = std::filesystem;
        fs::create_directories((content / relative).parent_path());
        fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / relative, content / relative,
                      fs::copy_options::overwrite_existing);
    }

    // One of the game's scripts, run as it is.
    void RunContentScript(const std::string& relative)
    {
        std::ifstream in(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Run(text.str());
    }

    // The battle's HUD template and its pictures.
    void CopyHud()
    {
        namespace fs = std::filesystem;
        for (const char* hud : {"Prefabs/UI/BattleFighting.prefab.xml", "kqmq2/Shape/WarScene/HUD"}) {
            fs::create_directories((content / hud).parent_path());
            fs::copy(fs::path(TIANXIA_SOURCE_CONTENT) / hud, content / hud,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

    // The battle scene as the scripts make it: a root with WarSceneView and its five nodes.
    static constexpr const char* kSceneScripts = R"(
WarSceneControl = {}
function WarSceneControl.Initialize()
    import("GamePublic")
    import("Utility")
    WarSceneControl.scene = Utility.AddChild(GamePublic.Instance.SceneRoot, "Prefabs/WarScene/WarScene")
    return WarSceneControl.scene
end
function WarSceneControl.UnInitialize()
    import("Object")
    if WarSceneControl.scene ~= nil then Object.Destroy(WarSceneControl.scene) end
    WarSceneControl.scene = nil
end
)";

    engine::Camera* camera = nullptr;
};
