/*
 * Loads the special kills of each general, keyed by Name.
 */
#include "data/XMLDataGeneralMagicExtend.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataGeneralMagicExtend;

// MagicName and Magic come from child elements, so a general without them keeps both null, which
// differs from a list holding 0.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::MagicName>("MagicName"),
    XMLField<&T::Magic>("Magic"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataGeneralMagicExtend::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataGeneralMagicExtend::Dictionary> XMLDataGeneralMagicExtend::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
