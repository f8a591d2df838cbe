/*
 * Checks how the record controller lists, reads and deletes save slots and picks numbers for
 * backups. Results arrive through callbacks that give a place and a text, where place p stands for
 * slot p + 1. Listing runs over frames, so ListSlots sorts the calls into one list per frame for
 * comparison with lists of placeholders. The other tests prepare files in the save folder and look
 * at what is reported, logged or deleted.
 */
#include "saves/SavesFixture.h"

#include "engine/core/FileSystem.h"
#include "framework/GameDefine.h"
#include "saves/Encryption.h"

namespace {

using Calls = std::vector<std::pair<int, std::string>>;

class RecordSlotsTest : public SavesTest
{
protected:
    RecordSlotsTest() { AddServingGenerals(30); }

    // Starts the slot list and records every call, frame by frame: calls[f] are those of frame f (0: the call's).
    std::vector<Calls> ListSlots(int frames)
    {
        std::vector<Calls> calls(1);
        // The lambda appends to calls.back(), so a call lands in the list added last. It refers to
        // the local vector: a listing that has not ended must get no more frames after this
        // returns.
        Records().GetHeadInfo_LUA(RecordController::HeadInfoCallback(
            [&calls](int place, const std::string& text) { calls.back().emplace_back(place, text); }));
        for (int f = 1; f < frames; ++f) {
            // The new list must exist before the frame runs, or that frame's calls would be filed
            // under the previous one.
            calls.emplace_back();
            app.RunFrame();
        }
        return calls;
    }

    // Both ends count, and the direction follows their order: (0, 9) gives ten entries, places 0
    // to 9.
    static Calls Placeholders(int from, int to)
    {
        Calls calls;
        for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) {
            calls.emplace_back(i, RecordController::EmptyString);
        }
        return calls;
    }

    static void Touch(const std::filesystem::path& file) { ASSERT_TRUE(engine::FileSystem::WriteAllText(file, "x")); }
};

TEST_F(RecordSlotsTest, WithoutASaveFolderEverySlotGetsThePlaceholderTwice)
{
    std::vector<Calls> calls = ListSlots(3);
    // Twenty calls are expected within the call itself, places 0 to 9 and then 0 to 9 again.
    Calls twice = Placeholders(0, 9);
    Calls again = Placeholders(0, 9);
    twice.insert(twice.end(), again.begin(), again.end());
    EXPECT_EQ(calls[0], twice);
    EXPECT_TRUE(calls[1].empty());
    EXPECT_TRUE(calls[2].empty());
}

TEST_F(RecordSlotsTest, PlaceholdersComeFirstThenOneSlotPerFrameFromTheLast)
{
    ASSERT_TRUE(Save(3));
    const std::string head =
        RecordController::GetHeadInfoString({"刘备", 1, static_cast<int>(King("刘备").Generals.size()), "190", "3"});
    std::vector<Calls> calls = ListSlots(11);
    Calls first = Placeholders(0, 9);
    // The last place is already read within the call, so frame 0 holds eleven entries and the nine
    // frames after it cover places 8 down to 0.
    first.emplace_back(9, RecordController::EmptyString);
    EXPECT_EQ(calls[0], first);
    for (int frame = 1; frame <= 9; ++frame) {
        const int place = 9 - frame;
        // Slot 3 is place 2, so its head text is due in frame 7 (9 - 7 = 2).
        const std::string text = place == 2 ? head : RecordController::EmptyString;
        EXPECT_EQ(calls[static_cast<size_t>(frame)], (Calls{{place, text}})) << frame;
    }
    EXPECT_TRUE(calls[10].empty());
}

