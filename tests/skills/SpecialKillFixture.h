#pragma once

#include "battle/BattleDraw.h"
#include "battle/GeneralFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "battle/BattleFightingView_CS.h"
#include "engine/ui/Text.h"
#include "skills/MagicExtendControl.h"

#include <memory>
#include <string>
#include <vector>

// A duel of the battle's own generals 左将 (Left) and 右将 (Right) 70 apart, with their aides, (within reach, out of blows), with special-kill tables of the test's
// own: kills are written by id, animations as rows of frame scripts in the directory "Test". The real-time clock is
// the manual one, well past the first cooldown. The HUD is the game's own, for its floating tip.
class SpecialKillTest : public GeneralTest
{
protected:
    // A kind of effect that changes nothing, for tests of the release alone.
    static constexpr int kNoEffect = 6;

    struct Kill
    {
        int id;
        int attrib = kNoEffect;
        int attack = 30;
        int release = 0;
        int fly = 0;
        int hit = 0;
        int direction = 0;
        int format = 0;
        int scale = 10;
        std::string offset = "0,0";
        std::string name = "必杀";
    };

    SpecialKillTest()
    {
        CopyContent("Prefabs/Magic/MagicAnimation.prefab.xml");
        LuaDataManager::MagicExtend = std::make_shared<XMLDataMagicExtend::Dictionary>();
        LuaDataManager::MagicExtendAnimConfig = std::make_shared<XMLDataMagicExtendAnimConfig::Dictionary>();
        LuaDataManager::GeneralMagicExtend = std::make_shared<XMLDataGeneralMagicExtend::Dictionary>();
        LuaDataManager::ObjectMagicExtend = std::make_shared<XMLDataObjectMagicExtend::Dictionary>();
        LuaDataManager::GeneralPromotion = std::make_shared<XMLDataGeneralPromotion::Dictionary>();
        GamePublic::Instance().GeneralMustKillMagic.clear();
        GamePublic::Instance().IsIntellect = false;
        CopyHud();
        Field(1, 1, "左副", "右副");
        PlaceAt(Left(), 0);
        PlaceAt(Right(), 70);
        Clock().Advance(100);
    }
    ~SpecialKillTest() override
    {
        BattleFightingControl_CS::Instance().UnInitialize();
        GamePublic::Instance().GeneralMustKillMagic.clear();
        GamePublic::Instance().IsIntellect = false;
    }

    engine::ManualClock& Clock() { return *app.GetManualClock(); }
    static MagicExtendControl& Control() { return MagicExtendControl::Instance(); }
    // The text of the HUD's floating tip.
    static std::string Tip()
    {
        engine::GameObject* message = BattleFightingControl_CS::Instance().m_view->m_floatTipsMessage.Get();
        return message->GetComponent<engine::Text>()->GetText();
    }
    std::string CasterState(int side) { return (side == 1 ? Left() : Right()).GetStateName(); }
    static engine::Vector3 PositionOf(HumanEntity& man)
    {
        return man.GetEntityObject()->GetTransform()->GetLocalPosition();
    }

    static void AddKill(const Kill& kill)
    {
        auto row = std::make_shared<XMLDataMagicExtend>();
        row->Sequence = kill.id;
        row->Name = kill.name;
        row->Attack = kill.attack;
        row->Attrib = kill.attrib;
        row->Direction = kill.direction;
        row->Format = kill.format;
        row->Scale = kill.scale;
        row->Offset = kill.offset;
        row->Release = kill.release;
        row->Fly = kill.fly;
        row->Hit = kill.hit;
        (*LuaDataManager::MagicExtend)[kill.id] = row;
    }
    static void AddAnimation(int id, const std::string& anim)
    {
        auto row = std::make_shared<XMLDataMagicExtendAnimConfig>();
        row->ID = id;
        row->Name = "anim" + std::to_string(id);
        row->Directory = "Test";
        row->Anim = anim;
        (*LuaDataManager::MagicExtendAnimConfig)[id] = row;
    }
    // The general's own special kills.
    static void GiveGeneral(const std::string& name, std::vector<int> ids)
    {
        auto row = std::make_shared<XMLDataGeneralMagicExtend>();
        row->Name = name;
        row->Magic = std::move(ids);
        (*LuaDataManager::GeneralMagicExtend)[name] = row;
    }
    static void GiveItem(const std::string& item, std::vector<int> ids)
    {
        auto row = std::make_shared<XMLDataObjectMagicExtend>();
        row->Name = item;
        row->Magic = std::move(ids);
        (*LuaDataManager::ObjectMagicExtend)[item] = row;
    }
    static void GiveTitle(const std::string& title, int id)
    {
        auto row = std::make_shared<XMLDataGeneralPromotion>();
        row->Title = title;
        row->MagicExtend = id;
        (*LuaDataManager::GeneralPromotion)[title] = row;
    }

    // The Right general leads in intellect by `lead` and has the special kill 1 of his own.
    void RightLeadsWithKill(int lead)
    {
        AddKill({1});
        GiveGeneral("右将", {1});
        right->Intellect = 50 + lead;
        left->Intellect = 50;
    }

    // Frames until the special kill ends (at most 5 s).
    void RunToFinish()
    {
        for (int frame = 0; frame < 300 && Control().IsRunning(); ++frame) {
            Step();
        }
    }
};
