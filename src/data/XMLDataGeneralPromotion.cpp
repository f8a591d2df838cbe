#include "data/XMLDataGeneralPromotion.h"

#include "data/XMLDataTable.h"
#include "engine/core/Log.h"
#include "framework/NumberText.h"

namespace {
using T = XMLDataGeneralPromotion;

// A title's minimums gate who may hold it: a minimum that is there but is no number leaves the title out (its key
// is cleared, and keyless rows are dropped after the read) rather than reading as no minimum at all.
template <int T::*M> void ReadMinimum(T& record, const pugi::xml_node& row, const char* name, const XMLDataPlace& place)
{
    pugi::xml_attribute attribute = row.attribute(name);
    if (!attribute) {
        record.*M = 0;
        return;
    }
    std::optional<int> value = NumberText::ParseInt(attribute.value());
    if (!value) {
        engine::Log::Error(place.source + ", row " + std::to_string(place.row) + " (" + record.Title + "), " + name +
                           ": \"" + attribute.value() + "\" is not a number; the title is left out");
        record.Title.clear();
        return;
    }
    record.*M = *value;
}

template <int T::*M> constexpr XMLDataField<T> MinimumField(const char* name)
{
    return {name, &ReadMinimum<M>};
}

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Title>("Title"),
    MinimumField<&T::City>("City"),
    MinimumField<&T::Level>("Level"),
    MinimumField<&T::Strength>("Strength"),
    MinimumField<&T::Intellect>("Intellect"),
    XMLField<&T::Wise>("Wise"),
    XMLField<&T::WiseName>("WiseName"),
    XMLField<&T::MagicExtend>("MagicExtend"),
    XMLField<&T::MagicExtendName>("MagicExtendName"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataGeneralPromotion::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Title};
    return shape;
}

std::shared_ptr<XMLDataGeneralPromotion::Dictionary> XMLDataGeneralPromotion::LoadConfig(const std::string& path)
{
    std::shared_ptr<Dictionary> table = XMLDataTable::Load(path, TableShape());
    if (table) {
        if (auto keyless = table->find(std::string()); keyless != table->end()) {
            table->erase(keyless);
        }
    }
    return table;
}
