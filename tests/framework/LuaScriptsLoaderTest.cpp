/*
 * Runs the loader of Lua scripts against small content folders written by each case, covering the
 * packaged scripts, the mod scripts that run after them, reading a file's bytes and writing a
 * script out as source. Most scripts leave a trace in a Lua global, which shows which of them ran
 * and in what order. Files are written before the host starts, and the log shows how far a load
 * got and how it ended.
 */
#include "framework/LuaScriptsLoader.h"
#include "engine/lua/LuaError.h"
#include "engine/resources/TextAsset.h"
#include "framework/ScriptHostFixture.h"

#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

using LuaScriptsLoaderTest = ScriptHostTest;

TEST_F(LuaScriptsLoaderTest, EveryScriptOfGameluaRunsInTheStoresOrder)
{
    // A creates the table that the others append to, so it has to run first. Notes.txt is run as a
    // script too, which is why four entries are expected.
    Write("gamelua/A.lua", "Order = {'A'}");
    Write("gamelua/B.lua", "table.insert(Order, 'B')");
    Write("gamelua/Sub/C.lua", "table.insert(Order, 'C')");
    Write("gamelua/Notes.txt", "table.insert(Order, 'Notes')");
    Start();
    LuaScriptsLoader::Load();
    EXPECT_EQ(Lua().Globals().Get("Order").AsTable()->Length(), 4);
    // Sorted path order: "gamelua/Notes" comes before "gamelua/Sub/C".
    EXPECT_EQ(Lua().FindTable("Order")->Get(3).AsText(), "Notes");
    EXPECT_EQ(Lua().FindTable("Order")->Get(4).AsText(), "C");
    auto texts = log.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(log.Contains("Load begin!"));
    EXPECT_TRUE(log.Contains("Lua load success!"));
}

TEST_F(LuaScriptsLoaderTest, AChunkRunsUnderItsResourceName)
{
    // The source field gives back the chunk name as it was passed to Lua: here the bare name,
    // without folder or extension. Error messages show the same name, as in [string "B"].
    Write("gamelua/Named.lua", "function Where() return debug.getinfo(1, 'S').source end");
    Start();
    LuaScriptsLoader::Load();
    EXPECT_EQ((*Lua().CallFunction("Where"))[0].AsText(), "Named");
}

TEST_F(LuaScriptsLoaderTest, APictureInGameluaIsSkippedWithAnErrorAndLoadingGoesOn)
{
    Write("gamelua/A.lua", "Seen = 1");
    Write("gamelua/B.png", "not really a picture");
    Write("gamelua/C.lua", "Seen = Seen + 1");
    Start();
    LuaScriptsLoader::Load();
    // C adds 1 to the value A left, so 2 shows that both ran around the skipped picture.
    EXPECT_EQ(Lua().Globals().Get("Seen").AsNumber(), 2);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Load"});
    EXPECT_TRUE(log.Contains("Lua load success!"));
}

TEST_F(LuaScriptsLoaderTest, AScriptThatDoesNotCompileStopsTheLoading)
{
    Write("gamelua/A.lua", "Seen = 1");
    Write("gamelua/B.lua", "function broken(");
    Write("gamelua/C.lua", "Seen = 3");
    Start();
    EXPECT_THROW(LuaScriptsLoader::Load(), LuaError);
    // Seen would be 3 had C run. The value 1 shows that scripts before the broken one keep their
    // effect and later ones do not start.
    EXPECT_EQ(Lua().Globals().Get("Seen").AsNumber(), 1);
    auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // A search from position 0 that returns 0 means "starts with". Only the loader's prefix, the
    // chunk name and the line are fixed; the rest is Lua's own wording.
    EXPECT_EQ(errors[0].rfind("Lua load failed![string \"B\"]:1:", 0), 0u) << errors[0];
    EXPECT_FALSE(log.Contains("Lua load success!"));
}

TEST_F(LuaScriptsLoaderTest, AScriptThatRaisesWhileLoadingStopsTheLoading)
{
    Write("gamelua/A.lua", "error('no config')");
    Start();
    // Caught by hand, not with EXPECT_THROW, because the message is inspected.
    try {
        LuaScriptsLoader::Load();
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.Message().find("no config"), std::string::npos);
    }
    auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Lua load failed![string \"A\"]:1: no config", 0), 0u) << errors[0];
}

