#include "framework/startup/GamePublic.h"

#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"
#include "framework/ResourcesManager.h"

#include <string>
#include <string_view>

namespace {

const char* const kGodList = "Config/Extend/God";
const char* const kHideCityList = "Config/Extend/CityHide";
const char* const kTimesYear = "Config/Extend/TimesYear";

// The names of a text resource, one a line, in file order: each line trimmed (a Windows line end with it), blank
// lines dropped. False when the resource is missing.
bool AppendLines(const char* path, std::vector<std::string>& names)
{
    std::optional<std::string> text = ResourcesManager::Instance().LoadText(path);
    if (!text) {
        return false;
    }
    for (std::string_view line : engine::TextTools::Split(*text, '\n')) {
        std::string_view name = engine::TextTools::TrimWhiteSpace(line);
        if (!name.empty()) {
            names.emplace_back(name);
        }
    }
    return true;
}

} // namespace

void GamePublic::InitTimesList()
{
    m_listTimes.clear();
    if (!LuaDataManager::VarnekSystem) {
        return;
    }
    for (const std::string& entry : LuaDataManager::VarnekSystem->Times) {
        std::vector<std::string_view> fields = engine::TextTools::Split(entry, ',');
        if (fields.size() < 2) {
            // Entry i names scenario i + 1, so a damaged entry keeps its place (under its own text) rather than
            // shifting every later era onto the wrong scenario; one damaged entry must not stop the start-up.
            engine::Log::Error("InitTimesList: the era entry \"" + entry + "\" has no name; it keeps its place");
            m_listTimes.emplace_back(engine::TextTools::TrimWhiteSpace(entry));
            continue;
        }
        m_listTimes.emplace_back(engine::TextTools::TrimWhiteSpace(fields[1]));
    }
}

void GamePublic::InitGodList()
{
    m_listGod->clear();
    AppendLines(kGodList, *m_listGod);
}

void GamePublic::InitTimesYear()
{
    *m_dataTimesYear = XMLDataTimesYear::LoadConfig(kTimesYear);
}

void GamePublic::InitHideCitys()
{
    AppendLines(kHideCityList, *m_listHideCitys);
}

void GamePublic::LogUnknownNames()
{
    const auto logOnce = [this](const std::string& what, const std::string& name) {
        if (m_loggedUnknownNames.insert(what + name).second) {
            engine::Log::Warning(what + name);
        }
    };
    for (const std::string& name : *m_listGod) {
        if (!m_datamanager->KingsTable() || !m_datamanager->Kings().ContainsKey(name)) {
            logOnce(std::string("The god list names a king the scenario does not have: "), name);
        }
    }
    for (const std::string& name : *m_listHideCitys) {
        if (!m_datamanager->CitysTable() || !m_datamanager->Citys().ContainsKey(name)) {
            logOnce(std::string("The hidden-city list names a city the scenario does not have: "), name);
        }
    }
}
