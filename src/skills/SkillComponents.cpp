#include "skills/SkillComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "skills/Magic501.h"
#include "skills/MagicGroup.h"
#include "skills/MagicItemBase.h"

void RegisterSkillComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    registry.Register<MagicItemBase>("MagicItemBase", {Field("m_level", &MagicItemBase::m_level)});
    registry.Register<MagicGroup, MagicItemBase>("MagicGroup");
    registry.Register<Magic501, MagicItemBase>("Magic501");
}
