/*
 * Loads animated faces keyed by Name, with every field taken as attribute text.
 */
#include "data/XMLDataGeneralFaceAnim.h"

#include "data/XMLDataTable.h"

namespace {
using T = XMLDataGeneralFaceAnim;

// Wait is kept as raw text, so loading does not check the form of the frame script.
constexpr XMLDataField<T> kFields[] = {
    XMLField<&T::Name>("Name"),
    XMLField<&T::Directory>("Directory"),
    XMLField<&T::Wait>("Wait"),
};
} // namespace

const XMLDataShape<T, std::string>& XMLDataGeneralFaceAnim::TableShape()
{
    static const XMLDataShape<T, std::string> shape{kFields, &T::Name};
    return shape;
}

std::shared_ptr<XMLDataGeneralFaceAnim::Dictionary> XMLDataGeneralFaceAnim::LoadConfig(const std::string& path)
{
    return XMLDataTable::Load(path, TableShape());
}
