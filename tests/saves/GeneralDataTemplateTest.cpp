/*
 * Checks the template file of generals, which the record controller writes and reads apart from
 * the save slots. A saved dictionary has to come back as new general objects without king or city,
 * lost items are repaired, and malformed files throw. The file is XML inside an encrypted frame,
 * and the fixture can also write one from raw text, to give the loader content that the controller
 * would not write.
 */
#include "saves/SavesFixture.h"

#include "saves/Encryption.h"

#include "engine/core/FileSystem.h"

namespace {

class GeneralDataTemplateTest : public SavesTest
{
protected:
    static void WriteTemplate(const std::string& text)
    {
        std::vector<uint8_t> packed = Encryption::Encrypt(std::vector<uint8_t>(text.begin(), text.end()));
        // The folder may not exist yet, since these tests write the file without a save before it.
        std::filesystem::create_directories(RecordController::GeneralDataTemplatePath().parent_path());
        ASSERT_TRUE(engine::FileSystem::WriteAllBytes(RecordController::GeneralDataTemplatePath(), packed));
    }
};

TEST_F(GeneralDataTemplateTest, SavedGeneralsComeBackAsLooseRecords)
{
    DataManager::GeneralDictionary generals;
    generals.Add("关羽", Store().Generals().Find("关羽"));
    // This entry goes in but must not come back: two generals are saved and the loaded count is 1.
    auto guard = std::make_shared<GeneralInfo>();
    guard->Name = "禁卫军";
    generals.Add("禁卫军", guard);
    // The dictionary holds the store's own object, so these changes made after Add are still
    // saved.
    General("关羽").UseTime["玉玺"] = 4;
    General("关羽").Weapon = "铁剑";
    Records().SaveGeneralDataTemplate(generals);
    EXPECT_FALSE(std::filesystem::exists(RecordController::GeneralDataTemplatePath().string() + ".tmp"));

    std::shared_ptr<DataManager::GeneralDictionary> loaded = Records().LoadGeneralDataTemplate();
    ASSERT_EQ(loaded->Count(), 1u);
    std::shared_ptr<GeneralInfo> guan = loaded->Find("关羽");
    ASSERT_TRUE(guan);
    // A different object from the store's, so changing a loaded general leaves the one in the game
    // alone.
    EXPECT_NE(guan, Store().Generals().Find("关羽"));
    EXPECT_EQ(guan->Status, GeneralInfo::kOnMap);
    EXPECT_EQ(guan->King(), "");
    EXPECT_EQ(guan->City(), "");
    EXPECT_EQ(guan->Weapon, "铁剑");
    EXPECT_EQ(guan->Strength, General("关羽").Strength);
    EXPECT_EQ(guan->UseTime, (std::map<std::string, int>{{"玉玺", 4}}));
    // The store's own general is untouched by the load.
    EXPECT_EQ(General("关羽").City(), "成都");
}

TEST_F(GeneralDataTemplateTest, AnEmptyOrMissingTemplateGivesAnEmptyDictionary)
{
    // No template has been written at this point, so this is the missing file; the empty one
    // follows.
    EXPECT_EQ(Records().LoadGeneralDataTemplate()->Count(), 0u);
    Records().SaveGeneralDataTemplate(DataManager::GeneralDictionary());
    std::vector<uint8_t> text = RecordController::ReadPayload(RecordController::GeneralDataTemplatePath());
    EXPECT_EQ(std::string(text.begin(), text.end()), "<GeneralDataTemplate />");
    EXPECT_EQ(Records().LoadGeneralDataTemplate()->Count(), 0u);
}

TEST_F(GeneralDataTemplateTest, TheLoadRepairsItemsAndRefusesWhatCannotBeRead)
{
    // The unknown weapon is replaced by one of two known ones, and the test accepts either. The
    // unknown Thing becomes empty. UseTime is read as pairs, a=1 and then a=2, and the later pair
    // wins.
    WriteTemplate(
        "<T><GeneralsInfo Name=\"甲\" Weapon=\"失传\" Horse=\"的卢\" Thing=\"无\" UseTime=\"a,1,a,2\" /></T>");
    std::shared_ptr<DataManager::GeneralDictionary> loaded = Records().LoadGeneralDataTemplate();
    std::shared_ptr<GeneralInfo> general = loaded->Find("甲");
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->Weapon == "青釭剑" || general->Weapon == "铁剑") << general->Weapon;
    EXPECT_EQ(general->Thing, "");
    EXPECT_EQ(general->UseTime.at("a"), 2);

    // In order: the same name twice, no Name, no Weapon attribute, and a root that is never
    // closed. A weapon that is present but unknown is repaired, as above, while a missing
    // attribute fails the load.
    for (const char* bad : {"<T><GeneralsInfo Name=\"甲\" Weapon=\"铁剑\" Horse=\"的卢\" Thing=\"\" />"
                            "<GeneralsInfo Name=\"甲\" Weapon=\"铁剑\" Horse=\"的卢\" Thing=\"\" /></T>",
                            "<T><GeneralsInfo Weapon=\"铁剑\" Horse=\"的卢\" Thing=\"\" /></T>",
                            "<T><GeneralsInfo Name=\"乙\" Horse=\"的卢\" Thing=\"\" /></T>", "<T>"}) {
        WriteTemplate(bad);
        EXPECT_ANY_THROW(Records().LoadGeneralDataTemplate()) << bad;
    }
}

} // namespace
