/*
 * Loads the per-level gains keyed by general, one record for each name.
 */
#include "data/XMLDataGeneralLevelUp.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataGeneralLevelUp;

// The gains are tolerant integers: a row with HP="x" or without HP still loads, with HP at 0.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::HP>("HP"),
    XMLField<&T::MP>("MP"),
    XMLField<&T::Strength>("Strength"),
    XMLField<&T::Intellect>("Intellect"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataGeneralLevelUp::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataGeneralLevelUp::Dictionary> XMLDataGeneralLevelUp::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
