/*
 * Holds a scenario as XML row strings and turns them into the static sheet readers and the record
 * store that data tests work on. The constructor clears the shared state and sets what the rows do
 * not carry: the global config and the formation and troop kind tables. A test may then edit the
 * rows and call BuildStore, which parses them through LoadSheets and makes one record for each
 * key. Readers, world and config are reached through statics, so the destructor clears them again.
 */
#pragma once

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/SheetTestSupport.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

// A small scenario in hand: three kings and a bandit faction named in the global config, four cities (one without
// a king), a few generals, items, skills, formations and troop kinds. Tests change the rows before BuildStore,
// which builds kings, then cities, then generals in sheet order, as a scenario load does.
class RecordsTest : public EngineTest
{
protected:
    // No row of kingRows has this name, so with the default rows BuildStore makes this king by
    // hand.
    static constexpr const char* kThief = "黄巾";

    std::string kingRows = R"(<R NAME="刘备" FLAGNUM="3" SELECT="1" Type="2"/>)"
                           R"(<R NAME="曹操" FLAGNUM="5" SELECT="1" Type="1"/>)"
                           R"(<R NAME="孙权" FLAGNUM="7" SELECT="0" Type="1"/>)";
    // Only 成都 carries every attribute used here. The other rows leave some out, 许昌 has a negative
    // MONEY and 荒城 an empty KING, so readers meet absent, negative and empty values.
    std::string cityRows =
        R"(<R NAME="成都" KING="刘备" MAJOR="刘备" WISE="" POPULATION="300000" DEFENSE="80" MONEY="500" )"
        R"(POS="100,200" FLAGPOS="110,190" RATE="3" FLAGS="1" SHAPE="城"/>)"
        R"(<R NAME="许昌" KING="曹操" MAJOR="曹操" POPULATION="600000" MONEY="-5" POS="300,100" RATE="4"/>)"
        R"(<R NAME="建业" KING="孙权" MAJOR="孙权" POPULATION="20000" POS="400,300" RATE="1"/>)"
        R"(<R NAME="荒城" KING="" POPULATION="5000" RATE="0"/>)";
    // Each CITY names a row of cityRows, and each Weapon and Horse a row of itemRows, so a rename
    // there has to be made here too. Only 刘备 has a POS, which lists two cities parted by a space.
    std::string generalRows =
        R"(<R NAME="刘备" STR="80" INT="85" BaseHP="100" BaseMP="50" CITY="成都" Status="未" TYPE="3" )"
        R"(Weapon="青釭剑" Horse="的卢" POS="成都 许昌"/>)"
        R"(<R NAME="关羽" STR="98" INT="70" BaseHP="120" BaseMP="30" CITY="成都" Status="登" TYPE="1" )"
        R"(Weapon="青釭剑" Horse="的卢"/>)"
        R"(<R NAME="张飞" STR="96" INT="40" BaseHP="120" BaseMP="20" CITY="成都" Status="登" TYPE="2" )"
        R"(Weapon="青釭剑" Horse="的卢"/>)"
        R"(<R NAME="曹操" STR="75" INT="95" BaseHP="100" BaseMP="80" CITY="许昌" Status="登" TYPE="1" )"
        R"(Weapon="青釭剑" Horse="的卢"/>)"
        R"(<R NAME="张辽" STR="92" INT="78" BaseHP="110" BaseMP="40" CITY="许昌" Status="登" TYPE="1" )"
        R"(Weapon="青釭剑" Horse="的卢"/>)"
        R"(<R NAME="孙权" STR="70" INT="80" BaseHP="100" BaseMP="60" CITY="建业" Status="登" TYPE="4" )"
        R"(Weapon="青釭剑" Horse="的卢"/>)"
        R"(<R NAME="隐士" STR="30" INT="99" BaseHP="60" BaseMP="90" CITY="荒城" Status="未" TYPE="1" )"
        R"(Weapon="青釭剑" Horse="的卢"/>)";
    // The Sort values run 900, 1, 2, 5, 0, 3, so the order of the rows differs from the order by
    // Sort.
    std::string itemRows = R"(<R Name="青釭剑" TYPE="JEWEL_WEAPON" STR="5" Sort="900"/>)"
                           R"(<R Name="铁剑" TYPE="JEWEL_WEAPON" Sort="1"/>)"
                           R"(<R Name="倚天剑" TYPE="JEWEL_WEAPON" Attrib="ONLYONE" Sort="2"/>)"
                           R"(<R Name="的卢" TYPE="JEWEL_HORSE" MaxHP="10" Sort="5"/>)"
                           R"(<R Name="玉玺" TYPE="JEWEL_THING" INT="3" Sort="0"/>)"
                           R"(<R Name="丹药" TYPE="JEWEL_MISC" Sort="3"/>)";
    // These Sequence numbers do not overlap those of wiseRows, so a number found in one sheet is
    // absent from the other.
    std::string magicRows = R"(<R Sequence="15" NAME="突击"/><R Sequence="16" NAME="乱舞"/>)";
    std::string wiseRows = R"(<R Sequence="21" NAME="火计"/><R Sequence="22" NAME="水计"/>)";

