/*
 * Loads skill combinations, collecting the Group child elements of a row in document order.
 */
#include "data/XMLDataMagicGroup.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataMagicGroup;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Sequence>("Sequence"),
    XMLField<&T::Name>("Name"),
    XMLField<&T::Group>("Group"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataMagicGroup::TableShape()
{
    // Sequence is text in this table, so "1" and "01" are different keys.
    static const XMLDataShape<T, std::string> shape{kFields, &T::Sequence};
    return shape;
}

std::shared_ptr<XMLDataMagicGroup::Dictionary> XMLDataMagicGroup::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
