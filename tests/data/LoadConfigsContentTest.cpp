/*
 * Checks that the game's shipped configuration reads without errors and fits together. One test
 * walks the config folder and pairs sheets with readers in both directions, so neither a sheet
 * without a reader nor a reader without its sheet goes unnoticed. The others start from tables
 * already loaded by the fixture and follow the references between them: sprite ids, skill ids and
 * item names must lead to existing entries. The closing tests check the eras and the order of the
 * promotion titles, where one row can make a later one unreachable.
 */
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/LoadConfigsFixture.h"
#include "data/XMLDataTimesYear.h"
#include "data/XMLReadCity.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadPath.h"
#include "data/XMLReadTimesSystem.h"
#include "data/XMLReadVarnekSystem.h"
#include "events/HistoricalEventsManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

using M = LuaDataManager;

// The reader lives only for this expression; what matters is whether it ended up with data.
template <class Reader> bool Read(const std::string& path)
{
    return Reader(path).Data() != nullptr;
}

template <class Record> bool ReadExtended(const std::string& path)
{
    return Record::LoadConfig(path) != nullptr;
}

// The plain-text name lists under "kqmq2/Config/", one name a line.
const std::set<std::string>& PlainLists()
{
    // These keep their extension, because they are compared before it is stripped from the path.
    static const std::set<std::string> lists = {"Config/Extend/God.txt", "Config/Extend/CityHide.txt"};
    return lists;
}