    RecordsTest()
    {
        // The statics outlive a fixture object, so whatever ran earlier in the process is cleared
        // before anything is set.
        RecordsWorld::Reset();
        LuaDataManager::Reset();
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->Thief = kThief;
        config->TroopFlag = "9";
        GlobalConfig::Data = config;
        // These two tables come from no sheet and LoadSheets leaves them alone, so they are set
        // once here. The first row listed has ID 2 and the second ID 1: the written order is not
        // the order of the IDs.
        LuaDataManager::Battle = Lua<DataBattle>({{"锋矢", 2}, {"鱼鳞", 1}});
        LuaDataManager::Force = Lua<DataForce>({{"步兵", 1}, {"骑兵", 2}});
    }
    ~RecordsTest() override
    {
        RecordsWorld::Reset();
        LuaDataManager::Reset();
        GlobalConfig::Data.reset();
    }

    // The sheets read from the rows, then the records built as a scenario load builds them.
    void BuildStore()
    {
        // The loops below take their keys from the readers, so these must be in place first.
        LoadSheets();
        DataManager& store = Store();
        // The record's constructor is given only the name, so the sheet data it draws on has to be
        // loaded by now.
        for (const std::string& name : LuaDataManager::King->Data()->Keys()) {
            store.Kings().Add(name, std::make_shared<KingInfo>(name));
        }
        // A test may put the bandits into kingRows. Their record is then already there and is
        // kept; otherwise one is made with the default constructor, as there is no row to read.
        if (!store.GetKingInfo(kThief)) {
            auto thief = std::make_shared<KingInfo>();
            thief->Active = true;
            thief->Name = kThief;
            store.Kings().Add(kThief, thief);
        }
        for (const std::string& name : LuaDataManager::City->Data()->Keys()) {
            store.Citys().Add(name, std::make_shared<CityInfo>(name));
        }
        for (const std::string& name : LuaDataManager::General->Data()->Keys()) {
            store.Generals().Add(name, std::make_shared<GeneralInfo>(name));
        }
    }

    // Wraps each row string in a sheet and gives it to its reader. The readers are replaced whole,
    // so another call reads the rows as they are then, but it makes no records itself.
    void LoadSheets()
    {
        LuaDataManager::King = std::make_shared<XMLReadKing>(Sheet(kingRows));
        LuaDataManager::City = std::make_shared<XMLReadCity>(Sheet(cityRows));
        // The general reader takes the force list as its second argument, so the list is made
        // before it.
        const std::vector<std::string> forces = DataManager::GetForceList();
        LuaDataManager::General = std::make_shared<XMLReadGeneral>(Sheet(generalRows), forces);
        LuaDataManager::Item = std::make_shared<XMLReadItem>(Sheet(itemRows));
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>(Sheet(magicRows));
        LuaDataManager::Wise = std::make_shared<XMLReadWise>(Sheet(wiseRows));
    }

    static DataManager& Store() { return RecordsWorld::Data(); }
    // The name must already be in the store, because the result of Find is dereferenced without a
    // check. King and City need the same.
    static GeneralInfo& General(const std::string& name) { return *Store().Generals().Find(name); }
    static KingInfo& King(const std::string& name) { return *Store().Kings().Find(name); }
    static CityInfo& City(const std::string& name) { return *Store().Citys().Find(name); }

    // A general made by hand and added to the store, off the map until the test seats him.
    static GeneralInfo& AddGeneral(const std::string& name, int strength = 50, int intellect = 50)
    {
        // Made without a sheet row, so fields not set below keep their defaults.
        auto general = std::make_shared<GeneralInfo>();
        general->Name = name;
        general->Strength = strength;
        general->Intellect = intellect;
        Store().Generals().Add(name, general);
        // After the return the store's pointer keeps the general alive, so the reference must not
        // be used once the record is removed or the world is reset.
        return *general;
    }

    // The generals are given by name only; nothing here creates them or looks them up.
    std::shared_ptr<ArmyInfo> AddArmy(const std::string& king, std::vector<std::string> generals)
    {
        auto army = std::make_shared<ArmyInfo>();
        army->King = king;
        army->Generals = std::move(generals);
        Store().AddArmy(army);
        return army;
    }

    // Makes a loader in memory from pairs of name and ID. T needs the fields ShortName and ID: the
    // pair 骑兵 and 2 becomes a record with that ShortName and ID 2, stored under the key 骑兵.
    template <class T> static std::shared_ptr<LuaDataLoader> Lua(std::vector<std::pair<std::string, int>> rows)
    {
        auto loader = std::make_shared<LuaDataLoader>();
        for (const auto& [name, id] : rows) {
            auto record = std::make_shared<T>();
            record->ShortName = name;
            record->ID = id;
            loader->Data()[LuaDataKey(name)] = engine::Value(record);
        }
        return loader;
    }
};
