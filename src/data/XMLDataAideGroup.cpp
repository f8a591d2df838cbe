/*
 * Ties column names to members and loads the table's rows through that shape, keyed by ID.
 */
#include "data/XMLDataAideGroup.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataAideGroup;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::ID>("ID"),       XMLField<&T::Major>("Major"),         XMLField<&T::Aide>("Aide"),
    XMLField<&T::Skill>("Skill"), XMLField<&T::SkillName>("SkillName"),
};
} // namespace

const XMLDataShape<T, int>& XMLDataAideGroup::TableShape()
{
    // Built once, on the first call, so the returned reference stays good until the program ends.
    static const XMLDataShape<T, int> shape{kFields, &T::ID};
    return shape;
}

std::shared_ptr<XMLDataAideGroup::Dictionary> XMLDataAideGroup::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
