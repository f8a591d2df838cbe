/*
 * Loads poem pairs keyed by the integer ID.
 */
#include "data/XMLDataLovePoem.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataLovePoem;

// Rows without a readable ID share key 0, so the last of them is the one kept.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::ID>("ID"),
    XMLField<&T::Up>("Up"),
    XMLField<&T::Down>("Down"),
    XMLField<&T::From>("From"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataLovePoem::TableShape()
{
    static const XMLDataShape<T, int> shape{kFields, &T::ID};
    return shape;
}

std::shared_ptr<XMLDataLovePoem::Dictionary> XMLDataLovePoem::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
