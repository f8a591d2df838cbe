/*
 * Works out who leaves a city when a computer king sends armies out. A large order is first cut
 * into group sizes; for each group the garrison is sorted in place and then read from the back, so
 * the order of the list decides who goes. Picking has lasting effects: chosen generals and
 * captives are detached from the city at once, and its officers are chosen anew. The sum of money
 * is only reported back.
 */
#include "campaign/ArmyMoveSelection.h"

#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <utility>

std::vector<int> ArmyMoveSelection::GroupSizes(int num, int maxNum)
{
    std::vector<int> sizes;
    if (maxNum < 1) {
        return sizes;
    }
    for (; num > 0; num -= maxNum) {
        sizes.push_back(std::min(maxNum, num));
    }
    return sizes;
}

void ArmyMoveSelection::SortGarrison(CityInfo& city)
{
    DataManager& store = RecordsWorld::Data();
    // A name the store does not know counts as strength 0 and sorts to the weak end.
    auto strength = [&store](const std::string& name) {
        std::shared_ptr<GeneralInfo> general = store.Generals().Find(name);
        return general ? general->Strength : 0;
    };
    std::vector<std::string>& garrison = city.Generals;
    for (size_t p = 0; p < garrison.size(); ++p) {
        for (size_t q = p + 1; q < garrison.size(); ++q) {
            if (strength(garrison[q]) < strength(garrison[p])) {
                std::swap(garrison[p], garrison[q]);
            }
        }
    }
    // The swap sends the front general to the king's old place. Strengths 70, 40 and a king of 90
    // sort to 40, 70, 90 and end as 90, 70, 40, so the 40 is then read first.
    auto king = std::find(garrison.begin(), garrison.end(), city.King());
    if (!city.King().empty() && king != garrison.end()) {
        std::iter_swap(garrison.begin(), king);
    }
}

ArmyMoveSelection::Selection ArmyMoveSelection::Select(const std::string& fromCity, int num,
                                                       engine::RandomGenerator& random)
{
    Selection selection;
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<CityInfo> city = store.GetCityInfo(fromCity);
    if (!city) {
        return selection;
    }
    selection.money = random.Range(0, city->Money());
    SortGarrison(*city);
    // Walks by position: a general who leaves shortens the list, so the position is checked against it each time.
    for (int position = static_cast<int>(city->Generals.size()) - 1; position >= 0 && num > 0; --position) {
        if (static_cast<size_t>(position) >= city->Generals.size()) {
            engine::Log::Error("Error: SetArmyMoveToCity cityName" + fromCity);
            break;
        }
        const std::string name = city->Generals[static_cast<size_t>(position)];
        std::shared_ptr<GeneralInfo> general = store.Generals().Find(name);
        // Passed over without lowering num, so the search goes on towards the front for a
        // replacement.
        if (!general || general->CurHP() <= kWornHealth || general->Name == general->King()) {
            continue;
        }
        general->SetCity({});
        selection.generals.push_back(name);
        if (name == city->Major) {
            selection.major = name;
        }
        if (name == city->Wise) {
            selection.wise = name;
        }
        --num;
    }
    if (selection.generals.empty()) {
        return selection;
    }
    // A copy, so detaching the captives one by one cannot change the list being walked.
    std::vector<std::string> prisons = city->Prisons();
    if (!prisons.empty() && random.Value() > kPrisonChance) {
        for (const std::string& name : prisons) {
            if (std::shared_ptr<GeneralInfo> prisoner = store.Generals().Find(name)) {
                prisoner->SetCity({});
            }
        }
        selection.prisons = std::move(prisons);
    }
    city->FindMajorWise();
    return selection;
}
