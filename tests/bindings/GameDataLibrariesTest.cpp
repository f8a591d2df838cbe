/*
 * Pins down the registration tables of the game-data libraries: which methods and fields each one
 * offers, in what order, and which fields are read-only. The expectations are kept as one table of
 * space-separated name lists, cut into words by two small helpers. A single test walks that table,
 * asks each library for its real tables and compares them entry by entry. No Lua runtime is
 * started, so this checks what is registered and not how it behaves. Adding, removing, renaming or
 * reordering a member means changing both the library and its row here.
 */
#include "bindings/GameDataWraps.h"
#include "bindings/GameRecordWraps.h"
#include "bindings/RecordContainerWraps.h"
#include "bindings/TableReaderWraps.h"
#include "bindings/TableRowWraps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// What a library registers, as the scripts were written against: methods and fields in registration order, and
// which fields have no setter.
struct Expected
{
    // Used only to label failures; the comparison does not depend on it.
    const char* library;
    // A function pointer, so building the expectations does not yet ask any library for its
    // tables. The call happens in the test, one library at a time.
    LibraryTables (*tables)();
    // Vectors, because registration order is part of what is checked.
    std::vector<std::string> methods;
    std::vector<std::string> fields;
    // A set, because a field's position is already fixed by the list above and only membership
    // matters here. Each name must also appear in fields, or the row can never match.
    std::set<std::string> readOnly;
};

// Cuts a text at spaces and keeps the words in order. Runs of spaces give no empty words, and an
// empty text gives an empty list. The pointer must not be null, since it is read at once.
std::vector<std::string> Split(const char* names)
{
    std::vector<std::string> out;
    std::string word;
    // There is no end condition because the terminating zero has to be handled inside as a
    // separator, or the last word would be lost. For "Capacity Count" the space stores Capacity,
    // then the zero stores Count and returns.
    for (const char* c = names;; ++c) {
        if (*c == ' ' || *c == '\0') {
            // Skips the empty word left by a leading, trailing or doubled space.
            if (!word.empty()) {
                out.push_back(word);
            }
            word.clear();
            if (*c == '\0') {
                return out;
            }
        } else {
            word += *c;
        }
    }
}

// The same words without order, for the read-only sets. A name written twice collapses into one.
std::set<std::string> SetOf(const char* names)
{
    // Held in a variable because both iterators below must come from the same vector; two separate
    // calls to Split would give iterators into different ones.
    std::vector<std::string> words = Split(names);
    return {words.begin(), words.end()};
}

