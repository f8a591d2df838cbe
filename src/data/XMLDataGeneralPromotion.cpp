#include "data/XMLDataGeneralPromotion.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataGeneralPromotion;

constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Title>("Title"),
    XMLField<&T::City>("City"),
    XMLField<&T::Level>("Level"),
    XMLField<&T::Strength>("Strength"),
    XMLField<&T::Intellect>("Intellect"),
    XMLField<&T::Wise>("Wise"),
    XMLField<&T::WiseName>("WiseName"),
    XMLField<&T::MagicExtend>("MagicExtend"),
    XMLField<&T::MagicExtendName>("MagicExtendName"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataGeneralPromotion::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Title};
    return shape;
}

std::shared_ptr<XMLDataGeneralPromotion::Dictionary> XMLDataGeneralPromotion::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
