/*
 * Loads slot files into a running game and compares the result through the payload that the game
 * would save next. The fixture saves a scenario, edits the main XML document of its payload, packs
 * it again and writes it over a slot, which puts one chosen defect in front of the loader. The
 * tests separate what is repaired from what is refused, and a refused load must leave the game as
 * it was. Since equal states have to give equal payloads, a snapshot before and after is enough to
 * show a half-applied load.
 */
#include "campaign/WorldMapControl.h"
#include "saves/SavesFixture.h"

#include "saves/Encryption.h"
#include "saves/RecordReader.h"
#include "saves/RecordXMLText.h"

#include "engine/core/FileSystem.h"
#include "engine/ui/TextTools.h"

#include <functional>

namespace {

using Strings = std::vector<std::string>;

class RecordLoaderTest : public SavesTest
{
protected:
    RecordLoaderTest() { AddServingGenerals(30); }

    // The saved game's payload with its main document changed by `edit`.
    std::string Edited(const std::string& payload, const std::function<void(pugi::xml_node root)>& edit)
    {
        // The main document is the second part of the payload and stands at its end, which the cut
        // below relies on.
        const std::string_view main = RecordReader::SplitPayload(payload).second;
        std::unique_ptr<pugi::xml_document> document = RecordXMLText::Parse(main, "main");
        edit(document->document_element());
        // Keeps everything before the main document byte for byte: with 1000 bytes in all and a
        // main part of 900, the first 100 are copied and the new text follows.
        return payload.substr(0, payload.size() - main.size()) + RecordXMLText::Save(document->document_element());
    }

    // Packs the payload into a frame as a slot file holds it, so the loader gets past decryption
    // and meets the content. A failed ASSERT ends this helper only, so the calling test goes on.
    static void WriteSlot(int slot, const std::string& payload)
    {
        std::vector<uint8_t> packed =
            Encryption::Encrypt(std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
        ASSERT_TRUE(engine::FileSystem::WriteAllBytes(RecordController::SlotPath(slot), packed));
    }

    // Compares line by line, so that a difference shows as the one element that differs.
    static void ExpectSamePayload(const std::string& actual, const std::string& expected)
    {
        // The pieces are views into the two arguments, which outlive the loop.
        std::vector<std::string_view> a = engine::TextTools::Split(actual, '\n');
        std::vector<std::string_view> e = engine::TextTools::Split(expected, '\n');
        // Must stop a mismatch here, because the loop indexes both lists with one counter.
        ASSERT_EQ(a.size(), e.size());
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i], e[i]) << "line " << i;
        }
    }

    // What the running game would save now.
    std::string Snapshot() { return Records().BuildPayload(); }
};

TEST_F(RecordLoaderTest, ALoadedGameSavesAgainToTheSameBytes)
{
    ASSERT_TRUE(Save(2));
    const std::string saved = Payload(2);
    // Another game in the meantime.
    Game().SetCurrentYear(200);
    Game().SetCurrentMonth(0);
    // With the king gone from the store, the load has to create him again and not just update him.
    Store().Kings().Remove("孙权");
    // Like the lines around it, this wipes a part of the state kept outside the store. Any part
    // that the load missed would show up in the final comparison.
    HistoricalEventsManager::Instance().m_listEvent.clear();
    Game().GeneralMustKillMagic.clear();
    WorldMapControl::Instance().CameraOffset = {};
    LuaDataManager::Path.reset();

    ASSERT_TRUE(Records().LoadRecord(2)) << LogText();
    EXPECT_TRUE(Game().IsLoadRecord());
    EXPECT_TRUE(RecordController::LastLoadSucceeded());
    EXPECT_EQ(Game().CurrentKing(), "刘备");
    EXPECT_EQ(Game().CurrentYear(), 190);
    EXPECT_EQ(Game().CurrentMonth(), 3);
    ASSERT_TRUE(Store().GetKingInfo("孙权"));
    EXPECT_EQ(Store().Armys().size(), 1u);
    ExpectSamePayload(Snapshot(), saved);
}

