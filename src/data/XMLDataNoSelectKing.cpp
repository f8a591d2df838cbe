/*
 * Loads a list of king names as a keyed table; repeated names collapse, and a row without Name
 * sits under the empty key.
 */
#include "data/XMLDataNoSelectKing.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataNoSelectKing;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataNoSelectKing::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataNoSelectKing::Dictionary> XMLDataNoSelectKing::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