// The table is built on the first call and then shared, so the returned reference stays valid for
// the rest of the run.
const std::vector<Expected>& Libraries()
{
    // Neighbouring string literals are joined with nothing between them, so a list that continues
    // on the next line needs a space before the closing quote: without it "Route" and "ArmyCtrl"
    // would become one name. Empty braces in the last place mean that every field can be written,
    // or, for XMLReadVarnekSystem, that there are no fields at all. Each method list ends with New
    // and GetClassType.
    static const std::vector<Expected> libraries = {
        {"ArmyInfo", &ArmyInfoWrap::Tables, Split("FindMajorWise New GetClassType"),
         Split("King CityFrom CityTo Major Wise Money State Direction Position NextPosition Generals Prisons Route "
               "ArmyCtrl SoldierNum"),
         SetOf("ArmyCtrl SoldierNum")},
        {"CityInfo", &CityInfoWrap::Tables, Split("GetCityLevel CheckGeneralMax FindMajorWise New GetClassType"),
         Split("Name King Rate Major Wise Population Money Pos FlagPos Flags GeneralMax Reservist ReservistMax "
               "Defense AutonomyType SHAPE IsHide Generals Prisons TotalSoldier"),
         SetOf("Generals Prisons TotalSoldier")},
        {"GeneralInfo", &GeneralInfoWrap::Tables,
         Split("Clone CheckBattleData CheckForceData AddGeneralThingProperty RemoveGeneralThingProperty SetLevel "
               "GetLevelExperience GetLevel CheckIsLevelUp AddExperience GetSkills AddUseTime GetUseTime GetListPos "
               "JoinToTheKing ChangeTheKing GetTitle New GetClassType"),
         Split("UseTime LevelUpHP LevelUpMP LevelUpStr LevelUpInt Status Name Face King City Prisoner Loyal Spirit "
               "Pos SkillLevel Skill UseWiseSkill WiseSkillLevel WiseSkill Title Strength Intellect Experience Level "
               "BaseHP CurHP BaseMP CurMP SoldierMax SoldierCur KnightMax KnightCur Weapon Horse Thing Force UseForce "
               "BattleArray UseBattleArray LoyalKing Blood Constancy Type Escape DPWin DPLose Morale Tired IsActive "
               "BattlePosition IsMarried Description"),
         {}},
        {"KingInfo", &KingInfoWrap::Tables,
         Split("ObjectsAdd ObjectsRemove GetObjectsNum GetCloseness OnWarCloseness AddCloseness AddAlliance "
               "CheckIsAlliance RemoveAlliance CheckAllianceTime GetSortObjects GetObjects New GetClassType"),
         Split("Alliance AllianceTime Enemy EnemyCity Closeness Marry Active Name FlagNum Select Type Index Citys "
               "Generals Prisons ObjectsDic TotalCitys TotalLevel TotalMoney TotalPopulation TotalSoldier"),
         SetOf("Citys Generals Prisons ObjectsDic TotalCitys TotalLevel TotalMoney TotalPopulation TotalSoldier")},
        {"List_GeneralInfo", &List_GeneralInfoWrap::Tables,
         Split("Add AddRange AsReadOnly BinarySearch Clear Contains CopyTo Exists Find FindAll FindIndex FindLast "
               "FindLastIndex ForEach GetEnumerator GetRange IndexOf Insert InsertRange LastIndexOf Remove RemoveAll "
               "RemoveAt RemoveRange Reverse Sort ToArray TrimExcess TrueForAll get_Item set_Item New GetClassType"),
         Split("Capacity Count"), SetOf("Count")},
        {"GeneralInfo_string", &GeneralInfo_stringWrap::Tables,
         Split("get_Item set_Item Add Clear ContainsKey ContainsValue GetObjectData OnDeserialization Remove "
               "TryGetValue GetEnumerator New GetClassType"),
         Split("Count Comparer Keys Values"), SetOf("Count Comparer Keys Values")},
        {"DataManager", &DataManagerWrap::Tables,
         Split("InitDataManager Reset InitKingsInfo GetKingInfo SetKingInfo GetCheakerKingList GetKingList "
               "InitCitysInfo GetCityInfo SetCityInfo GetCityList GetNormalCityList ResetGeneralActive GetMaxLevel "
               "InitGeneralsInfo GetGeneralInfo SetGeneralInfo GetCheakerGeneralList GetAllGeneralList "
               "GetGeneralList GetSearchGeneralList GetPrisons CheckGeneralGrowUp InitArmysInfo CheckData "
               "GetArmyList AddArmy RemoveArmy GetBattleList GetForceList FindBattleName FindForceName "
               "GetBinaryIndex GetForceAgainst GetBattleAgainst GetGeneralDescript GetItemProperty GetItemWithType "
               "GetWiseDescription New GetClassType"),
         Split("Kings Citys Generals Armys"), SetOf("Kings Citys Generals Armys")},
        {"LuaDataManager", &LuaDataManagerWrap::Tables, Split("LoadConfigs New GetClassType"),
         Split("Battle Force ResourcePath Language Magic Wise Message VarnekSystem Terrain Item ThingsSystem "
               "ThingsDefine ThingsTroop ThingsFlags ThingsSoldier ThingsDeadHorse ThingsThrownWeapon ThingsGeneral "
               "ThingsWeapon ThingsHorse ThingsScene ThingsMagic TimesSystem King City General Path TerrainColor "
               "GeneralLevelUp MusicInfo MagicExtend GeneralHiddenAttributes ObjectHiddenAttributes "
               "GeneralMagicExtend ObjectMagicExtend NoSelectGeneral NoSelectKing GeneralFace AwardConfig LovePoem "
               "GeneralPromotion GeneralType MagicExtendAnimConfig AssaultCG ConfigPropertyDescription "
               "WiseDescription MagicGroup EventsBG GeneralFaceAnim AideGroup Fuben"),
         {}},
        {"LuaDataLoader", &LuaDataLoaderWrap::Tables, Split("LoadLuaFile GetInfoById GetInfoByName New GetClassType"),
         Split("Data"), SetOf("Data")},
        {"XMLReadItem", &XMLReadItemWrap::Tables, Split("GetItemList GetInfoByName New GetClassType"), Split("Data"),
         SetOf("Data")},
        {"XMLReadWise", &XMLReadWiseWrap::Tables, Split("GetInfoByName New GetClassType"), Split("Data"),
         SetOf("Data")},
        {"XMLReadVarnekSystem", &XMLReadVarnekSystemWrap::Tables, Split("GetData New GetClassType"), {}, {}},
        {"DataGlobalConfig_CS", &DataGlobalConfig_CSWrap::Tables, Split("New GetClassType"),
         Split("DesignScreenWidth DesignScreenHeight MapSizeX MapSizeY IsDebuggingOpen IsMapEditorMode "
               "FontButtonsVSpace PathShape AnimationSpeed Thief TroopFlag FlagOffset1 FlagOffset2 FlagOffset3 "
               "FlagOffset4 GeneralTypeGreenStart GeneralTypeRedStart GeneralTypeStep MonthTime IsAssetBundle"),
         {}},
        {"DataItem", &DataItemWrap::Tables, Split("New GetClassType"),
         Split("Name Attrib TYPE WeaponType WeaponObject SearchType Sort Level Sprite Rate STR INT MaxHP MaxMP Force "
               "Battle Skill Speed HP MP Spirit Loyal Tire Description"),
         {}},
        {"DataLanguage_CS", &DataLanguage_CSWrap::Tables, Split("New GetClassType"), Split("Name Content"), {}},
        {"DataMagic", &DataMagicWrap::Tables, Split("New GetClassType"),
         Split("Sequence NAME MP POWER ATTACK SCRIPT ATTRIB TITLE NOTE ACTIVE"), {}},
        {"DataMessage", &DataMessageWrap::Tables, Split("New GetClassType"), Split("Name Value"), {}},
        {"DataTerrain", &DataTerrainWrap::Tables, Split("New GetClassType"),
         Split("Sequence SoundTrack Floor Foreground Midground Background"), {}},
        {"DataThingsMagic", &DataThingsMagicWrap::Tables, Split("New GetClassType"),
         Split("Sequence Type Space Flags Process Directory Wait"), {}},
        {"DataVarnekSystem", &DataVarnekSystemWrap::Tables, Split("New GetClassType"),
         Split("TotalTimes TotalGeneralType TotalThings Times FontDirectory DefaultFont TotalForce"), {}},
        {"DataWise", &DataWiseWrap::Tables, Split("New GetClassType"),
         Split("Sequence Execute WiseLevel NAME ATTRIB Level ACTIVE"), {}},
    };
    return libraries;
}

