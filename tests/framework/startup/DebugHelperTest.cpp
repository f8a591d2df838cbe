/*
 * Checks the log file writer from its file name to the bytes of its entries. Adding the component
 * picks the file; messages are then queued as they are logged and written as one batch at the next
 * fixed step. The tests therefore set the manual clock, log, and run a fixed step before they read
 * the file back. The last two tests stand apart from the fixture: one starts several applications
 * in turn to see that their files stay separate, the other calls the static formatting functions
 * directly.
 */
#include "framework/startup/DebugHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "framework/GameDefine.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// A file logger on the manual clock, started at 2026-03-04 05:06:07.
class DebugHelperTest : public EngineTest
{
protected:
    // The base fixture has built the application by now, so the clock is set before any logger
    // takes its file name from it.
    DebugHelperTest() { app.GetManualClock()->SetNow(DateTime::Parse("2026-03-04 05:06:07")); }

    // Added, and started by a frame that takes no time, so that the next fixed step writes.
    DebugHelper* AddLogger(const char* name = "Logger")
    {
        DebugHelper* logger = GameObject::Create(name)->AddComponent<DebugHelper>();
        app.RunFrame(0);
        return logger;
    }
    // A file that cannot be read gives "(none)", which keeps it apart from an empty one in the
    // comparisons.
    static std::string FileText(const std::string& path) { return FileSystem::ReadAllText(path).value_or("(none)"); }
    // One fixed step of 0.02 s, which writes the queue.
    void FixedStep() { app.RunFrame(0.02); }

    // Files are compared whole, so the line ends matter: the header ends in a bare newline, each
    // entry in \r\n, and each batch adds one more bare newline.
    const std::string header = "[Tianxia] - 2026/03/04 05:06:07\n";
    const std::string firstBatch = "05:06:07.00-[Log]日志系统已启动\r\n"
                                   "05:06:07.00-[Log]当前客户端版本:1.0.0\r\n"
                                   "\n";
};

TEST_F(DebugHelperTest, TheFileIsNamedAfterTheStartAndBeginsWithItsHeader)
{
    DebugHelper* logger = AddLogger();
    EXPECT_EQ(logger->Path(), GameDefine::LogFolder() + "Log20260304050607.txt");
    EXPECT_EQ(FileText(logger->Path()), header);
    // Logged before the capture began: not in the file.
    EXPECT_EQ(log.Count("日志文件已创建：" + logger->Path()), 1u);
    FixedStep();
    EXPECT_EQ(FileText(logger->Path()), header + firstBatch);
    // The logger's object sits in the persistent scene, not in the test's own, so that it is not
    // tied to the scene it was created in.
    EXPECT_EQ(logger->GetGameObject()->GetScene(), app.Scenes().GetPersistentScene());
}

TEST_F(DebugHelperTest, EntriesCarryTheirCaptureTimeTypeAndTextAndErrorsTheirStack)
{
    DebugHelper* logger = AddLogger();
    // Writes out the two start messages first, so that the next batch holds this test's messages
    // alone.
    FixedStep();
    app.GetManualClock()->SetNow(DateTime::Parse("2026-03-04 05:06:08.25"));
    Log::Info("information");
    Log::Warning("careful");
    Log::Error("broken", "at Main.Init\nat Main.Start");
    Log::Assert("asserted");
    Log::Exception(std::runtime_error("thrown"), "at Update");
    // The clock moves on between logging and writing; the entries must still show 08.25, not 09.5.
    app.GetManualClock()->SetNow(DateTime::Parse("2026-03-04 05:06:09.5"));
    FixedStep();
    std::string written = FileText(logger->Path());
    // One write for every message between two fixed steps, followed by an empty line.
    EXPECT_EQ(written, header + firstBatch +
                           "05:06:08.25-[Log]information\r\n"
                           "05:06:08.25-[Warning]careful\r\n"
                           "05:06:08.25-[Error]broken==>at Main.Init\nat Main.Start\r\n"
                           "05:06:08.25-[Assert]asserted==>\r\n"
                           "05:06:08.25-[Exception]thrown==>at Update\r\n"
                           "\n");
    // Nothing queued: nothing written.
    FixedStep();
    EXPECT_EQ(FileText(logger->Path()), written);
}

