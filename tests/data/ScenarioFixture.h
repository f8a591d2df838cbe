#pragma once

#include "data/RecordsFixture.h"
#include "data/XMLReadTimesSystem.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <fstream>
#include <sstream>

// The tiny scenario of the fixture folder (two kings, two cities, three generals, one road) with the items,
// skills, formations and troop kinds its sheets name. LoadScenario reads its five sheets into the config holder
// and builds the store from them, as loading an era does.
class ScenarioTest : public RecordsTest
{
protected:
    ScenarioTest()
    {
        itemRows = R"(<R Name="双股剑" TYPE="JEWEL_WEAPON" STR="4" Level="3" Sort="1"/>)"
                   R"(<R Name="倚天剑" TYPE="JEWEL_WEAPON" STR="6" Attrib="ONLYONE" Sort="2"/>)"
                   R"(<R Name="青龙刀" TYPE="JEWEL_WEAPON" STR="5" Sort="3"/>)"
                   R"(<R Name="的卢" TYPE="JEWEL_HORSE" MaxHP="10" Sort="4"/>)"
                   R"(<R Name="绝影" TYPE="JEWEL_HORSE" MaxHP="8" Sort="5"/>)";
    }

    static SheetText ScenarioSheet(const std::string& suffix)
    {
        const std::string name = "Times1_" + suffix;
        std::ifstream in(std::filesystem::path(TIANXIA_FIXTURES) / "data" / "scenario" / (name + ".xml"),
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SheetText{"Config/kq02/" + name, text.str()};
    }

    // The fixture's sheets, each replaceable by a test before the store is built.
    void ReadScenarioSheets()
    {
        LoadSheets();
        LuaDataManager::TimesSystem = XMLReadTimesSystem::GetData(ScenarioSheet("System"));
        LuaDataManager::King = std::make_shared<XMLReadKing>(ScenarioSheet("King"));
        LuaDataManager::City = std::make_shared<XMLReadCity>(ScenarioSheet("City"));
        LuaDataManager::General =
            std::make_shared<XMLReadGeneral>(ScenarioSheet("General"), DataManager::GetForceList());
        LuaDataManager::Path = std::make_shared<XMLReadPath>(ScenarioSheet("Path"));
    }

    void LoadScenario()
    {
        ReadScenarioSheets();
        Store().InitDataManager();
    }
};
