/*
 * Describes how a row's columns fill the members and passes that shape to the shared loader.
 */
#include "data/XMLDataAssaultCG.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataAssaultCG;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),   XMLField<&T::FullScreen>("FullScreen"), XMLField<&T::Position>("Position"),
    XMLField<&T::Frame>("Frame"), XMLField<&T::Shape>("Shape"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataAssaultCG::TableShape()
{
    // The shape's key type has to match the dictionary's, here std::string for Name; the static is
    // built on first use.
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataAssaultCG::Dictionary> XMLDataAssaultCG::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
