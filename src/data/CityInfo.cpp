/*
 * Builds a city record from its scenario sheet row and keeps owner, captives and derived limits in
 * step. The owner is stored on both sides, as a name here and as this city's name in the king's
 * Citys, so SetKing looks both kings up in the shared store. Kings must therefore be in the store
 * before cities are built. Garrison work goes through MajorWisePick, while the size limits come
 * from fixed population steps.
 */
#include "data/CityInfo.h"

#include "data/DataCity.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/MajorWisePick.h"
#include "data/RecordsWorld.h"
#include "framework/UtilityText.h"

#include <algorithm>

CityInfo::CityInfo(const std::string& name) : Name(name)
{
    // Without a loaded sheet or a matching row, the blank record below supplies the fields, so
    // construction still completes.
    std::shared_ptr<DataCity> row = LuaDataManager::City ? LuaDataManager::City->GetInfoByName(name) : nullptr;
    const DataCity empty;
    const DataCity& r = row ? *row : empty;
    DataManager& store = RecordsWorld::Data();
    // Name is already set by the initialiser list, which SetKing needs to enter this city in the
    // king's Citys.
    SetKing(store.GetKingInfo(r.KING) ? r.KING : std::string());
    Major = r.MAJOR;
    Wise = r.WISE;
    Population = UtilityText::GetDataInt(r.POPULATION);
    Defense = UtilityText::GetDataInt(r.DEFENSE);
    SetMoney(UtilityText::GetDataInt(r.MONEY));
    Pos = UtilityText::GetPoint(r.POS);
    FlagPos = UtilityText::GetPoint(r.FLAGPOS);
    SHAPE = r.SHAPE.value_or(std::string());
    Rate = UtilityText::GetDataInt(r.RATE);
    Flags = UtilityText::GetDataInt(r.FLAGS);
    const auto& hidden = RecordsWorld::ListHideCitys.Get();
    IsHide = std::find(hidden.begin(), hidden.end(), Name) != hidden.end();
    // These two limits are worked out from Rate and Population, so they must come after both are
    // read.
    GeneralMax = GeneralMaxFor(Rate, Population);
    ReservistMax = ReservistMaxFor(Population);
}

void CityInfo::SetKing(const std::string& kingName)
{
    DataManager& store = RecordsWorld::Data();
    if (!m_king.empty()) {
        if (std::shared_ptr<KingInfo> old = store.GetKingInfo(m_king)) {
            // The old owner is left first, so setting the same king again moves the city to the
            // end of his Citys.
            std::erase(old->Citys, Name);
        }
    }
    m_king = kingName;
    if (m_king.empty()) {
        return;
    }
    if (std::shared_ptr<KingInfo> king = store.GetKingInfo(m_king)) {
        if (std::find(king->Citys.begin(), king->Citys.end(), Name) == king->Citys.end()) {
            king->Citys.push_back(Name);
        }
        return;
    }
    // Reached only when the store has no such king; clearing the name keeps King() from naming an
    // owner without a record.
    m_king.clear();
}

void CityInfo::SetMoney(int value)
{
    m_money = std::max(value, 0);
}

std::vector<std::string> CityInfo::Prisons()
{
    std::vector<std::string> prisons;
    // Walks every general in the store, since captives are not listed in the city itself. The call
    // may also change generals, as SetPrisoner below hands them over. A city without a king leaves
    // their captor alone.
    for (const auto& [name, general] : RecordsWorld::Data().Generals()) {
        if (general->Prisoner().empty() || general->City() != Name) {
            continue;
        }
        if (!m_king.empty() && general->Prisoner() != m_king) {
            general->SetPrisoner(m_king);
        }
        prisons.push_back(name);
    }
    return prisons;
}

int CityInfo::TotalSoldier() const
{
    return MajorWisePick::TotalSoldier(Generals);
}

int CityInfo::GetCityLevel() const
{
    if (Rate == 0) {
        return 0;
    }
    // With a Rate other than 0, 239999 people give level 1, 240000 give 2 and 520000 give 3.
    if (Population < 240000) {
        return 1;
    }
    return Population < 520000 ? 2 : 3;
}

void CityInfo::CheckGeneralMax()
{
    GeneralMax = GeneralMaxFor(Rate, Population);
}

void CityInfo::FindMajorWise()
{
    // A city without a king or garrison keeps its present names, such as those read from the
    // sheet.
    if (Generals.empty() || m_king.empty()) {
        return;
    }
    if (std::find(Generals.begin(), Generals.end(), Major) == Generals.end()) {
        Major = MajorWisePick::PickMajor(Generals, m_king);
    }
    if (std::find(Generals.begin(), Generals.end(), Wise) == Generals.end()) {
        Wise = MajorWisePick::PickWise(Generals);
    }
}

int CityInfo::GeneralMaxFor(int rate, int population)
{
    // The steps at 240000 and 520000 match GetCityLevel, so level 2 allows 40 generals and level 3
    // allows 50; level 1 is split at 30000 into 20 and 30.
    if (rate == 0 || population <= 30000) {
        return 20;
    }
    if (population <= 239999) {
        return 30;
    }
    return population <= 519999 ? 40 : 50;
}

int CityInfo::ReservistMaxFor(int population)
{
    if (population <= 10000) {
        return 100;
    }
    if (population <= 149999) {
        return 150;
    }
    // Whole-number division joins the steps smoothly: 150000 gives 150, 320500 gives 320 and
    // 500999 gives 500, the cap.
    return population < 501000 ? population / 1000 : 500;
}