// Every sheet the game ships under "kqmq2/Config/", by its resource path, with the reader the game reads it with.
const std::map<std::string, bool (*)(const std::string&)>& SheetReaders()
{
    // The keys carry no extension and start at "Config/", the form the folder walk below produces.
    // Function pointers serve as values, so a reader with another signature is wrapped in a lambda
    // without captures.
    static const std::map<std::string, bool (*)(const std::string&)> readers = {
        {"Config/kq02/Magic", &Read<XMLReadMagic>},
        {"Config/kq02/Wise", &Read<XMLReadWise>},
        {"Config/kq02/Message", &Read<XMLReadMessage>},
        {"Config/kq02/Drolm_System",
         [](const std::string& path) { return XMLReadVarnekSystem::GetData(path) != nullptr; }},
        {"Config/kq02/Terrain", &Read<XMLReadTerrain>},
        {"Config/kq02/Item", &Read<XMLReadItem>},
        {"Config/kq02/Things_Troop", &Read<XMLReadThingsTroop>},
        {"Config/kq02/Things_Flags", &Read<XMLReadThingsFlags>},
        {"Config/kq02/Things_Soldier", &Read<XMLReadThingsSoldier>},
        {"Config/kq02/Things_DeadHorse", &Read<XMLReadThingsDeadHorse>},
        {"Config/kq02/Things_ThrownWeapon", &Read<XMLReadThingsThrownWeapon>},
        {"Config/kq02/Things_General", &Read<XMLReadThingsGeneral>},
        {"Config/kq02/Things_Weapon", &Read<XMLReadThingsWeapon>},
        {"Config/kq02/Things_Horse", &Read<XMLReadThingsHorse>},
        {"Config/kq02/Things_Scene", &Read<XMLReadThingsScene>},
        {"Config/kq02/Things_Magic", &Read<XMLReadThingsMagic>},
        {"Config/Extend/TerrainColor", &Read<XMLReadTerrainColor>},
        {"Config/kq02/Times1_System",
         [](const std::string& path) { return XMLReadTimesSystem::GetData(path) != nullptr; }},
        {"Config/kq02/Times1_King", &Read<XMLReadKing>},
        {"Config/kq02/Times1_City", &Read<XMLReadCity>},
        {"Config/kq02/Times1_General",
         [](const std::string& path) { return XMLReadGeneral(path, M::ForceKeys()).Data() != nullptr; }},
        {"Config/kq02/Times1_Path", &Read<XMLReadPath>},
        {"Config/Extend/TimesYear", &ReadExtended<XMLDataTimesYear>},
        {"Config/Extend/GeneralLevelUp", &ReadExtended<XMLDataGeneralLevelUp>},
        {"Config/Extend/MusicInfo", &ReadExtended<XMLDataMusicInfo>},
        {"Config/Extend/MagicExtend", &ReadExtended<XMLDataMagicExtend>},
        {"Config/Extend/GeneralMagicExtend", &ReadExtended<XMLDataGeneralMagicExtend>},
        {"Config/Extend/ObjectMagicExtend", &ReadExtended<XMLDataObjectMagicExtend>},
        {"Config/Extend/GeneralHiddenAttributes", &ReadExtended<XMLDataGeneralHiddenAttributes>},
        {"Config/Extend/ObjectHiddenAttributes", &ReadExtended<XMLDataObjectHiddenAttributes>},
        {"Config/Extend/NoSelectGeneral", &ReadExtended<XMLDataNoSelectGeneral>},
        {"Config/Extend/NoSelectKing", &ReadExtended<XMLDataNoSelectKing>},
        {"Config/Extend/GeneralFace", &ReadExtended<XMLDataGeneralFace>},
        {"Config/Extend/AwardConfig", &ReadExtended<XMLDataAwardConfig>},
        {"Config/Extend/LovePoem", &ReadExtended<XMLDataLovePoem>},
        {"Config/Extend/GeneralType", &ReadExtended<XMLDataGeneralType>},
        {"Config/Extend/GeneralPromotion", &ReadExtended<XMLDataGeneralPromotion>},
        {"Config/Extend/MagicExtendAnimConfig", &ReadExtended<XMLDataMagicExtendAnimConfig>},
        {"Config/Extend/AssaultCG", &ReadExtended<XMLDataAssaultCG>},
        {"Config/Extend/ConfigPropertyDescription", &ReadExtended<XMLDataConfigPropertyDescription>},
        {"Config/Extend/WiseDescription", &ReadExtended<XMLDataWiseDescription>},
        {"Config/Extend/MagicGroup", &ReadExtended<XMLDataMagicGroup>},
        {"Config/Extend/EventsBG", &ReadExtended<XMLDataEventsBG>},
        {"Config/Extend/GeneralFaceAnim", &ReadExtended<XMLDataGeneralFaceAnim>},
        {"Config/Extend/AideGroup", &ReadExtended<XMLDataAideGroup>},
        {"Config/Extend/Fuben", &ReadExtended<XMLDataFuben>},
        {"Config/Extend/HistoryEvents1",
         [](const std::string&) {
             // The manager is given the number 1, not the path, so success is judged by whether it
             // gathered events. The number has to match the one in the key.
             HistoricalEventsManager events;
             events.LoadTimesEvents(1);
             return !events.m_listEvent.empty();
         }},
    };
    return readers;
}

// An empty piece between two commas is kept, but none follows a trailing comma: "a,,b" gives three
// pieces, "a," gives one and an empty text none.
std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> pieces;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) {
        pieces.push_back(piece);
    }
    return pieces;
}

TEST_F(LoadConfigsTest, EverySheetUnderTheConfigFolderReadsThroughItsReaderWithoutAnError)
{
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "kqmq2/Config")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Taken from "kqmq2" so that the path begins with "Config/"; generic_string then gives
        // forward slashes on every platform, as the tables are written.
        std::filesystem::path relative = std::filesystem::relative(entry.path(), content / "kqmq2");
        if (PlainLists().count(relative.generic_string()) == 1) {
            continue;
        }
        EXPECT_EQ(relative.extension(), ".xml") << relative;
        // replace_extension changes the path in place, so the checks on the extension have to come
        // first. "Config/kq02/Magic.xml" is stored as "Config/kq02/Magic".
        found.insert(relative.replace_extension().generic_string());
    }
    for (const auto& [path, read] : SheetReaders()) {
        SCOPED_TRACE(path);
        // Erasing ticks the sheet off: 0 means the reader has no file, and what is left after the
        // loop has no reader.
        EXPECT_EQ(found.erase(path), 1u) << "the sheet is shipped";
        // Emptied for each sheet, so that an error is charged to the sheet that caused it.
        log.Clear();
        EXPECT_TRUE(read(path));
        // GoogleTest evaluates the streamed part only when the check fails, so front() is not
        // called on an empty list; the check on found after the loop relies on the same.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
    EXPECT_TRUE(found.empty()) << "a sheet no reader reads: " << *found.begin();
}

