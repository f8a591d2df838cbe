#pragma once

#include "battle/BattleFixture.h"
#include "battle/SoldierControl.h"
#include "battle/WarSceneView.h"
#include "data/LuaDataLoader.h"
#include "data/LuaDataRecordType.h"
#include "engine/core/Random.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicControl.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

// A running field with two generals' records and small force and sprite tables of the test's own: foot ("Foot",
// with the counters below), cavalry ("Horse") with riderless horses, archers ("Bow") with arrows, and "Bare",
// whose sprite ids the sprite table lacks. Soldiers are made by the test; the battle's step is driven with the
// engine's frames.
class SoldierTest : public BattleTest
{
protected:
    SoldierTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        std::ifstream helper(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua/LuaFunctionHelper.lua");
        Run(std::string(std::istreambuf_iterator<char>(helper), {}));
        Run(kForces);
        LuaDataManager::Force =
            std::make_shared<LuaDataLoader>(LuaDataRecordTypeOf<DataForce>(), "DataForce", "ShortName");
        Write("kqmq2/Config/kq02/Things_Soldier.xml", kSoldierRows);
        Write("kqmq2/Config/kq02/Things_DeadHorse.xml", kHorseRows);
        Write("kqmq2/Config/kq02/Things_ThrownWeapon.xml", kArrowRows);
        LuaDataManager::ThingsSoldier = std::make_shared<XMLReadThingsSoldier>("Config/kq02/Things_Soldier");
        LuaDataManager::ThingsDeadHorse = std::make_shared<XMLReadThingsDeadHorse>("Config/kq02/Things_DeadHorse");
        LuaDataManager::ThingsThrownWeapon =
            std::make_shared<XMLReadThingsThrownWeapon>("Config/kq02/Things_ThrownWeapon");
        left = AddGeneral("左将", 50, 10, 4);
        right = AddGeneral("右将", 50, 10, 4);
        left->SetMorale(100);
        right->SetMorale(100);
        ArmiesMeet({"左将"}, {"右将"});
        War().SetGeneralName("左将", "右将", 0, 1, "");
        War().Initialize();
        // The soldiers fight alone here: a test that needs a general places its own.
        for (WarControl::ManPtr* general : {&War().leftGeneral, &War().rightGeneral}) {
            if (*general != nullptr) {
                (*general)->Destroy();
                *general = nullptr;
            }
        }
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().SetIsPause(false);
        MagicControl::Reset();
    }
    ~SoldierTest() override
    {
        War().UnInitialize();
        GamePublic::Instance().SetDifficulty(0);
    }

    // A soldier at (x, z), in his side's list unless `listed` is false.
    std::shared_ptr<SoldierControl> Soldier(const std::string& force, int side, float x, float z = 0,
                                            bool cavalry = false, bool listed = true)
    {
        auto soldier = std::make_shared<SoldierControl>(force, side, engine::Vector3(x, z, 0), cavalry);
        soldier->CheckLocationState();
        if (listed) {
            War().AddSolider(side, soldier);
        }
        return soldier;
    }

    // Engine frames, each followed by the battle's step, as the battle's game state runs them.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            app.RunFrame();
            War().Update();
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Seeds the engine's generator so that its next draws satisfy `wanted`: a scripted draw for the rules.
    static void ScriptDraws(const std::function<bool(engine::RandomGenerator&)>& wanted)
    {
        for (uint32_t seed = 1; seed < 1000000; ++seed) {
            engine::RandomGenerator probe(seed);
            if (wanted(probe)) {
                engine::Random::InitState(seed);
                return;
            }
        }
        FAIL() << "no seed gives the wanted draws";
    }
    // The next integer draw in [0, 100) is `roll`.
    static void NextRoll(int roll)
    {
        ScriptDraws([roll](engine::RandomGenerator& g) { return g.Range(0, 100) == roll; });
    }

    static float X(const HumanEntity& man) { return man.GetEntityObject()->GetTransform()->GetLocalPosition().x; }

    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;

    std::shared_ptr<GeneralInfo> left;
    std::shared_ptr<GeneralInfo> right;

