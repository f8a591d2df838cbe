/*
 * Guards the layout of the extended tables: for each record type it compares the declared field
 * names, in order, with a written list and then loads a one-row file to prove which field is the
 * key. The single test calls the Check template once per table, and all calls share one content
 * folder and one log. The final expectation on that log therefore covers every load before it. A
 * field that is added, renamed or moved in a record must be changed in the list here as well.
 */
#include "data/XMLDataTable.h"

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
#include "data/XMLDataTerrainColor.h"
#include "data/XMLDataTimesYear.h"
#include "data/XMLDataWiseDescription.h"
#include "framework/ContentFixture.h"

#include <type_traits>

namespace {

using Strings = std::vector<std::string>;

// Each check needs a content folder to write into and the captured log, and both come from
// ContentTest.
class XMLDataTablesTest : public ContentTest
{
protected:
    // The record's fields in declaration order, and a row read through LoadConfig from "Config/Extend/" + table
    // under its key field.
    template <class T, class K>
    void Check(const std::string& table, const std::string& keyField, const K& key, const Strings& fields)
    {
        // K is deduced from the argument, so text keys must be passed as std::string; a bare
        // literal would deduce a char array and fail to compile here.
        static_assert(std::is_same_v<typename T::Dictionary::key_type, K>);
        Strings names;
        for (const XMLDataField<T>& field : T::TableShape().fields) {
            names.push_back(field.name);
        }
        // The vectors are compared element by element, so a changed order fails just as a missing
        // name does.
        EXPECT_EQ(names, fields) << table;
        // The value 7 is valid as an integer and as text, so one row serves both kinds of key.
        // Fields without an attribute must not cause an error.
        WriteText(content / ("kqmq2/Config/Extend/" + table + ".xml"), "<root><row " + keyField + "='7'/></root>");
        auto loaded = T::LoadConfig("Config/Extend/" + table);
        ASSERT_NE(loaded, nullptr) << table;
        // The size is asserted before begin() is dereferenced below, which would be undefined on
        // an empty table.
        ASSERT_EQ(loaded->size(), 1u) << table;
        EXPECT_TRUE(loaded->contains(key)) << table;
        // The key in the shape is a pointer to member, and get() is needed because a smart pointer
        // has no ->* operator. This proves that the record's own key field was filled, not only
        // the table's index.
        EXPECT_EQ(loaded->begin()->second.get()->*(T::TableShape().key), key) << table;
    }
};

// Every table uses a file name of its own, so no load can pick up a cached text from an earlier
// check.
TEST_F(XMLDataTablesTest, EveryTableHasItsFieldsInOrderAndItsKey)
{
    Check<XMLDataAideGroup>("AideGroup", "ID", 7, {"ID", "Major", "Aide", "Skill", "SkillName"});
    Check<XMLDataAssaultCG>("AssaultCG", "Name", std::string("7"),
                            {"Name", "FullScreen", "Position", "Frame", "Shape"});
    Check<XMLDataAwardConfig>("AwardConfig", "Name", std::string("7"), {"Name", "Award"});
    Check<XMLDataConfigPropertyDescription>(
        "ConfigPropertyDescription", "ID", 7,
        {"ID", "Config", "Property", "Name", "Select", "Param1", "Param2", "Description"});
    Check<XMLDataEventsBG>("EventsBG", "Path", std::string("7"), {"Path"});
    Check<XMLDataFuben>("Fuben", "City", std::string("7"), {"City", "Index", "Thing", "ToCity", "Strength", "Award"});
    Check<XMLDataGeneralFace>("GeneralFace", "Name", std::string("7"), {"Name", "Year", "Face"});
    Check<XMLDataGeneralFaceAnim>("GeneralFaceAnim", "Name", std::string("7"), {"Name", "Directory", "Wait"});
    Check<XMLDataGeneralHiddenAttributes>("GeneralHiddenAttributes", "Name", std::string("7"),
                                          {"Name", "WiseName", "Wise", "Chance"});
    Check<XMLDataGeneralLevelUp>("GeneralLevelUp", "Name", std::string("7"),
                                 {"Name", "HP", "MP", "Strength", "Intellect"});
    Check<XMLDataGeneralMagicExtend>("GeneralMagicExtend", "Name", std::string("7"), {"Name", "MagicName", "Magic"});
    Check<XMLDataGeneralPromotion>(
        "GeneralPromotion", "Title", std::string("7"),
        {"Title", "City", "Level", "Strength", "Intellect", "Wise", "WiseName", "MagicExtend", "MagicExtendName"});
    Check<XMLDataGeneralType>("GeneralType", "Type", 7,
                              {"Type", "Boss", "Woman", "RushSound", "YieldSound", "VictorySound", "DeathSound"});
    Check<XMLDataLovePoem>("LovePoem", "ID", 7, {"ID", "Up", "Down", "From"});
    // Sequence is an integer key in this table but a text key in MagicGroup and WiseDescription,
    // so the argument's type matters.
    Check<XMLDataMagicExtend>(
        "MagicExtend", "Sequence", 7,
        {"Sequence", "Name", "Attack", "Attrib", "Direction", "Format", "Scale", "Offset", "Release", "Fly", "Hit"});
    Check<XMLDataMagicExtendAnimConfig>("MagicExtendAnimConfig", "ID", 7, {"ID", "Name", "Directory", "Anim"});
    Check<XMLDataMagicGroup>("MagicGroup", "Sequence", std::string("7"), {"Sequence", "Name", "Group"});
    Check<XMLDataMusicInfo>("MusicInfo", "ID", 7, {"ID", "Description"});
    Check<XMLDataNoSelectGeneral>("NoSelectGeneral", "Name", std::string("7"), {"Name"});
    Check<XMLDataNoSelectKing>("NoSelectKing", "Name", std::string("7"), {"Name"});
    Check<XMLDataObjectHiddenAttributes>("ObjectHiddenAttributes", "Name", std::string("7"),
                                         {"Name", "WiseName", "Wise", "Chance"});
    Check<XMLDataObjectMagicExtend>("ObjectMagicExtend", "Name", std::string("7"), {"Name", "MagicName", "Magic"});
    Check<XMLDataTerrainColor>("TerrainColor", "Name", std::string("7"), {"Name", "Sequence", "Color"});
    Check<XMLDataTimesYear>("TimesYear", "ID", 7, {"ID", "From", "To"});
    Check<XMLDataWiseDescription>("WiseDescription", "Sequence", std::string("7"), {"Sequence", "Description"});
    // Texts() without a type covers all log entries, so even a warning from one of the loads fails
    // the test.
    EXPECT_TRUE(log.Texts().empty());
}

} // namespace