TEST_F(LoadedConfigsTest, TroopTypesHaveTheirPlacesBonusesAndSprites)
{
    const size_t count = M::Force->Data().size();
    std::set<int> places;
    for (const std::string& key : M::ForceKeys()) {
        SCOPED_TRACE(key);
        auto force = M::Force->GetInfoByName<DataForce>(key);
        ASSERT_NE(force, nullptr);
        // A set drops duplicates, so the checks after the loop, with size equal to count, lowest 1
        // and highest count, prove that the places run from 1 without gaps: three types must give
        // 1, 2, 3.
        places.insert(force->Index);
        ASSERT_TRUE(force->Force.has_value());
        EXPECT_EQ(force->Force->size(), count);
        for (int id : {force->BlueID, force->RedID, force->BlueCavalryID, force->RedCavalryID}) {
            EXPECT_TRUE(Has(M::ThingsSoldier, std::to_string(id))) << id;
        }
        for (int id : {force->BlueDeadHorseID, force->RedDeadHorseID}) {
            EXPECT_TRUE(Has(M::ThingsDeadHorse, std::to_string(id))) << id;
        }
        // An id of 0 stands for no thrown weapon, and it must agree with the archer flag in both
        // directions.
        EXPECT_EQ(force->ThrownWeaponID != 0, force->IsArchers);
        if (force->ThrownWeaponID != 0) {
            EXPECT_TRUE(Has(M::ThingsThrownWeapon, std::to_string(force->ThrownWeaponID)));
        }
        EXPECT_GT(force->AttackSpeed, 0.0f);
    }
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.size(), count);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), static_cast<int>(count));
}

TEST_F(LoadedConfigsTest, FormationsArePowersOfTwoWithTheOnesTheBattleForces)
{
    const size_t count = M::Battle->Data().size();
    std::set<int> ids;
    for (const auto& [key, value] : M::Battle->Data()) {
        auto battle = value.AsRecord<DataBattle>();
        ASSERT_NE(battle, nullptr);
        // Zero would pass the next check, since 0 & -1 is 0, so it is ruled out first. The bit
        // test clears the lowest set bit: 8 & 7 is 0, while 6 & 5 is 4 and fails.
        EXPECT_GT(battle->ID, 0);
        EXPECT_EQ(battle->ID & (battle->ID - 1), 0) << battle->ID;
        ids.insert(battle->ID);
        ASSERT_TRUE(battle->Battle.has_value());
        EXPECT_EQ(battle->Battle->size(), count);
    }
    // Fewer ids than rows would mean two formations share one.
    EXPECT_EQ(ids.size(), count);
    for (const char* name : {"方", "圆", "玄"}) {
        EXPECT_EQ(M::Battle->Data().count(LuaDataKey(std::string(name))), 1u) << name;
    }
}

TEST_F(LoadedConfigsTest, TheMapHasItsArmyBanditFlagAndCitySprites)
{
    EXPECT_TRUE(Has(M::ThingsTroop, "53"));
    EXPECT_TRUE(Has(M::ThingsFlags, GlobalConfig::Data->TroopFlag));
    for (const char* name : {"City01", "City02", "City03", "City04"}) {
        EXPECT_EQ(M::ResourcePath->Data().count(LuaDataKey(std::string(name))), 1u) << name;
    }
    for (const char* effect : {"16011", "18002"}) {
        EXPECT_TRUE(Has(M::ThingsMagic, effect)) << effect;
    }
}

