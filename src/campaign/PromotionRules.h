#pragma once

#include "data/XMLDataGeneralPromotion.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GeneralInfo;

// Who holds which title and who may be given one, apart from any view. `generals` are a king's generals in his list
// order, the king himself left out.
struct PromotionRules
{
    using Generals = std::vector<std::shared_ptr<GeneralInfo>>;
    // Title to the general who holds it.
    using Holders = std::map<std::string, std::string>;

    // The holders of the table's titles; a title met again leaves the general seen earlier without it, so each
    // title has one holder afterwards.
    static Holders CollectHolders(const Generals& generals, const XMLDataGeneralPromotion::Dictionary& titles);
    // A title is offered only to a king with at least its number of cities.
    static bool CityGateOpen(int kingCities, const XMLDataGeneralPromotion& title);
    // In list order: the generals, other than the current holder, who reach the title's level, strength and
    // intellect.
    static std::vector<std::string> Candidates(const Generals& generals, const std::string& holder,
                                               const XMLDataGeneralPromotion& title);
    // Gives `title` to `general`: the old holder (looked up in `generals`) loses it. Returns the title the general
    // gave up for it when that one had been held, now without a holder; empty otherwise.
    static std::string Confer(const std::string& title, GeneralInfo& general, Holders& holders,
                              const Generals& generals);
};
