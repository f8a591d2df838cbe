/*
 * Fills the given registry with the skill script components, tying each C++ type to a string key
 * spelled like the type. MagicItemBase goes in with its one listed field, and every later entry
 * names it as the second template argument and lists no field of its own. The function keeps no
 * state and touches only the registry passed in, so a further script needs its header included
 * here and one more call.
 */
#include "skills/SkillComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "skills/Magic501.h"
#include "skills/Magic504.h"
#include "skills/Magic505.h"
#include "skills/Magic506.h"
#include "skills/Magic507.h"
#include "skills/Magic508.h"
#include "skills/Magic592.h"
#include "skills/Magic594.h"
#include "skills/Magic598.h"
#include "skills/Magic600.h"
#include "skills/Magic605.h"
#include "skills/Magic606.h"
#include "skills/Magic607.h"
#include "skills/Magic610.h"
#include "skills/MagicGroup.h"
#include "skills/MagicItemBase.h"

void RegisterSkillComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    // The key text and the member pointer are independent: renaming the C++ member leaves the key
    // unchanged unless the string is edited too.
    registry.Register<MagicItemBase>("MagicItemBase", {Field("m_level", &MagicItemBase::m_level)});
    registry.Register<MagicGroup, MagicItemBase>("MagicGroup");
    registry.Register<Magic501, MagicItemBase>("Magic501");
    registry.Register<Magic504, MagicItemBase>("Magic504");
    registry.Register<Magic505, MagicItemBase>("Magic505");
    registry.Register<Magic506, MagicItemBase>("Magic506");
    registry.Register<Magic507, MagicItemBase>("Magic507");
    registry.Register<Magic508, MagicItemBase>("Magic508");
    registry.Register<Magic592, MagicItemBase>("Magic592");
    registry.Register<Magic594, MagicItemBase>("Magic594");
    registry.Register<Magic598, MagicItemBase>("Magic598");
    registry.Register<Magic600, MagicItemBase>("Magic600");
    registry.Register<Magic605, MagicItemBase>("Magic605");
    registry.Register<Magic606, MagicItemBase>("Magic606");
    registry.Register<Magic607, MagicItemBase>("Magic607");
    registry.Register<Magic610, MagicItemBase>("Magic610");
}
