/*
 * Loads the special kills attached to objects, keyed by Name.
 */
#include "data/XMLDataObjectMagicExtend.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataObjectMagicExtend;

// The same three field names serve the general's table, but each class binds them to its own
// members.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::MagicName>("MagicName"),
    XMLField<&T::Magic>("Magic"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataObjectMagicExtend::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataObjectMagicExtend::Dictionary> XMLDataObjectMagicExtend::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
