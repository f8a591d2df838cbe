/*
 * Keeps two records of conferred titles in step: the Title field on the generals and the Holders
 * map from title to general name. CollectHolders builds the map from the fields, Candidates
 * filters generals by a title's minimums, and Confer updates both records together. The map stores
 * names, so Confer finds the old holder by comparing Name.
 */
#include "campaign/PromotionRules.h"

#include "data/GeneralInfo.h"

PromotionRules::Holders PromotionRules::CollectHolders(const Generals& generals,
                                                       const XMLDataGeneralPromotion::Dictionary& titles)
{
    Holders holders;
    std::map<std::string, GeneralInfo*> seen;
    for (const std::shared_ptr<GeneralInfo>& general : generals) {
        if (!general || general->Title.empty() || !titles.contains(general->Title)) {
            continue;
        }
        // try_emplace leaves an existing entry alone and reports it through fresh. With A then B
        // both titled T, A's Title is emptied, and both maps end on B.
        auto [it, fresh] = seen.try_emplace(general->Title, general.get());
        if (!fresh) {
            it->second->Title.clear();
            it->second = general.get();
        }
        holders[general->Title] = general->Name;
    }
    return holders;
}

bool PromotionRules::CityGateOpen(int kingCities, const XMLDataGeneralPromotion& title)
{
    return kingCities >= title.City;
}

std::vector<std::string> PromotionRules::Candidates(const Generals& generals, const std::string& holder,
                                                    const XMLDataGeneralPromotion& title)
{
    std::vector<std::string> names;
    for (const std::shared_ptr<GeneralInfo>& general : generals) {
        if (!general || general->Name == holder) {
            continue;
        }
        if (general->Level >= title.Level && general->Strength >= title.Strength &&
            general->Intellect >= title.Intellect) {
            names.push_back(general->Name);
        }
    }
    return names;
}

std::string PromotionRules::Confer(const std::string& title, GeneralInfo& general, Holders& holders,
                                   const Generals& generals)
{
    if (auto held = holders.find(title); held != holders.end()) {
        for (const std::shared_ptr<GeneralInfo>& old : generals) {
            if (old && old->Name == held->second) {
                old->Title.clear();
            }
        }
    }
    holders[title] = general.Name;
    // Read only after the loop above: a listed general who already holds this title has been
    // cleared there, so former is empty and nothing is erased. The former != title test covers a
    // holder the loop did not reach, whose new entry would otherwise be erased.
    std::string former = general.Title;
    general.Title = title;
    if (!former.empty() && former != title && holders.erase(former) > 0) {
        return former;
    }
    return {};
}
