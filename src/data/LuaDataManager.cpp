/*
 * Fills and clears the static members through which the rest of the program reaches its config
 * tables. LoadConfigs brings in the tables that do not depend on a scenario, and LoadTimesTables
 * then replaces the scenario's five. The second relies on the first: the general reader is given
 * the keys of Force, collected by ForceKeys. Reset drops the manager's references to all of them,
 * after which both loads are needed again.
 */
#include "data/LuaDataManager.h"

#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataLanguage_CS.h"
#include "data/DataResourcePath.h"
#include "data/LuaDataNameConfigs.h"
#include "data/XMLReadTimesSystem.h"
#include "data/XMLReadVarnekSystem.h"

#include <type_traits>
#include <variant>

void LuaDataManager::LoadConfigs()
{
    // These loaders replace the default key field "ID" with "ShortName" or "Name" and keep the
    // default section "Data". A loader is complete before it is assigned, so the member holds its
    // previous table until then. Because the loader catches its own row errors, a member can end
    // up pointing to an empty or partly filled table; a non-null pointer does not prove that every
    // row was read.
    Battle =
        std::make_shared<LuaDataLoader>(LuaDataRecordTypeOf<DataBattle>(), LuaDataNameConfigs::Battle, "ShortName");
    Force = std::make_shared<LuaDataLoader>(LuaDataRecordTypeOf<DataForce>(), LuaDataNameConfigs::Force, "ShortName");
    ResourcePath = std::make_shared<LuaDataLoader>(LuaDataRecordTypeOf<DataResourcePath>(),
                                                   LuaDataNameConfigs::ResourcePath, "Name");
    Language =
        std::make_shared<LuaDataLoader>(LuaDataRecordTypeOf<DataLanguage_CS>(), LuaDataNameConfigs::Language, "Name");

    Magic = std::make_shared<XMLReadMagic>("Config/kq02/Magic");
    Wise = std::make_shared<XMLReadWise>("Config/kq02/Wise");
    Message = std::make_shared<XMLReadMessage>("Config/kq02/Message");
    // Unlike its neighbours, this member holds the data record that GetData returns, not a reader
    // object.
    VarnekSystem = XMLReadVarnekSystem::GetData("Config/kq02/Drolm_System");
    Terrain = std::make_shared<XMLReadTerrain>("Config/kq02/Terrain");
    Item = std::make_shared<XMLReadItem>("Config/kq02/Item");

    ThingsTroop = std::make_shared<XMLReadThingsTroop>("Config/kq02/Things_Troop");
    ThingsFlags = std::make_shared<XMLReadThingsFlags>("Config/kq02/Things_Flags");
    ThingsSoldier = std::make_shared<XMLReadThingsSoldier>("Config/kq02/Things_Soldier");
    ThingsDeadHorse = std::make_shared<XMLReadThingsDeadHorse>("Config/kq02/Things_DeadHorse");
    ThingsThrownWeapon = std::make_shared<XMLReadThingsThrownWeapon>("Config/kq02/Things_ThrownWeapon");
    ThingsGeneral = std::make_shared<XMLReadThingsGeneral>("Config/kq02/Things_General");
    ThingsWeapon = std::make_shared<XMLReadThingsWeapon>("Config/kq02/Things_Weapon");
    ThingsHorse = std::make_shared<XMLReadThingsHorse>("Config/kq02/Things_Horse");
    ThingsScene = std::make_shared<XMLReadThingsScene>("Config/kq02/Things_Scene");
    ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");

    TerrainColor = std::make_shared<XMLReadTerrainColor>("Config/Extend/TerrainColor");

    // From here on the static LoadConfig functions supply the dictionaries themselves, so users of
    // these members work on a dictionary directly, with no reader in between. The first path, for
    // example, becomes "Config/Extend/GeneralLevelUp".
    const std::string extend = "Config/Extend/";
    GeneralLevelUp = XMLDataGeneralLevelUp::LoadConfig(extend + "GeneralLevelUp");
    MusicInfo = XMLDataMusicInfo::LoadConfig(extend + "MusicInfo");
    MagicExtend = XMLDataMagicExtend::LoadConfig(extend + "MagicExtend");
    GeneralMagicExtend = XMLDataGeneralMagicExtend::LoadConfig(extend + "GeneralMagicExtend");
    ObjectMagicExtend = XMLDataObjectMagicExtend::LoadConfig(extend + "ObjectMagicExtend");
    GeneralHiddenAttributes = XMLDataGeneralHiddenAttributes::LoadConfig(extend + "GeneralHiddenAttributes");
    ObjectHiddenAttributes = XMLDataObjectHiddenAttributes::LoadConfig(extend + "ObjectHiddenAttributes");
    NoSelectGeneral = XMLDataNoSelectGeneral::LoadConfig(extend + "NoSelectGeneral");
    NoSelectKing = XMLDataNoSelectKing::LoadConfig(extend + "NoSelectKing");
    GeneralFace = XMLDataGeneralFace::LoadConfig(extend + "GeneralFace");
    AwardConfig = XMLDataAwardConfig::LoadConfig(extend + "AwardConfig");
    LovePoem = XMLDataLovePoem::LoadConfig(extend + "LovePoem");
    GeneralType = XMLDataGeneralType::LoadConfig(extend + "GeneralType");
    GeneralPromotion = XMLDataGeneralPromotion::LoadConfig(extend + "GeneralPromotion");
    MagicExtendAnimConfig = XMLDataMagicExtendAnimConfig::LoadConfig(extend + "MagicExtendAnimConfig");
    AssaultCG = XMLDataAssaultCG::LoadConfig(extend + "AssaultCG");
    ConfigPropertyDescription = XMLDataConfigPropertyDescription::LoadConfig(extend + "ConfigPropertyDescription");
    WiseDescription = XMLDataWiseDescription::LoadConfig(extend + "WiseDescription");
    MagicGroup = XMLDataMagicGroup::LoadConfig(extend + "MagicGroup");
    EventsBG = XMLDataEventsBG::LoadConfig(extend + "EventsBG");
    GeneralFaceAnim = XMLDataGeneralFaceAnim::LoadConfig(extend + "GeneralFaceAnim");
    AideGroup = XMLDataAideGroup::LoadConfig(extend + "AideGroup");
    Fuben = XMLDataFuben::LoadConfig(extend + "Fuben");
}