TEST_F(DebugHelperTest, AWarningFromAnotherThreadIsWrittenAtTheNextFixedStep)
{
    DebugHelper* logger = AddLogger();
    FixedStep();
    std::string before = FileText(logger->Path());
    app.GetManualClock()->SetNow(DateTime::Parse("2026-03-04 05:06:10.12"));
    std::thread worker([] { Log::Warning("from a worker"); });
    // Joining before the clock moves fixes the entry's time at 10.12. The file is still unchanged
    // after that, as the worker's message only waits in the queue.
    worker.join();
    app.GetManualClock()->SetNow(DateTime::Parse("2026-03-04 05:06:11"));
    EXPECT_EQ(FileText(logger->Path()), before);
    FixedStep();
    EXPECT_EQ(FileText(logger->Path()), before + "05:06:10.12-[Warning]from a worker\r\n\n");
}

TEST_F(DebugHelperTest, TheLeastLevelDecidesWhatIsCaptured)
{
    DebugHelper* logger = AddLogger();
    FixedStep();
    std::string before = FileText(logger->Path());
    logger->SetSaveLogLevel(LogLevel::WARNING);
    Log::Info("left out");
    Log::Warning("kept");
    FixedStep();
    // The time reads 07.02 because the fixed step before it moved the manual clock on by 0.02 s
    // from 07.00.
    EXPECT_EQ(FileText(logger->Path()), before + "05:06:07.02-[Warning]kept\r\n\n");
}

TEST_F(DebugHelperTest, ASecondLoggerOfTheRunDestroysItsObject)
{
    DebugHelper* first = AddLogger("First");
    // The second logger gives up as soon as it is added, so its path stays empty, but its object
    // goes only with the next frame.
    DebugHelper* second = GameObject::Create("Second")->AddComponent<DebugHelper>();
    EXPECT_EQ(log.Count("existed logfile object，break"), 1u);
    EXPECT_TRUE(second->Path().empty());
    app.RunFrame();
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_NE(GameObject::Find("First"), nullptr);
    EXPECT_EQ(DebugHelper::GetInstance(), first);
    // The entries are written once, by the first.
    EXPECT_EQ(FileText(first->Path()).find("日志系统已启动"), FileText(first->Path()).rfind("日志系统已启动"));
}

TEST_F(DebugHelperTest, ADestroyedLoggerCapturesNothingMore)
{
    DebugHelper* logger = AddLogger();
    FixedStep();
    std::string path = logger->Path();
    std::string before = FileText(path);
    Object::Destroy(logger->GetGameObject());
    // Destruction is deferred, so this frame carries it out before the next message is logged. The
    // frame of 0.1 s after that spans several fixed steps, in which a remaining queue would have
    // been written.
    app.RunFrame();
    Log::Info("after the logger");
    app.RunFrame(0.1);
    EXPECT_EQ(FileText(path), before);
}

TEST_F(DebugHelperTest, AFailedWriteLosesItsBatchAndIsLoggedWithTheNextOne)
{
    DebugHelper* logger = AddLogger();
    FixedStep();
    std::filesystem::remove(logger->Path());
    // A directory in the file's place makes the write fail; the file has to be removed first, as
    // both cannot share the name.
    std::filesystem::create_directory(logger->Path());
    Log::Info("lost");
    FixedStep();
    EXPECT_EQ(log.Count("cannot write the log file " + logger->Path()), 1u);
    std::filesystem::remove(logger->Path());
    // The batch with "lost" is not tried again. The error about the failed write was itself
    // captured and queued, so it goes into the file now that the path is free.
    FixedStep();
    std::string text = FileText(logger->Path());
    EXPECT_EQ(text.find("lost"), std::string::npos);
    EXPECT_NE(text.find("-[Error]cannot write the log file " + logger->Path() + "==>"), std::string::npos) << text;
}

