#include "skills/SkillComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "skills/Magic501.h"
#include "skills/Magic504.h"
#include "skills/Magic505.h"
#include "skills/Magic506.h"
#include "skills/Magic507.h"
#include "skills/Magic508.h"
#include "skills/Magic509.h"
#include "skills/Magic510.h"
#include "skills/Magic511.h"
#include "skills/Magic512.h"
#include "skills/Magic513.h"
#include "skills/Magic524.h"
#include "skills/Magic526.h"
#include "skills/Magic537.h"
#include "skills/Magic540.h"
#include "skills/Magic543.h"
#include "skills/Magic544.h"
#include "skills/Magic546.h"
#include "skills/Magic548.h"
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
    registry.Register<Magic509, MagicItemBase>("Magic509");
    registry.Register<Magic524, Magic509>("Magic524");
    registry.Register<Magic510, MagicItemBase>("Magic510");
    registry.Register<Magic511, Magic510>("Magic511");
    registry.Register<Magic512, MagicItemBase>("Magic512");
    registry.Register<Magic513, MagicItemBase>("Magic513");
    registry.Register<Magic513Block>("Magic513Block");
    registry.Register<Magic526, MagicItemBase>("Magic526");
    registry.Register<Magic537, MagicItemBase>("Magic537");
    registry.Register<Magic540, MagicItemBase>("Magic540");
    registry.Register<Magic543, MagicItemBase>("Magic543");
    registry.Register<Magic544, MagicItemBase>("Magic544");
    registry.Register<Magic546, MagicItemBase>("Magic546");
    registry.Register<Magic548, MagicItemBase>("Magic548");
}
