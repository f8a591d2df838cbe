/*
 * Loads special-kill animations keyed by the integer ID.
 */
#include "data/XMLDataMagicExtendAnimConfig.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataMagicExtendAnimConfig;

// The strings here must match the attribute names in the file exactly; a mismatch gives empty text
// or 0, with no error.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::ID>("ID"),
    XMLField<&T::Name>("Name"),
    XMLField<&T::Directory>("Directory"),
    XMLField<&T::Anim>("Anim"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataMagicExtendAnimConfig::TableShape()
{
    static const XMLDataShape<T, int> shape{kFields, &T::ID};
    return shape;
}

std::shared_ptr<XMLDataMagicExtendAnimConfig::Dictionary>
XMLDataMagicExtendAnimConfig::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
