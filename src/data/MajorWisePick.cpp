/*
 * Picks one name out of a list by strength or intellect, and adds up troops, looking each name up
 * in the shared store when it is needed. Nothing is cached, so the results follow the store's
 * present state.
 */
#include "data/MajorWisePick.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"

namespace {

std::shared_ptr<GeneralInfo> Find(const std::string& name)
{
    return RecordsWorld::Data().Generals().Find(name);
}

int StrengthOf(const std::string& name)
{
    std::shared_ptr<GeneralInfo> general = Find(name);
    return general ? general->Strength : 0;
}

int IntellectOf(const std::string& name)
{
    std::shared_ptr<GeneralInfo> general = Find(name);
    return general ? general->Intellect : 0;
}

} // namespace

std::string MajorWisePick::PickMajor(const std::vector<std::string>& generals, const std::string& king)
{
    if (generals.empty()) {
        return {};
    }
    std::string candidate = generals[0];
    for (size_t i = 1; i < generals.size(); ++i) {
        // The king takes the place whatever his strength, but a stronger general after him takes
        // it back: strengths 90, 70 (the king) and 80 give the third name.
        if (StrengthOf(generals[i]) > StrengthOf(candidate) || generals[i] == king) {
            candidate = generals[i];
        }
    }
    return candidate;
}

std::string MajorWisePick::PickWise(const std::vector<std::string>& generals)
{
    if (generals.empty()) {
        return {};
    }
    // The first name needs no lookup, so a list of names all unknown to the store still gives its
    // first one.
    std::string candidate = generals[0];
    for (size_t i = 1; i < generals.size(); ++i) {
        if (IntellectOf(generals[i]) > IntellectOf(candidate)) {
            candidate = generals[i];
        }
    }
    return candidate;
}

int MajorWisePick::TotalSoldier(const std::vector<std::string>& generals)
{
    int total = 0;
    for (const std::string& name : generals) {
        // An unknown name adds nothing, and an empty list totals 0.
        if (std::shared_ptr<GeneralInfo> general = Find(name)) {
            total += general->SoldierCur() + general->KnightCur();
        }
    }
    return total;
}
