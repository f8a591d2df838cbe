/*
 * Maps each strategist-skill id to a function that builds its item class, and implements
 * WiseControl::MakeItemOfClass on top of that map. Several ids can share a class: 11, 40 and 57
 * all build Wise011, and the level passed in tells them apart. The table is built once, on first
 * use, and is only read afterwards. A new skill class needs its header included here and its ids
 * added to the table.
 */
#include "skills/Wise020.h"
#include "skills/Wise024.h"
#include "skills/Wise030.h"
#include "skills/Wise032.h"
#include "skills/Wise071.h"
#include "skills/Wise074.h"
#include "skills/Wise079.h"
#include "skills/WiseBaseRaise.h"
#include "skills/WiseChanceItems.h"
#include "skills/WiseControl.h"
#include "skills/WiseLevelItems.h"
#include "skills/WiseRegeneration.h"
#include "skills/WiseStrengthItems.h"

#include <functional>
#include <map>

// The item classes stand apart from the controller's own code: they write the controller, and it makes them only
// through this table.
namespace {

using Maker = std::function<std::shared_ptr<WiseItemBase>(int side, int level)>;

// Any class used here needs a constructor taking side and level and must derive from WiseItemBase,
// since the new object is returned as a pointer to that base.
template <class T> Maker Make()
{
    return [](int side, int level) { return std::make_shared<T>(side, level); };
}

// The item class of every strategist-skill id that has an effect; the ids of one class differ only by the level of
// their rows.
const std::map<int, Maker>& Factory()
{
    static const std::map<int, Maker> table = [] {
        std::map<int, Maker> t;
        auto add = [&t](std::initializer_list<int> ids, const Maker& make) {
            for (int id : ids) {
                // emplace keeps the first entry for an id, so an id repeated in a later line would
                // silently stay with the earlier class.
                t.emplace(id, make);
            }
        };
        add({1, 18, 38}, Make<Wise001>());
        add({2, 19, 39}, Make<Wise002>());
        // Id 3 is left out on purpose of the lookup: it yields null, and GetWiseItem then falls
        // back to a plain item.
        add({4, 25, 51}, Make<Wise004>());
        add({5, 27, 50}, Make<Wise005>());
        add({6, 34, 55}, Make<Wise006>());
        add({7, 35, 53}, Make<Wise007>());
        add({8, 36, 56}, Make<Wise008>());
        add({9, 37, 52}, Make<Wise009>());
        add({10}, Make<Wise010>());
        add({11, 40, 57}, Make<Wise011>());
        add({12, 41, 58}, Make<Wise012>());
        add({13, 42, 60}, Make<Wise013>());
        add({14, 43, 61}, Make<Wise014>());
        add({15, 28, 44, 62}, Make<Wise015>());
        add({16, 45, 63}, Make<Wise016>());
        add({17, 46, 64}, Make<Wise017>());
        add({20, 48, 66}, Make<Wise020>());
        add({21, 47, 65}, Make<Wise021>());
        add({22, 49, 67}, Make<Wise022>());
        add({23}, Make<Wise023>());
        add({24}, Make<Wise024>());
        add({26, 54}, Make<Wise026>());
        add({29}, Make<Wise029>());
        add({30}, Make<Wise030>());
        add({31}, Make<Wise031>());
        add({32}, Make<Wise032>());
        add({33}, Make<Wise033>());
        add({59}, Make<Wise059>());
        add({68}, Make<Wise068>());
        add({69}, Make<Wise069>());
        add({70}, Make<Wise070>());
        add({71}, Make<Wise071>());
        add({72}, Make<Wise072>());
        add({73}, Make<Wise073>());
        add({74}, Make<Wise074>());
        add({75}, Make<Wise075>());
        add({76}, Make<Wise076>());
        add({77}, Make<Wise077>());
        add({78}, Make<Wise078>());
        add({79}, Make<Wise079>());
        add({80}, Make<Wise080>());
        add({81}, Make<Wise081>());
        return t;
    }();
    return table;
}

} // namespace

// Calling this is not a neutral query: the constructor rolls and applies the skill before the
// pointer comes back. The caller must list the item if its changes are to be undone later.
std::shared_ptr<WiseItemBase> WiseControl::MakeItemOfClass(int wiseSkillID, int side, int level)
{
    auto made = Factory().find(wiseSkillID);
    // find leaves the table unchanged for an unknown id and lets it end as null.
    return made != Factory().end() ? made->second(side, level) : nullptr;
}
