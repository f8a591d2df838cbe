#pragma once

#include "battle/BattleDraw.h"
#include "battle/BattleFixture.h"
#include "battle/GeneralAideControl.h"
#include "battle/GeneralControl.h"
#include "battle/WarSceneView.h"
#include "data/CityInfo.h"
#include "data/XMLReadMagic.h"
#include "framework/AnimationComponent.h"
#include "framework/SoundController.h"
#include "skills/MagicControl.h"

#include <gtest/gtest.h>

// A field with the Left general 左将 and the Right general 右将 (and, when asked, the aides 左副 and 右副), built
// by the battle and fighting ("WarStatesRunning", time running). The draws of the battle's rules come from the
// queue a test fills.
class GeneralTest : public BattleTest
{
protected:
    GeneralTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        CopyHud();
        RunContentScript("gamelua/LuaFunctionHelper.lua");
        Run(kSceneScripts);
        left = AddGeneral("左将", 50, 10, 4);
        right = AddGeneral("右将", 50, 10, 5);
        leftAide = AddGeneral("左副", 40, 0, 0);
        rightAide = AddGeneral("右副", 40, 0, 0);
        for (const auto& g : {left, right, leftAide, rightAide}) {
            g->Intellect = 50;
            g->BaseMP = 100;
            g->SetCurMP(100);
        }
        ArmiesMeet({"左将", "左副"}, {"右将", "右副"});
        BattleDraw::Clear();
        SoundController::Reset();
        MagicControl::Reset();
    }
    ~GeneralTest() override
    {
        BattleDraw::Clear();
        if (War().m_warScene) {
            War().UnInitialize();
        }
    }

    // The field of the pair at the given spawn points, fighting.
    void Field(int leftSpawn = 1, int rightSpawn = 1, const std::string& leftAideName = "",
               const std::string& rightAideName = "")
    {
        War().SetGeneralName("左将", "右将", leftSpawn, rightSpawn, rightAideName);
        War().m_aideNameLeft = leftAideName;
        War().Initialize();
        for (const auto& g : {left, right, leftAide, rightAide}) {
            g->SetCurHP(100);
        }
        // Bodies whose clips last a few frames, so a reaction holds its state until a frame step ends it.
        auto body = std::make_shared<DataThingsGeneral>();
        body->Directory = "Test";
        for (std::string* clip : {&body->Wait, &body->Walk, &body->Attack, &body->Attack2, &body->Attack3,
                                  &body->Attack5, &body->Attack6, &body->Attack7, &body->Attack8, &body->Spell1,
                                  &body->Spell2, &body->Defense, &body->Pain, &body->Death, &body->Win}) {
            *clip = "f0,f1,f2,f3";
        }
        for (WarControl::ManPtr* man : {&War().leftGeneral, &War().rightGeneral, &War().m_aideLeft, &War().m_aideRight}) {
            if (*man != nullptr && m_testBodies) {
                General(*man).m_animGeneralData = body;
            }
        }
        BattleFightingControl_CS::Instance().Initialize();
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().SetIsPause(false);
        BattleDraw::Clear();
    }

    static GeneralControl& General(const WarControl::ManPtr& man) { return dynamic_cast<GeneralControl&>(*man); }
    GeneralControl& Left() { return General(War().leftGeneral); }
    GeneralControl& Right() { return General(War().rightGeneral); }

    static void PlaceAt(HumanEntity& man, float x, float z = 0)
    {
        man.SetPosition({x, 0, z});
        man.CheckLocationState();
    }

    // One frame of the battle and of the HUD's gauges.
    void Step()
    {
        app.RunFrame();
        War().Update();
        BattleFightingControl_CS::Instance().Update();
    }

    // The log lines that start with `prefix`.
    size_t Lines(std::string_view prefix) const
    {
        size_t count = 0;
        for (const std::string& text : log.Texts()) {
            count += text.starts_with(prefix);
        }
        return count;
    }

    std::shared_ptr<GeneralInfo> left, right, leftAide, rightAide;
    // The fields' generals get the test's bodies in place of the rows they were built with.
    bool m_testBodies = true;
};
