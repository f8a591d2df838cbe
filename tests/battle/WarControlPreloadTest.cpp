/*
 * Checks how WarControl preloads the sprites of a battle: the list of paths it gathers, the
 * progress it reports to Lua and the single entry into the battle state at the end. The fixture's
 * constructor loads the item and force tables, equips two generals alike and leaves the state
 * machine in the start menu. A test then names the pair with SetGeneralName, calls
 * PreLoadResource, and either reads m_warResource at once or runs frames until the stubbed
 * WarState counts an entry. Time comes from a manual clock that a log listener pushes forward, so
 * the test sets the pace of the loading.
 */
#include "battle/BattleFixture.h"
#include "data/DataForce.h"
#include "data/LuaDataRecordType.h"
#include "engine/core/Clock.h"
#include "framework/DataGlobalConfig_CS.h"

#include <algorithm>
#include <charconv>

namespace {

// The sprite tables of the packaged content, the Lua table of forces, and a recorder of the loading screen and
// of the battle's entries.
const char* const kScripts = R"(
Progress = {}
Entries = 0
BattleReadyControl = {}
function BattleReadyControl.SetProgress(text) Progress[#Progress + 1] = text end
function ProgressText() return table.concat(Progress, ",") end
WarState = {}
function WarState.OnEnter() Entries = Entries + 1 end
function WarState.OnExit() end
)";

class WarControlPreloadTest : public BattleTest
{
protected:
    WarControlPreloadTest()
    {
        for (const char* sheet : {"Item", "Things_General", "Things_Weapon", "Things_Horse", "Things_Soldier"}) {
            CopyContent(std::string("kqmq2/Config/kq02/") + sheet + ".xml");
        }
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        LuaDataManager::Item = std::make_shared<XMLReadItem>("Config/kq02/Item");
        LuaDataManager::ThingsGeneral = std::make_shared<XMLReadThingsGeneral>("Config/kq02/Things_General");
        LuaDataManager::ThingsWeapon = std::make_shared<XMLReadThingsWeapon>("Config/kq02/Things_Weapon");
        LuaDataManager::ThingsHorse = std::make_shared<XMLReadThingsHorse>("Config/kq02/Things_Horse");
        LuaDataManager::ThingsSoldier = std::make_shared<XMLReadThingsSoldier>("Config/kq02/Things_Soldier");
        // The chunks run in list order, and both before the loader below is made for "DataForce".
        for (const char* script : {"LuaFunctionHelper", "DataForce"}) {
            const auto file =
                std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua" / (std::string(script) + ".lua");
            Lua().DoChunk(*engine::FileSystem::ReadAllText(file), script);
        }
        LuaDataManager::Force =
            std::make_shared<LuaDataLoader>(LuaDataRecordTypeOf<DataForce>(), "DataForce", "ShortName");
        UseBodyKeys();
        Run(kScripts);
        Run(kSceneScripts);
        // Both generals carry the same equipment, so each side contributes the same number of
        // frames and the expected totals can be written as twice one side.
        for (const char* name : {"左将", "右将"}) {
            auto general = AddGeneral(name);
            general->Type = 1;
            general->Weapon = "铁剑";
            general->Horse = "劣马";
            general->UseForce = "步兵";
        }
        ArmiesMeet({"左将"}, {"右将"});
        // Starting outside the battle makes the later change to WarState a real entry, which the
        // Lua counter can see.
        States().ChangeState("StartMenuState");
    }
    ~WarControlPreloadTest() override
    {
        // The listener holds a raw pointer to the app's clock, so it is removed before the base
        // fixture is torn down. An id of 0 stands for no listener.
        if (m_listener != 0) {
            engine::Log::RemoveListener(m_listener);
        }
    }

    // Every sprite the preloading asks for (none exists here) takes this much real time.
    void EachLoadTakes(double seconds)
    {
        engine::ManualClock* clock = app.GetManualClock();
        m_listener =
            engine::Log::AddListener([clock, seconds](const std::string& text, const std::string&, engine::LogType) {
                // rfind with position 0 can match at the start of the text alone, so this is a
                // prefix test. The failed load's own log line is the hook that makes time pass.
                if (text.rfind("LoadFromPak no res: Shape/", 0) == 0) {
                    clock->Advance(seconds);
                }
            });
    }

