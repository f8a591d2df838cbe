/*
 * Reads a one-column table of picture paths in which the path is both the data and the key, so a
 * repeated path leaves one record.
 */
#include "data/XMLDataEventsBG.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataEventsBG;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Path>("Path"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataEventsBG::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Path};
    return shape;
}

std::shared_ptr<XMLDataEventsBG::Dictionary> XMLDataEventsBG::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
