/*
 * Loads music descriptions keyed by ID; an ID given twice keeps the later description, and a
 * missing one counts as 0.
 */
#include "data/XMLDataMusicInfo.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataMusicInfo;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::ID>("ID"),
    XMLField<&T::Description>("Description"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataMusicInfo::TableShape()
{
    static const XMLDataShape<T, int> shape{kFields, &T::ID};
    return shape;
}

std::shared_ptr<XMLDataMusicInfo::Dictionary> XMLDataMusicInfo::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