    std::vector<std::string> Progress()
    {
        // The joined text is handed over through a Lua global, which is then read from C++.
        Lua().DoChunk("ProgressText_ = ProgressText()", "test");
        std::vector<std::string> reports;
        std::string text = Lua().Globals().Get("ProgressText_").AsText();
        // Splits at the commas: for "0%,10%" the pieces end at 2 and 6, and start then becomes 7,
        // past the size of 6. Because the test is <=, an empty text still gives one empty report,
        // so front() on the result is valid even when nothing was reported.
        for (size_t start = 0; start <= text.size();) {
            size_t end = std::min(text.find(',', start), text.size());
            reports.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return reports;
    }
    int Entries() { return static_cast<int>(Lua().Globals().Get("Entries").AsNumber()); }

    int m_listener = 0;
};

int PercentOf(const std::string& report)
{
    // Stays -1 when the report does not begin with a number, as from_chars leaves the value alone
    // on failure.
    int value = -1;
    // The last character, the percent sign, is left out, so "10%" parses as 10. The report must
    // not be empty, or size() - 1 would wrap around.
    std::from_chars(report.data(), report.data() + report.size() - 1, value);
    return value;
}

TEST_F(WarControlPreloadTest, TheLoadingReportsAfterEveryTenthOfASecondBelowAHundredAndThenEntersTheBattleOnce)
{
    struct Case
    {
        double perLoad;
        bool everyLoad;
    };
    // At 0.11 seconds one load already passes the tenth of a second, while at 0.03 it takes
    // several.
    for (const Case& c : {Case{0.11, true}, Case{0.03, false}}) {
        SCOPED_TRACE(c.perLoad);
        // Without this reset the second case would find Entries at 1 and its frame loop would not
        // run at all.
        Run("Progress = {} Entries = 0");
        if (m_listener != 0) {
            // Two listeners at once would add both delays to each load. The id is replaced by the
            // call that follows.
            engine::Log::RemoveListener(m_listener);
        }
        EachLoadTakes(c.perLoad);
        War().SetGeneralName("左将", "右将", 0, 1, "");
        War().PreLoadResource();
        // The routine runs to its first report at once.
        EXPECT_EQ(Progress().front(), "0%");
        // The path list is complete when PreLoadResource returns; the loads themselves are spread
        // over the frames below.
        const size_t count = War().m_warResource.size();
        // The cap turns a loading that does not finish into a failed expectation instead of an
        // endless loop.
        for (int frame = 0; frame < 2000 && Entries() == 0; ++frame) {
            app.RunFrame();
        }
        // A few more frames give a second entry the chance to show up in the counter.
        app.RunFrames(5);
        EXPECT_EQ(Entries(), 1);
        EXPECT_EQ(States().CurrentState()->Name(), "WarState");
        std::vector<std::string> reports = Progress();
        // An assertion, because the code below indexes the first three reports.
        ASSERT_GE(reports.size(), 3u);
        EXPECT_EQ(reports[0], "0%");
        EXPECT_EQ(reports[1], "10%");
        if (c.everyLoad) {
            // The first report after "10%" is that of the first load.
            EXPECT_EQ(reports.size() - 2, count);
            EXPECT_EQ(reports[2], "10%");
        } else {
            // A report needs three or four loads (the frame it waits for passes time too).
            EXPECT_GE(reports.size() - 2, count / 4);
            EXPECT_LE(reports.size() - 2, count / 3);
        }
        // Starts at 2 so that the first load report is also compared with the fixed "10%".
        for (size_t k = 2; k < reports.size(); ++k) {
            EXPECT_LT(PercentOf(reports[k]), 100) << reports[k];
            EXPECT_GE(PercentOf(reports[k]), PercentOf(reports[k - 1])) << reports[k];
        }
        // Leaves the battle so that the next case can enter it again.
        States().ChangeState("StartMenuState");
    }
}

TEST_F(WarControlPreloadTest, ThePreloadedSpritesAreTheOnesTheAnimationsLoadForBothGeneralsAndTheirSoldiers)
{
    War().SetGeneralName("左将", "右将", 0, 1, "");
    War().PreLoadResource();
    // The list can be read without running a frame. The expected size is 2 * 216 + 2 * 20 = 472.
    const std::vector<std::string>& paths = War().m_warResource;
    // Every frame of the packaged tables' 19 body, 18 weapon and 18 horse animations of each general (74, 71 and 71
    // frames, shared frames counted each time) and of the 7 soldier animations of each side (20 frames).
    EXPECT_EQ(paths.size(), 2u * (74 + 71 + 71) + 2u * 20);
    // One sample or more from each kind of sprite: body, weapon, horse and soldier, with both
    // sides' bodies and soldiers.
    for (const char* path : {"Shape/Army/General/Red/Type1/LMWait0", "Shape/Army/General/Green/Type1/LMWin2",
                             "Shape/Army/Weapon/Sword/LMSpin3", "Shape/Army/Horse/Plain/LMWalk1",
                             "Shape/Army/Soldier/FootRed/LMPain0", "Shape/Army/Soldier/FootBlue/LMWait1"}) {
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
    }
}

TEST_F(WarControlPreloadTest, AMissingOrUnshownWeaponOrHorseIsReplacedByARandomJewelAndOnlyThePlayersRecordKeepsIt)
{
    auto left = Store().Generals().Find("左将");
    auto right = Store().Generals().Find("右将");
    left->Horse.clear();
    right->Weapon.clear();
    right->Horse = "兵书"; // an item whose object the horse sprites lack
    War().SetGeneralName("左将", "右将", 0, 1, "");
    // Drops what the set-up logged, so the counts below belong to the preloading.
    log.Clear();
    War().PreLoadResource();
    EXPECT_EQ(log.Count("WarControl PreLoadResource: 左将 has no item \"\"; a random JEWEL_HORSE is shown instead"),
              1u);
    EXPECT_EQ(log.Count("WarControl PreLoadResource: 右将 has no item \"\"; a random JEWEL_WEAPON is shown instead"),
              1u);
    // The left general's record stays empty although a horse was drawn for the picture; the right
    // general's record takes over what was drawn.
    EXPECT_EQ(left->Horse, "");
    // The pick is random, so each item that may be drawn is accepted.
    EXPECT_TRUE(right->Weapon == "铁剑" || right->Weapon == "长枪") << right->Weapon;
    EXPECT_TRUE(right->Horse == "劣马" || right->Horse == "骏马" || right->Horse == "白马") << right->Horse;
    // The total equals that of the fully equipped pair, so the replacements bring as many frames
    // as the items they stand in for. A skipped horse or weapon would leave it 71 short.
    EXPECT_EQ(War().m_warResource.size(), 2u * (74 + 71 + 71) + 2u * 20);
}

} // namespace
