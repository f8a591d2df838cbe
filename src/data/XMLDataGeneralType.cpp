/*
 * Loads body types under an integer key, so a row whose Type is missing or no number lands under
 * key 0.
 */
#include "data/XMLDataGeneralType.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataGeneralType;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Type>("Type"),
    XMLField<&T::Boss>("Boss"),
    XMLField<&T::Woman>("Woman"),
    XMLField<&T::RushSound>("RushSound"),
    XMLField<&T::YieldSound>("YieldSound"),
    XMLField<&T::VictorySound>("VictorySound"),
    XMLField<&T::DeathSound>("DeathSound"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataGeneralType::TableShape()
{
    // Built on the first call; its span points into kFields, whose static storage keeps the
    // returned reference valid.
    static const XMLDataShape<T, int> shape{kFields, &T::Type};
    return shape;
}

std::shared_ptr<XMLDataGeneralType::Dictionary> XMLDataGeneralType::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
