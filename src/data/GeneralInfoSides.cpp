// A general changing sides, and a king's faction passing on when its king does.
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/FactionTransfer.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"

#include <algorithm>

namespace {

bool Lists(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void RedrawCityFlag(const std::string& cityName)
{
    if (RecordsWorld::SetCityFlag) {
        RecordsWorld::SetCityFlag(cityName);
    }
}

} // namespace

// The order matters: a king's faction is handed over while his record still names it, then he
// leaves his place, and then he is entered on the new side. A general already serving the named
// king, or one without a king sent toward no king, is left as he is.
void GeneralInfo::ChangeTheKing(const std::string& kingName)
{
    if (m_king == kingName) {
        return;
    }
    if (Status == kOnMap && Name == m_king) {
        HandOverFaction();
    }
    if (Status == kOnMap) {
        LeavePlace();
    }
    if (kingName.empty() || kingName == RecordsWorld::Thief()) {
        SetKing({});
        SetPrisoner({});
        SetCity({});
        // Set last, since the setters above keep the membership lists only for generals on the
        // map.
        Status = kExecuted;
        return;
    }
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<KingInfo> king = store.GetKingInfo(kingName);
    if (!king) {
        return;
    }
    std::shared_ptr<GeneralInfo> own = store.Generals().Find(kingName);
    std::string target = own ? own->City() : std::string();
    // The king may be outside any city; then his first city serves, and a king without cities is
    // looked for in the armies.
    if (target.empty()) {
        if (!king->Citys.empty()) {
            target = king->Citys.front();
        } else {
            for (const std::shared_ptr<ArmyInfo>& army : store.Armys()) {
                if (Lists(army->Generals, kingName)) {
                    army->Generals.push_back(Name);
                    break;
                }
            }
        }
    }
    // On the map first, or SetKing would do nothing. The king comes before the city, because
    // SetCity makes a general a captive in a city of another king.
    Status = kOnMap;
    SetKing(kingName);
    SetPrisoner({});
    SetCity(target);
}

void GeneralInfo::HandOverFaction()
{
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<KingInfo> old = store.GetKingInfo(m_king);
    if (!old) {
        return;
    }
    if (old->Generals.size() == 1 && old->Generals.front() == Name) {
        if (m_prisoner.empty() && !m_city.empty()) {
            std::shared_ptr<CityInfo> city = store.Citys().Find(m_city);
            if (city && city->King() == old->Name) {
                city->SetKing({});
                RedrawCityFlag(city->Name);
            }
        }
        SetKing({});
        SetPrisoner({});
        SetCity({});
        // Removed only after the setters have run, so that they still find the record and can take
        // him off its list.
        store.Kings().Remove(old->Name);
        return;
    }

    // A faction without another serving general passes to the bandits.
    std::string successor;
    // Picks the first general other than the departing one: both {him, A, B} and {A, him, B} give
    // A.
    if (!old->Generals.empty()) {
        successor = old->Generals.front() != Name ? old->Generals.front()
                                                  : (old->Generals.size() > 1 ? old->Generals[1] : std::string());
    }
    if (successor.empty()) {
        successor = RecordsWorld::Thief();
    }
    // A successor who already leads a faction of that name keeps it and takes this one over.
    if (successor != RecordsWorld::Thief() && !store.GetKingInfo(successor)) {
        // Flag, alliances, enemies and closeness are copied here; cities, generals and items are
        // not. The record is stored before PassOn is given the name.
        auto heir = std::make_shared<KingInfo>();
        heir->Active = true;
        heir->Name = successor;
        heir->FlagNum = old->FlagNum;
        heir->Select = old->Select;
        heir->Type = old->Type;
        heir->Index = old->Index;
        heir->Alliance = old->Alliance;
        heir->AllianceTime = old->AllianceTime;
        heir->Enemy = old->Enemy;
        heir->EnemyCity = old->EnemyCity;
        heir->Closeness = old->Closeness;
        store.Kings().Add(successor, heir);
    }
    FactionTransfer::PassOn(*old, successor);
}

// Without a city he is looked for in the armies, as a member or as a captive. A captive in a city
// is left for ChangeTheKing to release, and a serving general leaves the garrison.
void GeneralInfo::LeavePlace()
{
    DataManager& store = RecordsWorld::Data();
    auto& armys = store.Armys();
    if (m_city.empty()) {
        for (auto it = armys.begin(); it != armys.end(); ++it) {
            ArmyInfo& army = **it;
            if (m_prisoner.empty() && Lists(army.Generals, Name)) {
                std::erase(army.Generals, Name);
                if (army.Generals.empty()) {
                    // The hook runs before the erase, while the reference to the army is still
                    // valid. The loop has to end afterwards, since the erase invalidates its
                    // iterator.
                    if (RecordsWorld::DestroyArmyCtrl) {
                        RecordsWorld::DestroyArmyCtrl(army);
                    }
                    armys.erase(it);
                } else {
                    army.FindMajorWise();
                }
                return;
            }
            if (!m_prisoner.empty() && Lists(army.Prisons, Name)) {
                std::erase(army.Prisons, Name);
                return;
            }
        }
        return;
    }
    if (!m_prisoner.empty()) {
        return;
    }
    const std::string cityName = m_city;
    SetCity({});
    std::shared_ptr<CityInfo> city = store.Citys().Find(cityName);
    if (!city) {
        return;
    }
    // He is already out of the garrison, so an empty list means he was the last one.
    if (!city->Generals.empty()) {
        city->FindMajorWise();
        return;
    }
    city->SetKing({});
    // The captives of a city nobody holds go free, and free means serving nobody and held by nobody.
    for (const std::string& name : city->Prisons()) {
        if (std::shared_ptr<GeneralInfo> captive = store.Generals().Find(name)) {
            // Written directly, because SetPrisoner with an empty name would put the captive back
            // among his king's generals.
            captive->m_prisoner.clear();
            captive->m_king.clear();
            captive->Status = kFree;
        }
    }
}
