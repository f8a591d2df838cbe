/*
 * Describes the terrain colour table to the shared XML table loader, pairing a compile-time column
 * list with the member that keys the rows.
 */
#include "data/XMLDataTerrainColor.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataTerrainColor;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::Sequence>("Sequence"),
    XMLField<&T::Color>("Color"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataTerrainColor::TableShape()
{
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataTerrainColor::Dictionary> XMLDataTerrainColor::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