void LuaDataManager::LoadTimesTables(int index)
{
    // Index 3 gives the prefix "Config/kq02/Times3", and so "Config/kq02/Times3_King" for the
    // kings.
    const std::string times = "Config/kq02/Times" + std::to_string(index);
    TimesSystem = XMLReadTimesSystem::GetData(times + "_System");
    King = std::make_shared<XMLReadKing>(times + "_King");
    City = std::make_shared<XMLReadCity>(times + "_City");
    // The keys are passed as a list built at this moment; replacing Force later does not change
    // what this reader was given. If Force is still null, the reader gets an empty list.
    General = std::make_shared<XMLReadGeneral>(times + "_General", ForceKeys());
    Path = std::make_shared<XMLReadPath>(times + "_Path");
}

std::vector<std::string> LuaDataManager::ForceKeys()
{
    std::vector<std::string> keys;
    if (!Force) {
        return keys;
    }
    // Data() is a sorted map, so the keys come out in key order, not in the order of the rows in
    // the script: integers first by value, then text in ascending order.
    for (const auto& [key, record] : Force->Data()) {
        keys.push_back(std::visit(
            [](const auto& k) {
                // std::visit needs the same return type for both kinds of key, so text is copied
                // as it is and an integer is written in decimal, 7 becoming "7".
                if constexpr (std::is_same_v<std::decay_t<decltype(k)>, std::string>) {
                    return k;
                } else {
                    return std::to_string(k);
                }
            },
            key));
    }
    return keys;
}

// Only the manager's share of a table is released; one that is still held through another
// shared_ptr lives on. The list is kept by hand, so a member added to the struct must be added
// here as well, or its table would survive a reset.
void LuaDataManager::Reset()
{
    Battle.reset();
    // From here until the next LoadConfigs, ForceKeys returns an empty list.
    Force.reset();
    ResourcePath.reset();
    Language.reset();
    Magic.reset();
    Wise.reset();
    Message.reset();
    VarnekSystem.reset();
    Terrain.reset();
    Item.reset();
    // LoadConfigs does not assign this member or the next, but scripts can, so they are cleared
    // with the rest.
    ThingsSystem.reset();
    ThingsDefine.reset();
    ThingsTroop.reset();
    ThingsFlags.reset();
    ThingsSoldier.reset();
    ThingsDeadHorse.reset();
    ThingsThrownWeapon.reset();
    ThingsGeneral.reset();
    ThingsWeapon.reset();
    ThingsHorse.reset();
    ThingsScene.reset();
    ThingsMagic.reset();
    TimesSystem.reset();
    King.reset();
    City.reset();
    General.reset();
    Path.reset();
    TerrainColor.reset();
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