// Vector equality compares length, content and position, so a missing member, an extra one and two
// swapped ones all fail.
TEST(GameDataLibrariesTest, EachLibraryRegistersExactlyTheMembersTheScriptsUseInOrder)
{
    for (const Expected& expected : Libraries()) {
        // Adds the library's name to any failure inside this pass of the loop, which would
        // otherwise show only the differing lists.
        SCOPED_TRACE(expected.library);
        const LibraryTables tables = expected.tables();
        std::vector<std::string> methods;
        // Only names are compared for methods; the functions behind them are not looked at.
        for (const auto& entry : tables.methods) {
            methods.emplace_back(entry.name);
        }
        EXPECT_EQ(methods, expected.methods);
        std::vector<std::string> fields;
        std::set<std::string> readOnly;
        for (const auto& entry : tables.fields) {
            fields.emplace_back(entry.name);
            // Every field must be readable, so a missing getter is an error whatever the row says.
            EXPECT_NE(entry.getter, nullptr) << entry.name;
            // A null setter is how a table marks a field as read-only. For List_GeneralInfo,
            // Capacity has a setter and Count has none, so the collected set is just Count.
            if (entry.setter == nullptr) {
                readOnly.insert(entry.name);
            }
        }
        EXPECT_EQ(fields, expected.fields);
        // Works in both directions: a setter that disappears and one that is newly added both
        // change the set.
        EXPECT_EQ(readOnly, expected.readOnly);
    }
}

} // namespace