TEST_F(LoadedConfigsTest, ItemsOfEveryKindHaveTheirSprites)
{
    std::set<std::string> ordinaryKinds;
    std::set<std::string> weaponTypes;
    const auto& items = *M::Item->Data();
    for (size_t i = 0; i < items.Count(); ++i) {
        const DataItem& item = *items.At(i).second;
        SCOPED_TRACE(item.Name);
        // Notes the kinds of items with neither a skill nor the ONLYONE mark; each of the three
        // kinds below needs at least one.
        if (item.Skill.empty() && item.Attrib != "ONLYONE") {
            ordinaryKinds.insert(item.TYPE);
        }
        if (item.TYPE == "JEWEL_WEAPON") {
            EXPECT_TRUE(Has(M::ThingsWeapon, item.WeaponObject));
            weaponTypes.insert(item.WeaponType);
        } else if (item.TYPE == "JEWEL_HORSE") {
            EXPECT_TRUE(Has(M::ThingsHorse, item.WeaponObject));
            EXPECT_GE(std::stoi(item.Speed), 1);
            EXPECT_LE(std::stoi(item.Speed), 8);
        }
    }
    for (const char* kind : {"JEWEL_WEAPON", "JEWEL_HORSE", "JEWEL_THING"}) {
        EXPECT_EQ(ordinaryKinds.count(kind), 1u) << kind;
    }
    // Every general type carries every weapon type on both sides.
    const DataGlobalConfig_CS& config = *GlobalConfig::Data;
    for (const auto& [type, row] : *M::GeneralType) {
        for (const std::string& weaponType : weaponTypes) {
            for (int start : {config.GeneralTypeGreenStart, config.GeneralTypeRedStart}) {
                // The weapon types were gathered by the item loop, which has to run first. General
                // types count from 1: with a start of 1000 and a step of 10, type 3 with weapon
                // type 2 needs the body 1000 + 10 * 2 + 2 = 1022.
                const int body = start + config.GeneralTypeStep * (type - 1) + std::stoi(weaponType);
                EXPECT_TRUE(Has(M::ThingsGeneral, std::to_string(body))) << body;
            }
        }
    }
    for (int type = 1; type <= 4; ++type) {
        EXPECT_EQ(M::GeneralType->count(type), 1u) << type;
    }
}

// A hidden strategist skill rolls against the chance at its own place in the row: every skill has one, and every
// skill has its row, whose name its message shows.
TEST_F(LoadedConfigsTest, HiddenStrategistSkillsHaveAChanceEachAndANamedRow)
{
    // An absent list counts as empty and fails: a row in these tables has to name at least one
    // skill.
    auto expectRow = [](const std::string& owner, const std::optional<std::vector<std::string>>& wise,
                        const std::optional<std::vector<int>>& chance) {
        const std::vector<std::string> ids = wise.value_or(std::vector<std::string>());
        EXPECT_FALSE(ids.empty()) << owner;
        EXPECT_EQ(chance.value_or(std::vector<int>()).size(), ids.size()) << owner;
        for (const std::string& id : ids) {
            // ASSERT leaves only the lambda, so the other rows are still checked; it also keeps
            // the result of Find below from being dereferenced when the skill is missing.
            ASSERT_TRUE(Has(M::Wise, id)) << owner << " " << id;
            EXPECT_FALSE(M::Wise->Data()->Find(id)->NAME.empty()) << id;
        }
    };
    for (const auto& [name, row] : *M::GeneralHiddenAttributes) {
        expectRow(name, row->Wise, row->Chance);
    }
    for (const auto& [name, row] : *M::ObjectHiddenAttributes) {
        expectRow(name, row->Wise, row->Chance);
    }
}

