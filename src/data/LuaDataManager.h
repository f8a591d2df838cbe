#pragma once

#include "data/DataThingsDefine.h"
#include "data/DataThingsSystem.h"
#include "data/DataTimesSystem.h"
#include "data/DataVarnekSystem.h"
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
#include "data/XMLReadCity.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadItem.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadMessage.h"
#include "data/XMLReadPath.h"
#include "data/XMLReadTerrain.h"
#include "data/XMLReadTerrainColor.h"
#include "data/XMLReadThingsDeadHorse.h"
#include "data/XMLReadThingsFlags.h"
#include "data/XMLReadThingsGeneral.h"
#include "data/XMLReadThingsHorse.h"
#include "data/XMLReadThingsMagic.h"
#include "data/XMLReadThingsScene.h"
#include "data/XMLReadThingsSoldier.h"
#include "data/XMLReadThingsThrownWeapon.h"
#include "data/XMLReadThingsTroop.h"
#include "data/XMLReadThingsWeapon.h"
#include "data/XMLReadWise.h"

#include <memory>
#include <string>
#include <vector>

// The holder of every read-only config table for the whole run; each member is null until it is filled. The
// scripts read (and may replace) the same members by the same names.
struct LuaDataManager
{
    // The Lua data tables.
    static inline std::shared_ptr<LuaDataLoader> Battle;
    static inline std::shared_ptr<LuaDataLoader> Force;
    static inline std::shared_ptr<LuaDataLoader> ResourcePath;
    static inline std::shared_ptr<LuaDataLoader> Language;

    // The converted legacy tables: the game's own, the current scenario's (TimesSystem to Path, filled when a
    // scenario loads) and the terrain colours. ThingsSystem and ThingsDefine are never filled.
    static inline std::shared_ptr<XMLReadMagic> Magic;
    static inline std::shared_ptr<XMLReadWise> Wise;
    static inline std::shared_ptr<XMLReadMessage> Message;
    static inline std::shared_ptr<DataVarnekSystem> VarnekSystem;
    static inline std::shared_ptr<XMLReadTerrain> Terrain;
    static inline std::shared_ptr<XMLReadItem> Item;
    static inline std::shared_ptr<DataThingsSystem> ThingsSystem;
    static inline std::shared_ptr<DataThingsDefine> ThingsDefine;
    static inline std::shared_ptr<XMLReadThingsTroop> ThingsTroop;
    static inline std::shared_ptr<XMLReadThingsFlags> ThingsFlags;
    static inline std::shared_ptr<XMLReadThingsSoldier> ThingsSoldier;
    static inline std::shared_ptr<XMLReadThingsDeadHorse> ThingsDeadHorse;
    static inline std::shared_ptr<XMLReadThingsThrownWeapon> ThingsThrownWeapon;
    static inline std::shared_ptr<XMLReadThingsGeneral> ThingsGeneral;
    static inline std::shared_ptr<XMLReadThingsWeapon> ThingsWeapon;
    static inline std::shared_ptr<XMLReadThingsHorse> ThingsHorse;
    static inline std::shared_ptr<XMLReadThingsScene> ThingsScene;
    static inline std::shared_ptr<XMLReadThingsMagic> ThingsMagic;
    static inline std::shared_ptr<DataTimesSystem> TimesSystem;
    static inline std::shared_ptr<XMLReadKing> King;
    static inline std::shared_ptr<XMLReadCity> City;
    static inline std::shared_ptr<XMLReadGeneral> General;
    static inline std::shared_ptr<XMLReadPath> Path;
    static inline std::shared_ptr<XMLReadTerrainColor> TerrainColor;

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

    // Fills every member but the scenario tables and ThingsSystem/ThingsDefine, in a fixed order, each as soon as its
    // table is read. Nothing is caught here: a reader that raises ends the load, the members not reached keep what
    // they held, and the error goes to the start-up. Orderly failures (a missing Lua table, a missing extended table,
    // bad XML) are the readers' own and loading goes on.
    static void LoadConfigs();
    // The five tables of scenario `index` (from 1): "Config/kq02/Times<index>" with "_System", "_King", "_City",
    // "_General" and "_Path", each into its member, in that order. The generals' troop kinds are checked against
    // the troop-type table, so it is loaded first.
    static void LoadTimesTables(int index);

    // The keys of the troop-type table in its order, for the scenario's general reader; none while it is not loaded.
    static std::vector<std::string> ForceKeys();

    // Every member back to null.
    static void Reset();
};