TEST_F(RecordLoaderTest, AMissingSlotChangesNothingAndShowsNothing)
{
    const std::string before = Snapshot();
    EXPECT_FALSE(Records().LoadRecord(9));
    EXPECT_FALSE(Game().IsLoadRecord());
    // An empty slot is no failure to report: the load returns false without the message that a bad
    // file causes in the next test.
    EXPECT_FALSE(Logged(RecordController::LoadFailedMessage));
    ExpectSamePayload(Snapshot(), before);
}

TEST_F(RecordLoaderTest, BadSlotFilesAreReportedAndTheGameGoesOnUnchanged)
{
    ASSERT_TRUE(Save(2));
    // Copied now, because each round below writes over slot 2.
    const std::vector<uint8_t> good = *engine::FileSystem::ReadAllBytes(RecordController::SlotPath(2));
    const std::string payload = Payload(2);
    auto bytes = [](const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    auto packed = [&](const std::string& text) { return Encryption::Encrypt(bytes(text)); };

    struct Case
    {
        const char* what;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)});
    std::vector<uint8_t> flipped = good;
    // Changes bytes 90, 127, 164 and so on, which leaves the start of the frame alone. XOR with a
    // value other than zero is certain to change each byte it touches.
    for (size_t i = 90; i < flipped.size(); i += 37) {
        flipped[i] ^= 0x5A;
    }
    cases.push_back({"bit-flipped", flipped});
    cases.push_back({"zero-length", {}});
    // The frame's leading integer is 77, and overwriting its first two bytes makes it something
    // else.
    std::vector<uint8_t> header = good;
    header[0] = 0xFF;
    header[1] = 0xFF;
    cases.push_back({"damaged header", header});
    // From here on the frames are intact and decrypt well, so the failure has to come from reading
    // the records. This one removes the very king the player was using when the game was saved.
    cases.push_back({"king gone", packed(Edited(payload, [](pugi::xml_node root) {
                         root.remove_child(root.find_child_by_attribute("KingsInfo", "Name", "刘备"));
                     }))});
    cases.push_back({"not a number", packed(Edited(payload, [](pugi::xml_node root) {
                         root.child("CitiesInfo").attribute("Rate").set_value("三");
                     }))});
    cases.push_back({"unknown general in an army", packed(Edited(payload, [](pugi::xml_node root) {
                         root.child("ArmiesInfo").attribute("Generals").set_value("无名");
                     }))});
    // Three pieces leave the last name without a partner. Here that fails the load, while an odd
    // end in Closeness is simply dropped, as a later test shows.
    cases.push_back({"odd special kills", packed(Edited(payload, [](pugi::xml_node root) {
                         root.child("GeneralMustKillMagic").attribute("GeneralMustKillMagic").set_value("关羽,7,张飞");
                     }))});
    cases.push_back({"no Misc", packed(Edited(payload, [](pugi::xml_node root) { root.remove_child("Misc"); }))});
    // The first point of the route can be read and the second cannot, so one bad point refuses the
    // whole file.
    cases.push_back({"bad route", packed(Edited(payload, [](pugi::xml_node root) {
                         root.child("ArmiesInfo").attribute("Route").set_value("(1, 2, 3)|x");
                     }))});

    // The slot holds the year 190, so a load that failed after setting the year would show as a
    // difference from this snapshot.
    Game().SetCurrentYear(201);
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::FileSystem::WriteAllBytes(RecordController::SlotPath(2), c.file));
        // Cleared in each round, or the message from an earlier case would satisfy the check for
        // this one.
        log.Clear();
        EXPECT_FALSE(Records().LoadRecord(2)) << c.what;
        EXPECT_TRUE(Logged(RecordController::LoadFailedMessage)) << c.what;
        EXPECT_FALSE(Game().IsLoadRecord()) << c.what;
        EXPECT_FALSE(RecordController::LastLoadSucceeded()) << c.what;
        ExpectSamePayload(Snapshot(), before);
    }
}

