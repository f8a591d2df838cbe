/*
 * Loads a list of general names as a keyed table, so whether a general is listed is answered by
 * looking up the name.
 */
#include "data/XMLDataNoSelectGeneral.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataNoSelectGeneral;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataNoSelectGeneral::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataNoSelectGeneral::Dictionary> XMLDataNoSelectGeneral::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
