/*
 * Kills a child process while it replaces a slot file and checks that the slot then reads as one
 * whole game. Both file contents are prepared before the first trial. A trial puts the old one
 * back, forks a writer for the new one, kills it after a random delay and compares the payload
 * found.
 */
#include "saves/SavesFixture.h"

#include "engine/core/FileSystem.h"
#include "engine/core/Random.h"
#include "saves/Encryption.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SlotKillTest : public SavesTest
{
};

// A writer killed at any point leaves the slot holding the old game or the new one, never neither and never a mix.
TEST_F(SlotKillTest, AWriterKilledAtRandomPointsLeavesTheOldGameOrTheNewOne)
{
    AddServingGenerals(200);
    ASSERT_TRUE(Save(2));
    const std::string oldGame = Payload(2);
    const std::vector<uint8_t> oldFile = *engine::FileSystem::ReadAllBytes(RecordController::SlotPath(2));
    Game().SetCurrentYear(191);
    General("关羽").Description = std::string(3000, 'x');
    const std::string newGame = Records().BuildPayload();
    const std::vector<uint8_t> newFile =
        Encryption::Encrypt(std::span(reinterpret_cast<const uint8_t*>(newGame.data()), newGame.size()));
    const std::filesystem::path slot = RecordController::SlotPath(2);
    const std::filesystem::path temporary = slot.string() + ".bk";

    engine::Random::InitState(20260101);
    int sawOld = 0;
    int sawNew = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // A killed writer can leave its temporary file behind, so this call must cope with one
        // from the trial before.
        RecordFile::WriteReplacing(slot, temporary, oldFile, 0);
        const int delay = engine::Random::Range(0, 4000);
        const pid_t child = fork();
        // A failed fork gives -1, and kill with -1 would signal every process within reach.
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                RecordFile::WriteReplacing(slot, temporary, newFile, RecordController::MinSlotBytes);
            } catch (...) {
                _exit(1);
            }
            // _exit skips the exit handlers and the buffered output copied from the parent, and
            // keeps the child out of the test loop.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delay));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child makes sure that it writes nothing more while the slot is read.
        waitpid(child, &status, 0);
        const std::string found = Payload(2);
        if (found == oldGame) {
            ++sawOld;
        } else if (found == newGame) {
            ++sawNew;
        } else {
            FAIL() << "trial " << trial << " after " << delay << " us left neither game";
        }
    }
    // The kills landed both before and after the replacement.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

} // namespace