TEST_F(RecordLoaderTest, AFrameClaimingMoreThanASaveCanHoldIsRefusedBeforeDecoding)
{
    // A payload of 65 MiB of one byte packs small.
    const std::string huge(static_cast<size_t>(RecordController::MaxSlotPayload) + (1 << 20), 'a');
    WriteSlot(2, huge);
    const std::string before = Snapshot();
    EXPECT_FALSE(Records().LoadRecord(2));
    // Such content is no valid record either, so only this message shows that the size was the
    // reason for the refusal.
    EXPECT_TRUE(Logged("more than a save can hold"));
    ExpectSamePayload(Snapshot(), before);
}

TEST_F(RecordLoaderTest, ALoadWhileASaveRunsIsRefused)
{
    ASSERT_TRUE(Save(2));
    // This only starts the save. No frame runs before FinishSave, so the load below falls in the
    // middle of it.
    Records().SaveRecord(3, Callback<>());
    log.Clear();
    EXPECT_FALSE(Records().LoadRecord(2));
    EXPECT_TRUE(Logged(RecordController::LoadFailedMessage));
    FinishSave();
    // The same load succeeds once the save is done, so the running save was the sole reason for
    // the refusal.
    EXPECT_TRUE(Records().LoadRecord(2));
}

// Puts many small defects into one save and expects the load to succeed, with each defect settled
// by its own rule. The edits come first, and the checks after the load follow in much the same
// order.
TEST_F(RecordLoaderTest, TheLoaderRepairsWhatTheRulesAllow)
{
    ASSERT_TRUE(Save(2));
    const std::string payload = Edited(Payload(2), [](pugi::xml_node root) {
        // The bandit king is not saved; he comes back after the saved kings.
        root.remove_child(root.find_child_by_attribute("KingsInfo", "Name", "黄巾"));
        pugi::xml_node liu = root.find_child_by_attribute("KingsInfo", "Name", "刘备");
        // In this form a repeated name counts up: 玉玺 twice gives 2, 丹药 once gives 1, and the
        // unknown 无物 is left out.
        liu.append_attribute("Objects").set_value("玉玺,玉玺,丹药,无物");
        // Read as pairs: 曹操=5 is replaced by 曹操=9, and 孙权 has no number and is dropped, which
        // leaves one entry.
        liu.attribute("Closeness").set_value("曹操,5,曹操,9,孙权");
        pugi::xml_node guan = root.find_child_by_attribute("GeneralsInfo", "Name", "关羽");
        guan.attribute("Weapon").set_value("失传之剑");
        guan.attribute("Thing").set_value("失传之物");
        // Above the general's base value, so the load has to bring it down to BaseHP.
        guan.attribute("CurHP").set_value("999");
        // The second 玉玺 replaces the 3, and its x, being no number, counts as 0. 丹药 has no partner
        // and is dropped, so only 玉玺=0 remains.
        guan.attribute("UseTime").set_value("玉玺,3,玉玺,x,丹药");
        // A negative amount is raised to 0 and does not fail the load, unlike text that is no
        // number.
        root.find_child_by_attribute("CitiesInfo", "Name", "建业").attribute("Money").set_value("-50");
        // A general in service in a kingless city, no prisoner: freed of the city.
        pugi::xml_node hermit = root.find_child_by_attribute("GeneralsInfo", "Name", "隐士");
        hermit.attribute("Status").set_value("登");
        hermit.attribute("City").set_value("荒城");
        hermit.attribute("King").set_value("");
        // An army of a king that is gone: dropped, its generals' cities cleared all the same.
        root.child("ArmiesInfo").attribute("King").set_value("董卓");
        root.remove_child("Fuben");
        root.child("Misc").attribute("RecordID").set_value("");
    });
    // Set after the save and just before the load. With the Fuben element gone this index must
    // stay 107, while FuBenID reads as 0 and the list of generals is empty.
    Game().FuBenBackupIndex = 107;
    WriteSlot(2, payload);
    ASSERT_TRUE(Records().LoadRecord(2)) << LogText();

    std::shared_ptr<KingInfo> bandit = Store().GetKingInfo(kThief);
    ASSERT_TRUE(bandit);
    EXPECT_TRUE(bandit->Active);
    EXPECT_EQ(bandit->FlagNum, 9);
    EXPECT_EQ(bandit->Index, 3);
    EXPECT_EQ(King("刘备").GetObjectsNum("玉玺"), 2);
    EXPECT_EQ(King("刘备").GetObjectsNum("丹药"), 1);
    EXPECT_EQ(King("刘备").GetObjectsNum("无物"), 0);
    EXPECT_EQ(King("刘备").Closeness, (std::map<std::string, int>{{"曹操", 9}}));
    GeneralInfo& guan = General("关羽");
    // Either weapon is accepted as the replacement, so the test does not depend on which one the
    // load picks.
    EXPECT_TRUE(guan.Weapon == "青釭剑" || guan.Weapon == "铁剑") << guan.Weapon;
    EXPECT_EQ(guan.Thing, "");
    EXPECT_EQ(guan.CurHP(), guan.BaseHP);
    EXPECT_EQ(guan.UseTime, (std::map<std::string, int>{{"玉玺", 0}}));
    EXPECT_EQ(City("建业").Money(), 0);
    EXPECT_EQ(General("隐士").City(), "");
    EXPECT_TRUE(Logged("generalInfo.City: 荒城"));
    EXPECT_TRUE(Store().Armys().empty());
    EXPECT_EQ(General("张辽").City(), "");
    EXPECT_EQ(Game().FuBenID, 0);
    EXPECT_EQ(Game().FuBenBackupIndex, 107);
    EXPECT_TRUE(Game().FuBenCompleteGenerals().empty());
    // The empty id from the file is not kept: the load has to supply another one.
    EXPECT_FALSE(Game().RecordID().empty());
    EXPECT_NE(Game().RecordID(), "627000000000000000");
}

