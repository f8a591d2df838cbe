#include "data/LuaDataManager.h"

void LuaDataManager::Reset()
{
    Battle.reset();
    Force.reset();
    ResourcePath.reset();
    Language.reset();
    GeneralLevelUp.reset();
    MusicInfo.reset();
    MagicExtend.reset();
    GeneralHiddenAttributes.reset();
    ObjectHiddenAttributes.reset();
    GeneralMagicExtend.reset();
    ObjectMagicExtend.reset();
    NoSelectGeneral.reset();
    NoSelectKing.reset();
    GeneralFace.reset();
    AwardConfig.reset();
    LovePoem.reset();
    GeneralPromotion.reset();
    GeneralType.reset();
    MagicExtendAnimConfig.reset();
    AssaultCG.reset();
    ConfigPropertyDescription.reset();
    WiseDescription.reset();
    MagicGroup.reset();
    EventsBG.reset();
    GeneralFaceAnim.reset();
    AideGroup.reset();
    Fuben.reset();
}
