/*
 * Binds skill descriptions to the shared XML table loader through a two-column list and a key
 * member.
 */
#include "data/XMLDataWiseDescription.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataWiseDescription;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Sequence>("Sequence"),
    XMLField<&T::Description>("Description"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataWiseDescription::TableShape()
{
    // The key type must match the member: Sequence is text, so "1" and "01" differ.
    static const XMLDataShape<T, std::string> shape{kFields, &T::Sequence};
    return shape;
}

std::shared_ptr<XMLDataWiseDescription::Dictionary> XMLDataWiseDescription::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