TEST_F(RecordLoaderTest, AnItemGivenTwiceFailsTheLoad)
{
    ASSERT_TRUE(Save(2));
    WriteSlot(2, Edited(Payload(2), [](pugi::xml_node root) {
                  pugi::xml_node liu = root.find_child_by_attribute("KingsInfo", "Name", "刘备");
                  // Objects lists names and ObjectsDic lists names with counts. Repeating a name
                  // within Objects just adds up, but naming 玉玺 in both leaves two competing
                  // counts, and the load is refused.
                  liu.append_attribute("Objects").set_value("玉玺");
                  liu.append_attribute("ObjectsDic").set_value("玉玺,2");
              }));
    EXPECT_FALSE(Records().LoadRecord(2));
    EXPECT_TRUE(Logged("given twice")) << LogText();
}

} // namespace

namespace {

TEST_F(RecordLoaderTest, AKingNameWithQuotesAmpersandsAndALineBreakKeepsTheHeadAtThreeLines)
{
    // Holds the characters that XML has to escape, and a line break that would add a line to the
    // head if it were written as it is.
    const std::string name = "孙\"策\"&\n周<郎>";
    auto king = std::make_shared<KingInfo>();
    king->Active = true;
    king->Name = name;
    Store().Kings().Add(name, king);
    // Only the city is told of its king here. The last check then finds the city in the king's own
    // Citys list after the load.
    City("荒城").SetKing(name);
    GeneralInfo& general = AddGeneral(name);
    general.Status = GeneralInfo::kOnMap;
    general.Weapon = "铁剑";
    general.Horse = "的卢";
    general.SetKing(name);
    general.SetCity("荒城");
    Game().SetCurrentKing(name);
    ASSERT_TRUE(Save(2));
    const std::string payload = Payload(2);
    // The innermost find gives the first line break and the two around it the second and third, so
    // third + 1 is where the fourth line begins. The main document has to start there, behind
    // exactly three head lines.
    const size_t third = payload.find('\n', payload.find('\n', payload.find('\n') + 1) + 1);
    EXPECT_EQ(payload.compare(third + 1, 11, "<GameRecord"), 0);

    // Another king is put in charge, so that only the load can bring the odd name back.
    Game().SetCurrentKing("刘备");
    ASSERT_TRUE(Records().LoadRecord(2)) << LogText();
    EXPECT_EQ(Game().CurrentKing(), name);
    EXPECT_EQ(King(name).Citys, std::vector<std::string>{"荒城"});
}

} // namespace