TEST_F(LoadedConfigsTest, ExtendedTablesNameSkillsAndItemsThatExist)
{
    for (const auto& [key, row] : *M::WiseDescription) {
        EXPECT_TRUE(Has(M::Wise, key)) << key;
    }
    // An absent list passes here; whether a row must have skills is the concern of the hidden
    // skill test above.
    auto expectWise = [](const std::optional<std::vector<std::string>>& ids) {
        for (const std::string& id : ids.value_or(std::vector<std::string>())) {
            EXPECT_TRUE(Has(M::Wise, id)) << id;
        }
    };
    // A 0 is accepted as an entry that refers to no row.
    auto expectMagicExtend = [](const std::optional<std::vector<int>>& ids) {
        for (int id : ids.value_or(std::vector<int>())) {
            EXPECT_TRUE(id == 0 || M::MagicExtend->count(id) == 1) << id;
        }
    };
    for (const auto& [name, row] : *M::GeneralHiddenAttributes) {
        expectWise(row->Wise);
    }
    for (const auto& [name, row] : *M::ObjectHiddenAttributes) {
        EXPECT_TRUE(Has(M::Item, name)) << name;
        expectWise(row->Wise);
    }
    for (const auto& [title, row] : *M::GeneralPromotion) {
        expectWise(row->Wise);
        EXPECT_TRUE(row->MagicExtend == 0 || M::MagicExtend->count(row->MagicExtend) == 1) << title;
    }
    for (const auto& [name, row] : *M::GeneralMagicExtend) {
        expectMagicExtend(row->Magic);
    }
    for (const auto& [name, row] : *M::ObjectMagicExtend) {
        EXPECT_TRUE(Has(M::Item, name)) << name;
        expectMagicExtend(row->Magic);
    }
    for (const auto& [key, row] : *M::MagicGroup) {
        EXPECT_TRUE(Has(M::Magic, key)) << key;
        for (const std::string& id : row->Group.value_or(std::vector<std::string>())) {
            EXPECT_TRUE(Has(M::Magic, id)) << id;
        }
    }
    for (const auto& [id, row] : *M::AideGroup) {
        for (int skill : row->Skill.value_or(std::vector<int>())) {
            // The group holds numbers, but the skill sheet is keyed by text.
            EXPECT_TRUE(Has(M::Magic, std::to_string(skill))) << skill;
        }
    }
    for (const auto& [name, row] : *M::AwardConfig) {
        // One award names its items in a single text, separated by commas; the pieces are looked
        // up as they stand, spaces included.
        for (const std::string& item : SplitAtCommas(row->Award)) {
            EXPECT_TRUE(Has(M::Item, item)) << item;
        }
    }
    for (const std::string& sequence : M::TerrainColor->Data()->Keys()) {
        EXPECT_TRUE(Has(M::Terrain, sequence)) << sequence;
    }
    // The default skills of a general without valid ones.
    EXPECT_TRUE(Has(M::Magic, "11"));
    EXPECT_TRUE(Has(M::Wise, "11"));
}

TEST_F(LoadedConfigsTest, EveryEraHasANameAndItsYears)
{
    // Read here directly, since it is not among the members LoadConfigs fills.
    auto years = XMLDataTimesYear::LoadConfig("Config/Extend/TimesYear");
    ASSERT_NE(years, nullptr);
    ASSERT_FALSE(M::VarnekSystem->Times.empty());
    EXPECT_EQ(years->size(), M::VarnekSystem->Times.size());
    for (const std::string& era : M::VarnekSystem->Times) {
        EXPECT_GE(SplitAtCommas(era).size(), 2u) << era;
    }
    for (const auto& [id, row] : *years) {
        // From and To may be equal: an era can last a single year.
        EXPECT_LE(row->From, row->To) << id;
    }
}

TEST_F(LoadedConfigsTest, EveryTitleCanBeGranted)
{
    // A title is the first row in file order that a general reaches: a row that asks no more than a later one
    // in every value would take every general the later row could ever have.
    ASSERT_NE(M::GeneralPromotion, nullptr);
    // Copied into a vector to compare rows by position; the copy keeps the walk order of the
    // table, which is what decides the title.
    std::vector<std::pair<std::string, std::shared_ptr<XMLDataGeneralPromotion>>> rows(M::GeneralPromotion->begin(),
                                                                                       M::GeneralPromotion->end());
    for (size_t later = 0; later < rows.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const auto& a = *rows[earlier].second;
            const auto& b = *rows[later].second;
            // Equal values count as hiding too. Minimums of 10, 50, 0 hide a later 20, 60, 0, but
            // 40, 90, 0 does not hide 10, 0, 80, since 40 exceeds 10. City takes no part in the
            // comparison.
            EXPECT_FALSE(a.Level <= b.Level && a.Strength <= b.Strength && a.Intellect <= b.Intellect)
                << rows[earlier].first << " hides " << rows[later].first;
        }
    }
}

} // namespace
