/*
 * Binds two columns to their members and loads the rows keyed by Name.
 */
#include "data/XMLDataAwardConfig.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataAwardConfig;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::Award>("Award"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataAwardConfig::TableShape()
{
    // One shape serves every load, since the static is initialised only once.
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataAwardConfig::Dictionary> XMLDataAwardConfig::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