TEST_F(LuaScriptsLoaderTest, ModScriptsRunSecondAndMayRedefineFunctions)
{
    Write("gamelua/Screen.lua", "Screen = {} function Screen.Title() return 'packaged' end");
    // This script only assigns into Screen, so it depends on the packaged script having created
    // that table.
    Write("kqmq2/Scripts/Screen.lua", "function Screen.Title() return 'mod' end");
    Write("kqmq2/Scripts/Icon.png", "");
    Start();
    LuaScriptsLoader::Load();
    log.Clear();
    LuaScriptsLoader::LoadExtendConfig();
    EXPECT_EQ((*Lua().CallFunction("Screen.Title"))[0].AsText(), "mod");
    // The single line also shows that the picture among the mod scripts is passed over without an
    // error, unlike one in gamelua.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"LoadExtendConfig"});
}

TEST_F(LuaScriptsLoaderTest, AModScriptErrorPassesStraightOn)
{
    Write("kqmq2/Scripts/Broken.lua", "error('mod failure')");
    Start();
    EXPECT_THROW(LuaScriptsLoader::LoadExtendConfig(), LuaError);
    // Load logs a failure before it throws, but this function leaves the log to its caller.
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(LuaScriptsLoaderTest, MissingScriptFoldersLoadNothing)
{
    Start();
    // Neither folder was created, and that counts as success with nothing to run.
    LuaScriptsLoader::Load();
    LuaScriptsLoader::LoadExtendConfig();
    EXPECT_TRUE(log.Contains("Lua load success!"));
}

TEST_F(LuaScriptsLoaderTest, LoadFileGivesTheBytesOrNone)
{
    std::filesystem::path file = content / "file.bin";
    Write("file.bin", "abc");
    // The result is optional, so a file that is missing differs from one that is empty.
    auto bytes = LuaScriptsLoader::LoadFile(file.string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
    std::string missing = (content / "none.bin").string();
    EXPECT_FALSE(LuaScriptsLoader::LoadFile(missing));
    EXPECT_TRUE(log.Contains("File is not exist! file:" + missing));
}

// Runs in a working folder of its own and goes back to the previous one.
class WorkingFolder
{
public:
    // The old folder is stored in the initializer, before the body changes it.
    explicit WorkingFolder(const std::filesystem::path& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    // Being a destructor, this also runs when an assertion leaves the test early, so later tests
    // do not start in the wrong folder.
    ~WorkingFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

TEST_F(LuaScriptsLoaderTest, CreateSrcLuaWritesAPlainNameAndRefusesOneThatLeavesItsFolder)
{
    std::filesystem::path work = content / "work";
    std::filesystem::create_directories(work / "Assets/luaAbSrc");
    // The function writes to Assets/luaAbSrc relative to the working folder, so the test moves
    // into a folder of its own. It must exist before it can be entered.
    WorkingFolder inWork(work);
    TextAsset text("print('hi')");
    LuaScriptsLoader::CreateSrcLua("Hello", &text);
    std::ifstream written(work / "Assets/luaAbSrc/Hello.lua");
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "print('hi')");
    // These names hold a separator of either kind, point to the parent, or are empty. Each must be
    // refused with exactly one error; the log is emptied per name so the counts do not add up.
    for (const char* name : {"../Escape", "a/b", "..", "", "c\\d"}) {
        log.Clear();
        LuaScriptsLoader::CreateSrcLua(name, &text);
        EXPECT_EQ(log.Texts(LogType::Error).size(), 1u) << name;
    }
    // Joined to Assets/luaAbSrc, "../Escape" would land one level up, in Assets/Escape.lua.
    EXPECT_FALSE(std::filesystem::exists(work / "Assets/Escape.lua"));
    EXPECT_FALSE(std::filesystem::exists(work / "Assets/luaAbSrc/a/b.lua"));
}

TEST_F(LuaScriptsLoaderTest, CreateSrcLuaLogsWhenItsFolderIsMissing)
{
    std::filesystem::path work = content / "bare";
    std::filesystem::create_directories(work);
    WorkingFolder inWork(work);
    TextAsset text("x = 1");
    LuaScriptsLoader::CreateSrcLua("Hello", &text);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
    // The output folder is not made on demand: the call logs one error and leaves the disk as it
    // was.
    EXPECT_FALSE(std::filesystem::exists(work / "Assets"));
}

} // namespace