TEST_F(RecordSlotsTest, AnUnreadableHeadKeepsThePlaceholderAndIsLogged)
{
    struct Case
    {
        const char* what;
        std::string payload;
        bool logged;
    };
    // The payloads keep the shape of three head lines followed by the main document; just the head
    // is spoiled.
    const Case cases[] = {
        {"no CitiesNum", "<GameRecord>\n<HeadInfo SelectKing=\"刘备\" GeneralsNum=\"3\" />\n</GameRecord>\n<X />",
         true},
        {"not XML", "<GameRecord>\n<HeadInfo\n\n<X />", true},
        {"no HeadInfo", "<GameRecord>\n<Other />\n</GameRecord>\n<X />", true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> packed = Encryption::Encrypt(std::vector<uint8_t>(c.payload.begin(), c.payload.end()));
        ASSERT_TRUE(engine::FileSystem::WriteAllBytes(RecordController::SlotPath(1), packed));
        log.Clear();
        Calls calls;
        Records().GetOneHeadInfo_Lua(0,
                                     [&calls](int place, const std::string& text) { calls.emplace_back(place, text); });
        EXPECT_TRUE(calls.empty()) << c.what;
        EXPECT_EQ(Logged("GetOneHeadInfo: slot 1"), c.logged) << c.what;
    }
    // A file that decodes to nothing reads like a missing one.
    ASSERT_TRUE(engine::FileSystem::WriteAllText(RecordController::SlotPath(1), "garbage"));
    Calls calls;
    Records().GetOneHeadInfo_Lua(0, [&calls](int place, const std::string& text) { calls.emplace_back(place, text); });
    EXPECT_EQ(calls, (Calls{{0, RecordController::EmptyString}}));
}

TEST_F(RecordSlotsTest, DeletingASlotRemovesOnlyItsFile)
{
    ASSERT_TRUE(Save(4));
    Touch(RecordController::SlotPath(4).string() + ".bk");
    Records().DeleteRecord(4);
    // Slot 5 has no file, and deleting it must pass quietly.
    Records().DeleteRecord(5);
    EXPECT_FALSE(std::filesystem::exists(RecordController::SlotPath(4)));
    EXPECT_TRUE(std::filesystem::exists(RecordController::SlotPath(4).string() + ".bk"));
}

// Numbers 100 to 119 are tried in turn, and the files of the number after the chosen one are
// deleted. With 100 to 118 taken the choice is 119 and 120 is freed; with all twenty taken it
// falls back to 100 and frees 101, while 100.bin itself stays on disk.
TEST_F(RecordSlotsTest, TheBackupRingTakesTheFirstFreeNumberAndFreesTheNextOne)
{
    std::filesystem::create_directories(GameDefine::SaveDir());
    struct Case
    {
        const char* what;
        std::vector<std::string> existing;
        int chosen;
        std::vector<std::string> deleted;
        std::vector<std::string> kept;
    };
    auto ring = [](int from, int to, const char* extension) {
        std::vector<std::string> names;
        for (int n = from; n <= to; ++n) {
            names.push_back(std::to_string(n) + extension);
        }
        return names;
    };
    std::vector<Case> cases = {
        {"no backup yet", {"101.bin", "101.xml", "101"}, 100, {"101.bin", "101.xml", "101"}, {}},
        {"all but the last", ring(100, 118, ".bin"), 119, {}, {"100.bin"}},
        {"all taken", ring(100, 119, ".bin"), 100, {"101.bin"}, {"100.bin", "119.bin"}},
        {"taken by a bare name", {"100"}, 101, {}, {"100"}},
    };
    cases[1].existing.push_back("120.bin");
    cases[1].deleted.push_back("120.bin");
    for (const Case& c : cases) {
        std::filesystem::remove_all(GameDefine::SaveDir());
        std::filesystem::create_directories(GameDefine::SaveDir());
        for (const std::string& name : c.existing) {
            Touch(GameDefine::SaveDir() + "MOD_DROLM" + name);
        }
        EXPECT_EQ(Records().GetFubenBackIndex(), c.chosen) << c.what;
        for (const std::string& name : c.deleted) {
            EXPECT_FALSE(std::filesystem::exists(GameDefine::SaveDir() + "MOD_DROLM" + name)) << c.what << name;
        }
        for (const std::string& name : c.kept) {
            EXPECT_TRUE(std::filesystem::exists(GameDefine::SaveDir() + "MOD_DROLM" + name)) << c.what << name;
        }
    }
}

} // namespace
