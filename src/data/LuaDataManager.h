#pragma once

#include "data/LuaDataLoader.h"
#include "data/XMLDataAideGroup.h"
#include "data/XMLDataAssaultCG.h"
#include "data/XMLDataAwardConfig.h"
#include "data/XMLDataConfigPropertyDescription.h"
#include "data/XMLDataEventsBG.h"
#include "data/XMLDataFuben.h"
#include "data/XMLDataGeneralFace.h"
#include "data/XMLDataGeneralFaceAnim.h"
#include "data/XMLDataGeneralHiddenAttributes.h"
#include "data/XMLDataGeneralLevelUp.h"
#include "data/XMLDataGeneralMagicExtend.h"
#include "data/XMLDataGeneralPromotion.h"
#include "data/XMLDataGeneralType.h"
#include "data/XMLDataLovePoem.h"
#include "data/XMLDataMagicExtend.h"
#include "data/XMLDataMagicExtendAnimConfig.h"
#include "data/XMLDataMagicGroup.h"
#include "data/XMLDataMusicInfo.h"
#include "data/XMLDataNoSelectGeneral.h"
#include "data/XMLDataNoSelectKing.h"
#include "data/XMLDataObjectHiddenAttributes.h"
#include "data/XMLDataObjectMagicExtend.h"
#include "data/XMLDataWiseDescription.h"

#include <memory>

// The holder of every read-only config table for the whole run; each member is null until it is filled. The
// scripts read (and may replace) the same members by the same names.
struct LuaDataManager
{
    // The Lua data tables.
    static inline std::shared_ptr<LuaDataLoader> Battle;
    static inline std::shared_ptr<LuaDataLoader> Force;
    static inline std::shared_ptr<LuaDataLoader> ResourcePath;
    static inline std::shared_ptr<LuaDataLoader> Language;

    // The converted legacy tables and the current scenario's tables (Magic, Wise, Message, VarnekSystem, Terrain,
    // Item, ThingsSystem, ThingsDefine, the ten Things sheets, TimesSystem, King, City, General, Path) and
    // TerrainColor go here, declared with the types of their readers.

    // The extended tables under "Config/Extend/".
    static inline std::shared_ptr<XMLDataGeneralLevelUp::Dictionary> GeneralLevelUp;
    static inline std::shared_ptr<XMLDataMusicInfo::Dictionary> MusicInfo;
    static inline std::shared_ptr<XMLDataMagicExtend::Dictionary> MagicExtend;
    static inline std::shared_ptr<XMLDataGeneralHiddenAttributes::Dictionary> GeneralHiddenAttributes;
    static inline std::shared_ptr<XMLDataObjectHiddenAttributes::Dictionary> ObjectHiddenAttributes;
    static inline std::shared_ptr<XMLDataGeneralMagicExtend::Dictionary> GeneralMagicExtend;
    static inline std::shared_ptr<XMLDataObjectMagicExtend::Dictionary> ObjectMagicExtend;
    static inline std::shared_ptr<XMLDataNoSelectGeneral::Dictionary> NoSelectGeneral;
    static inline std::shared_ptr<XMLDataNoSelectKing::Dictionary> NoSelectKing;
    static inline std::shared_ptr<XMLDataGeneralFace::Dictionary> GeneralFace;
    static inline std::shared_ptr<XMLDataAwardConfig::Dictionary> AwardConfig;
    static inline std::shared_ptr<XMLDataLovePoem::Dictionary> LovePoem;
    static inline std::shared_ptr<XMLDataGeneralPromotion::Dictionary> GeneralPromotion;
    static inline std::shared_ptr<XMLDataGeneralType::Dictionary> GeneralType;
    static inline std::shared_ptr<XMLDataMagicExtendAnimConfig::Dictionary> MagicExtendAnimConfig;
    static inline std::shared_ptr<XMLDataAssaultCG::Dictionary> AssaultCG;
    static inline std::shared_ptr<XMLDataConfigPropertyDescription::Dictionary> ConfigPropertyDescription;
    static inline std::shared_ptr<XMLDataWiseDescription::Dictionary> WiseDescription;
    static inline std::shared_ptr<XMLDataMagicGroup::Dictionary> MagicGroup;
    static inline std::shared_ptr<XMLDataEventsBG::Dictionary> EventsBG;
    static inline std::shared_ptr<XMLDataGeneralFaceAnim::Dictionary> GeneralFaceAnim;
    static inline std::shared_ptr<XMLDataAideGroup::Dictionary> AideGroup;
    static inline std::shared_ptr<XMLDataFuben::Dictionary> Fuben;

    // Every member back to null.
    static void Reset();
};
