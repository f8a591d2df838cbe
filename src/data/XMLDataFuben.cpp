/*
 * Loads dungeon rows keyed by City, so a city holds one dungeon and a later row for the same city
 * replaces the earlier.
 */
#include "data/XMLDataFuben.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataFuben;

// Index and Strength read 0 when absent.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::City>("City"),     XMLField<&T::Index>("Index"),       XMLField<&T::Thing>("Thing"),
    XMLField<&T::ToCity>("ToCity"), XMLField<&T::Strength>("Strength"), XMLField<&T::Award>("Award"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataFuben::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::City};
    return shape;
}

std::shared_ptr<XMLDataFuben::Dictionary> XMLDataFuben::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
