#include "skills/SkillComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "skills/Magic501.h"
#include "skills/Magic504.h"
#include "skills/Magic505.h"
#include "skills/Magic506.h"
#include "skills/Magic507.h"
#include "skills/Magic508.h"
#include "skills/Magic549.h"
#include "skills/Magic550.h"
#include "skills/Magic551.h"
#include "skills/Magic553.h"
#include "skills/Magic554.h"
#include "skills/Magic555.h"
#include "skills/Magic556.h"
#include "skills/Magic557.h"
#include "skills/Magic559.h"
#include "skills/Magic561.h"
#include "skills/Magic562.h"
#include "skills/Magic566.h"
#include "skills/Magic567.h"
#include "skills/Magic585.h"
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
    registry.Register<Magic549, MagicItemBase>("Magic549");
    registry.Register<Magic550, MagicItemBase>("Magic550");
    registry.Register<Magic551, MagicItemBase>("Magic551");
    registry.Register<Magic553, MagicItemBase>("Magic553");
    registry.Register<Magic554, MagicItemBase>("Magic554");
    registry.Register<Magic555, MagicItemBase>("Magic555");
    registry.Register<Magic556, MagicItemBase>("Magic556");
    registry.Register<Magic557, MagicItemBase>("Magic557");
    registry.Register<Magic559, MagicItemBase>("Magic559");
    registry.Register<Magic561, MagicItemBase>("Magic561");
    registry.Register<Magic562, MagicItemBase>("Magic562");
    registry.Register<Magic566, MagicItemBase>("Magic566");
    registry.Register<Magic567, MagicItemBase>("Magic567");
    registry.Register<Magic585, MagicItemBase>("Magic585");
}