    static constexpr const char* kForces = R"(
DataForce = { Data = {
    Foot = { ID = 1, Index = 1, Name = "Foot", Sprite = "", IsWoman = false, IsArchers = false,
        BlueID = 1, RedID = 2, BlueCavalryID = 3, RedCavalryID = 4, BlueDeadHorseID = 0, RedDeadHorseID = 0,
        ThrownWeaponID = 0, AttackSpeed = 1, Force = { 0, -10, 20 } },
    Horse = { ID = 2, Index = 2, Name = "Horse", Sprite = "", IsWoman = false, IsArchers = false,
        BlueID = 1, RedID = 2, BlueCavalryID = 3, RedCavalryID = 4, BlueDeadHorseID = 7, RedDeadHorseID = 8,
        ThrownWeaponID = 0, AttackSpeed = 1, Force = { 10, 0, 0 } },
    Bow = { ID = 3, Index = 3, Name = "Bow", Sprite = "", IsWoman = false, IsArchers = true,
        BlueID = 5, RedID = 6, BlueCavalryID = 3, RedCavalryID = 4, BlueDeadHorseID = 7, RedDeadHorseID = 8,
        ThrownWeaponID = 9, AttackSpeed = 2, Force = { -20, 0, 0 } },
    Bare = { ID = 4, Index = 4, Name = "Bare", Sprite = "", IsWoman = false, IsArchers = false,
        BlueID = 90, RedID = 91, BlueCavalryID = 92, RedCavalryID = 93, BlueDeadHorseID = 94, RedDeadHorseID = 95,
        ThrownWeaponID = 0, AttackSpeed = 1, Force = { 0, 0, 0 } },
} }
)";

    // Every played-once string has a few frames; the attacks strike at their second token and chain to the wait.
    static constexpr const char* kSoldierRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD Sequence="1" Directory="Men" Wait="w0,w1" Walk="k0,k1" Attack="a0,@%OM_ATTACK,a1,a2,SCROVER" Win="v0,@%OM_ATTACK,v1,SCROVER" Defense="d0,d1,d2" Death="x0,x1" Pain="p0,p1"/>
  <RECORD Sequence="2" Directory="Men" Wait="w0,w1" Walk="k0,k1" Attack="a0,@%OM_ATTACK,a1,a2,SCROVER" Win="v0,@%OM_ATTACK,v1,SCROVER" Defense="d0,d1,d2" Death="x0,x1" Pain="p0,p1"/>
  <RECORD Sequence="3" Directory="Men" Wait="w0,w1" Walk="k0,k1" Attack="a0,@%OM_ATTACK,a1,a2,SCROVER" Win="v0,@%OM_ATTACK,v1,SCROVER" Defense="d0,d1,d2" Death="x0,x1" Pain="p0,p1"/>
  <RECORD Sequence="4" Directory="Men" Wait="w0,w1" Walk="k0,k1" Attack="a0,@%OM_ATTACK,a1,a2,SCROVER" Win="v0,@%OM_ATTACK,v1,SCROVER" Defense="d0,d1,d2" Death="x0,x1" Pain="p0,p1"/>
  <RECORD Sequence="5" Directory="Men" Wait="w0,w1" Walk="k0,k1" Attack="a0,@%OM_ATTACK,a1,a2,SCROVER" Win="v0,@%OM_ATTACK,v1,SCROVER" Defense="" Death="x0,x1" Pain="p0,p1"/>
  <RECORD Sequence="6" Directory="Men" Wait="w0,w1" Walk="k0,k1" Attack="a0,@%OM_ATTACK,a1,a2,SCROVER" Win="v0,@%OM_ATTACK,v1,SCROVER" Defense="" Death="x0,x1" Pain="p0,p1"/>
</root>
)";
    static constexpr const char* kHorseRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD Sequence="7" Directory="Horses" Walk="h0,h1"/>
  <RECORD Sequence="8" Directory="Horses" Walk="h0,h1"/>
</root>
)";
    static constexpr const char* kArrowRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD Sequence="9" Directory="Arrows" Wait="f0,f1" Death="e0"/>
</root>
)";
};
