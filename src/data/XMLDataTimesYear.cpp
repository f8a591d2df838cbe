/*
 * Binds era rows to the shared XML table loader, which gets the column list and the integer ID as
 * key.
 */
#include "data/XMLDataTimesYear.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataTimesYear;

// A new member needs its own entry here to be loaded.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::ID>("ID"),
    XMLField<&T::From>("From"),
    XMLField<&T::To>("To"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataTimesYear::TableShape()
{
    static const XMLDataShape<T, int> shape{kFields, &T::ID};
    return shape;
}

std::shared_ptr<XMLDataTimesYear::Dictionary> XMLDataTimesYear::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
