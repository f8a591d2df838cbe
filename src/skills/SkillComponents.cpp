#include "skills/SkillComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "skills/Magic501.h"
#include "skills/Magic504.h"
#include "skills/Magic505.h"
#include "skills/Magic506.h"
#include "skills/Magic507.h"
#include "skills/Magic508.h"
#include "skills/MagicGroup.h"
#include "skills/MagicItemBase.h"

void RegisterSkillComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    registry.Register<MagicItemBase>("MagicItemBase", {Field("m_level", &MagicItemBase::m_level)});
    registry.Register<MagicGroup, MagicItemBase>("MagicGroup");
    registry.Register<Magic501, MagicItemBase>("Magic501");
    registry.Register<Magic504, MagicItemBase>("Magic504");
    registry.Register<Magic505, MagicItemBase>("Magic505");
    registry.Register<Magic506, MagicItemBase>("Magic506");
    registry.Register<Magic507, MagicItemBase>("Magic507");
    registry.Register<Magic508, MagicItemBase>("Magic508");
}
