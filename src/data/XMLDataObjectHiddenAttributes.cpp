/*
 * Loads hidden attributes keyed by the object's Name.
 */
#include "data/XMLDataObjectHiddenAttributes.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataObjectHiddenAttributes;

// XMLField picks the reader from the member's type, so changing that type can move a field from an
// attribute to child elements.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::WiseName>("WiseName"),
    XMLField<&T::Wise>("Wise"),
    XMLField<&T::Chance>("Chance"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataObjectHiddenAttributes::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataObjectHiddenAttributes::Dictionary>
XMLDataObjectHiddenAttributes::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
