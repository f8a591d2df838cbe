/*
 * Loads special-kill definitions keyed by Sequence, the number that the general's Magic lists
 * refer to.
 */
#include "data/XMLDataMagicExtend.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataMagicExtend;

// Offset alone besides Name stays text and is not parsed here; the other fields read 0 when absent
// or not an integer.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Sequence>("Sequence"),
    XMLField<&T::Name>("Name"),
    XMLField<&T::Attack>("Attack"),
    XMLField<&T::Attrib>("Attrib"),
    XMLField<&T::Direction>("Direction"),
    XMLField<&T::Format>("Format"),
    XMLField<&T::Scale>("Scale"),
    XMLField<&T::Offset>("Offset"),
    XMLField<&T::Release>("Release"),
    XMLField<&T::Fly>("Fly"),
    XMLField<&T::Hit>("Hit"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataMagicExtend::TableShape()
{
    static const XMLDataShape<T, int> shape{kFields, &T::Sequence};
    return shape;
}

std::shared_ptr<XMLDataMagicExtend::Dictionary> XMLDataMagicExtend::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