TEST(DebugHelperRunsTest, RunsStartedInTheSameSecondEachKeepAFileOfTheirOwn)
{
    // Every headless run starts at the manual clock's one date, so this is every run of the tests and CI.
    std::vector<std::string> paths;
    std::string folder;
    for (const char* message : {"first run", "second run", "third run"}) {
        // Each pass has its own application, destroyed at the end of the pass, so the next logger
        // is the first of its run and does not give way to an earlier one.
        Application app(EngineTest::MakeOptions());
        app.Scenes().RegisterScene("TestScene", [] {});
        app.Scenes().LoadSceneNow("TestScene");
        // The fraction of a second does not enter the file name, so all the passes compete for the
        // same one.
        app.GetManualClock()->SetNow(DateTime::Parse("2026-03-04 05:06:07.3"));
        folder = GameDefine::LogFolder();
        if (paths.empty()) {
            // A file of that name that no run of the game made is not written over either.
            ASSERT_TRUE(FileSystem::WriteAllText(folder + "Log20260304050607.txt", "kept"));
        }
        DebugHelper* logger = GameObject::Create("Logger")->AddComponent<DebugHelper>();
        paths.push_back(logger->Path());
        app.RunFrame(0);
        Log::Info(message);
        app.RunFrame(0.02);
    }
    // The plain name is taken by the "kept" file, so the runs count on from 1, each passing over
    // the files of those before it.
    EXPECT_EQ(paths, (std::vector<std::string>{folder + "Log20260304050607-1.txt", folder + "Log20260304050607-2.txt",
                                               folder + "Log20260304050607-3.txt"}));
    EXPECT_EQ(FileSystem::ReadAllText(folder + "Log20260304050607.txt"), "kept");
    const char* messages[] = {"first run", "second run", "third run"};
    for (size_t i = 0; i < paths.size(); ++i) {
        std::string text = FileSystem::ReadAllText(paths[i]).value_or("");
        EXPECT_EQ(text.find("[Tianxia] - 2026/03/04 05:06:07\n"), 0u) << paths[i];
        // Each text is searched for all three messages, and only the one of its own run may be
        // found: for the second file, "second run" and neither of the others.
        for (size_t j = 0; j < paths.size(); ++j) {
            EXPECT_EQ(text.find(messages[j]) != std::string::npos, i == j) << paths[i] << " " << messages[j];
        }
    }
}

TEST(DebugHelperFormatTest, TheEntryForms)
{
    // The fraction .987654 is cut to two digits, not rounded: the entries show 58.98, where
    // rounding would give 58.99.
    DateTime at = DateTime::Parse("2026-12-31 23:59:58.987654");
    EXPECT_EQ(DebugHelper::FileName(at), "Log20261231235958.txt");
    EXPECT_EQ(DebugHelper::FileName(at, 12), "Log20261231235958-12.txt");
    EXPECT_EQ(DebugHelper::Header("Tianxia", at), "[Tianxia] - 2026/12/31 23:59:58");
    // A stack is given here too, but plain messages and warnings leave it out; the error below
    // appends it after "==>".
    EXPECT_EQ(DebugHelper::Entry({"text", "stack", LogType::Log, at}), "23:59:58.98-[Log]text\r\n");
    EXPECT_EQ(DebugHelper::Entry({"text", "stack", LogType::Warning, at}), "23:59:58.98-[Warning]text\r\n");
    EXPECT_EQ(DebugHelper::Entry({"text", "stack", LogType::Error, at}), "23:59:58.98-[Error]text==>stack\r\n");
    // Asserts and exceptions have no level of their own and count as errors.
    EXPECT_EQ(DebugHelper::LevelOf(LogType::Assert), LogLevel::ERROR);
    EXPECT_EQ(DebugHelper::LevelOf(LogType::Exception), LogLevel::ERROR);
    EXPECT_EQ(DebugHelper::LevelOf(LogType::Warning), LogLevel::WARNING);
    EXPECT_EQ(DebugHelper::LevelOf(LogType::Log), LogLevel::LOG);
}

} // namespace
