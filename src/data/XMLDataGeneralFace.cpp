/*
 * Loads face pictures keyed by general, taking the name from an attribute and the two lists from
 * repeated child elements.
 */
#include "data/XMLDataGeneralFace.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataGeneralFace;

// A Year item that is no integer throws; Face takes any text.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::Year>("Year"),
    XMLField<&T::Face>("Face"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataGeneralFace::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataGeneralFace::Dictionary> XMLDataGeneralFace::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
