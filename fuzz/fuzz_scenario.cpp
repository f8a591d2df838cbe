// Builds the store from a scenario whose sheets are the test scenario's with one of them replaced by arbitrary text,
// each of the five in turn, then asks for its name lists: a sheet that names kings, cities, generals, skills or
// items the scenario lacks, or that is no sheet at all, may log and repair but never crash.
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLReadTimesSystem.h"
#include "engine/core/Log.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"

#include "TianxiaSourcePaths.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

const std::array<const char*, 5> kSheets = {"System", "King", "City", "General", "Path"};

SheetText FixtureSheet(const char* suffix)
{
    const std::string name = std::string("Times1_") + suffix;
    std::ifstream in(std::filesystem::path(TIANXIA_FIXTURES) / "data" / "scenario" / (name + ".xml"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SheetText{"Config/kq02/" + name, text.str()};
}

void Build(const std::array<SheetText, 5>& sheets)
{
    LuaDataManager::TimesSystem = XMLReadTimesSystem::GetData(sheets[0]);
    LuaDataManager::King = std::make_shared<XMLReadKing>(sheets[1]);
    LuaDataManager::City = std::make_shared<XMLReadCity>(sheets[2]);
    LuaDataManager::General = std::make_shared<XMLReadGeneral>(sheets[3], DataManager::GetForceList());
    LuaDataManager::Path = std::make_shared<XMLReadPath>(sheets[4]);
    DataManager& store = RecordsWorld::Data();
    store.InitDataManager();
    store.GetKingList();
    store.GetCheakerGeneralList();
    store.GetSearchGeneralList();
    store.GetPrisons();
    store.CheckGeneralGrowUp();
    store.CheckData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::array<SheetText, 5> fixture = [] {
        engine::Log::SetEnabled(false);
        auto config = std::make_shared<DataGlobalConfig_CS>();
        config->Thief = "黄巾";
        config->TroopFlag = "9";
        GlobalConfig::Data = config;
        std::array<SheetText, 5> sheets;
        for (size_t i = 0; i < kSheets.size(); ++i) {
            sheets[i] = FixtureSheet(kSheets[i]);
        }
        return sheets;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t i = 0; i < fixture.size(); ++i) {
        std::array<SheetText, 5> sheets = fixture;
        sheets[i].text = text;
        try {
            Build(sheets);
        } catch (const std::runtime_error&) {
            // A reader's own error for text that is no sheet; the store is not built from it.
        }
    }
    return 0;
}
