/*
 * Lists which column fills which member and lets the shared loader build the dictionary from that
 * list.
 */
#include "data/XMLDataConfigPropertyDescription.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataConfigPropertyDescription;

// The quoted text is the name given for the column, the template argument the member it goes to; a
// new member needs an entry here to be read.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::ID>("ID"),         XMLField<&T::Config>("Config"),           XMLField<&T::Property>("Property"),
    XMLField<&T::Name>("Name"),     XMLField<&T::Select>("Select"),           XMLField<&T::Param1>("Param1"),
    XMLField<&T::Param2>("Param2"), XMLField<&T::Description>("Description"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataConfigPropertyDescription::TableShape()
{
    // ID is the key, so its int type matches the dictionary's.
    static const XMLDataShape<T, int> shape{kFields, &T::ID};
    return shape;
}

std::shared_ptr<XMLDataConfigPropertyDescription::Dictionary>
XMLDataConfigPropertyDescription::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
