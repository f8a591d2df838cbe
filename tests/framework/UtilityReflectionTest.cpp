/*
 * Checks how Utility lists the fields of a record and builds a record from a map of texts. Both
 * work from the record's FieldTable, so the sample record below has a table with the awkward
 * entries: a wrapped name and a repeated one. Missing fields are logged, while texts that do not
 * convert throw.
 */
#include "framework/Utility.h"
#include "support/EngineFixture.h"

#include <stdexcept>

namespace {

// A record whose table lists the hidden field of an automatic property and a field given twice.
struct ReflectedRecord
{
    int Count = 0;
    std::string Name;
    float Rate = 0;
    bool Flag = false;
    std::string Shadow;

    static std::span<const RecordField<ReflectedRecord>> FieldTable()
    {
        // Static, because the returned span only points at the array. "<Name>k__BackingField" must
        // be read as "Name", and the second "Count" leads to Shadow, a string, instead of the int.
        static constexpr RecordField<ReflectedRecord> kFields[] = {
            Field<&ReflectedRecord::Count>("Count"),  Field<&ReflectedRecord::Name>("<Name>k__BackingField"),
            Field<&ReflectedRecord::Rate>("Rate"),    Field<&ReflectedRecord::Flag>("Flag"),
            Field<&ReflectedRecord::Shadow>("Count"),
        };
        return kFields;
    }
};

using UtilityReflectionTest = EngineTest;

TEST_F(UtilityReflectionTest, ReflectionFieldsNamesEveryFieldOnce)
{
    auto fields = Utility::ReflectionFields<ReflectedRecord>();
    std::vector<std::string> names;
    for (const auto& f : fields) {
        names.push_back(f.name);
    }
    // Five table entries give four names.
    EXPECT_EQ(names, (std::vector<std::string>{"Count", "Name", "Rate", "Flag"}));
    // The later "Count" replaced the earlier one, in its place.
    EXPECT_STREQ(fields[0].accessor.typeName, "string");
}

TEST_F(UtilityReflectionTest, CreateInstanceConvertsEachTextToItsField)
{
    // The spaces around 0.25 and the capital in "True" must be accepted, and "Other", which has no
    // field, is dropped without a log entry.
    auto record = Utility::CreateInstance<ReflectedRecord>(
        {{"Count", "12"}, {"Name", "Liu"}, {"Rate", " 0.25 "}, {"Flag", "True"}, {"Other", "ignored"}});
    // The later table entry owns the name, so the text lands in Shadow and the int keeps its
    // default.
    EXPECT_EQ(record->Shadow, "12");
    EXPECT_EQ(record->Count, 0);
    EXPECT_EQ(record->Name, "Liu");
    EXPECT_EQ(record->Rate, 0.25f);
    EXPECT_TRUE(record->Flag);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(UtilityReflectionTest, CreateInstanceLogsMissingFieldsAndKeepsTheirDefaults)
{
    auto record = Utility::CreateInstance<ReflectedRecord>({{"Flag", "false"}});
    EXPECT_FALSE(record->Flag);
    EXPECT_EQ(record->Rate, 0);
    // One line per absent name, in table order; "Count" is reported once although the table holds
    // it twice.
    EXPECT_EQ(log.Texts(engine::LogType::Error), (std::vector<std::string>{
                                                     "Function:CreateInstance, Type = ReflectedRecord, key = Count",
                                                     "Function:CreateInstance, Type = ReflectedRecord, key = Name",
                                                     "Function:CreateInstance, Type = ReflectedRecord, key = Rate",
                                                 }));
}

struct BadCase
{
    const char* field;
    const char* text;
};

TEST_F(UtilityReflectionTest, ATextThatIsNoValueOfItsFieldIsAnError)
{
    // "1.5x" shows that the whole text must be a number, not just its start, and "" is not taken
    // as false.
    const BadCase cases[] = {{"Rate", "fast"}, {"Flag", "yes"}, {"Rate", "1.5x"}, {"Flag", ""}};
    for (const BadCase& c : cases) {
        // Starts each round from a complete and valid set, so only the replaced text can cause the
        // exception.
        std::map<std::string, std::string> fields{{"Count", "1"}, {"Name", "n"}, {"Rate", "1"}, {"Flag", "true"}};
        fields[c.field] = c.text;
        EXPECT_THROW(Utility::CreateInstance<ReflectedRecord>(fields), std::invalid_argument) << c.field << c.text;
    }
}

} // namespace
