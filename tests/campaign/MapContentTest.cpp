/*
 * Compares the shipped map pictures, flag rows and Lua scripts with the loaded config tables. The
 * fixture first puts the Shape folder into its content directory, and the tests then go from a
 * table row to a path, from the path through ResourcesManager to a sprite or texture, and from
 * there to sizes, pixels or plain existence. Scripts take another way: they are read straight from
 * the source content and run in the shared Lua state, whose global Result carries answers back to
 * C++. A script's chunk must run before its functions are looked up.
 */
#include "data/DataResourcePath.h"
#include "data/LoadConfigsFixture.h"
#include "engine/lua/LuaState.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/TextTools.h"
#include "framework/ResourcesManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using M = LuaDataManager;

// The world map's pictures and scripts as the game ships them, beside a copy of its tables
// (content/kqmq2/Shape/MAP, content/kqmq2/Shape/Map, content/gamelua).
class MapContentTest : public LoadedConfigsTest
{
protected:
    MapContentTest()
    {
        // The recursive option is needed to reach the subfolders of Shape, and overwrite_existing
        // keeps fs::copy from throwing on a file that is already in the target directory.
        fs::copy(fs::path(TIANXIA_SOURCE_CONTENT) / "kqmq2" / "Shape", content / "kqmq2" / "Shape",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Whatever the set-up logged is dropped here, so a later look at Errors() sees only what
        // the test body caused.
        log.Clear();
    }

    static ResourcesManager& Resources() { return ResourcesManager::Instance(); }

    // The terrain the battle set-up reads for a pixel: the first row whose channels all lie within 50.
    static std::string TerrainOf(engine::Color pixel)
    {
        // Table order matters, because the colour ranges of two rows can overlap and the earlier
        // row wins. Pixel channels run from 0 to 1 and are scaled to the table's 0 to 255: a row
        // channel of 100 accepts a pixel channel of 140 but not one of 160. All three channels
        // must fit.
        for (const auto& [key, row] : *M::TerrainColor->Data()) {
            if (std::abs(row->Color.x - pixel.r * 255) < 50 && std::abs(row->Color.y - pixel.g * 255) < 50 &&
                std::abs(row->Color.z - pixel.b * 255) < 50) {
                return row->Sequence;
            }
        }
        return "none";
    }

    void RunScript(const std::string& name)
    {
        std::optional<std::string> text =
            engine::FileSystem::ReadAllText(fs::path(TIANXIA_SOURCE_CONTENT) / "gamelua" / (name + ".lua"));
        // A fatal assertion needs a function returning void and leaves only this helper, so the
        // calling test carries on with its next statement.
        ASSERT_TRUE(text.has_value()) << name;
        Lua().DoChunk(*text, name);
    }
};

TEST_F(MapContentTest, TheMapPictureCoversTheMapSizeOfTheConfig)
{
    std::shared_ptr<engine::Sprite> map = Resources().Load<engine::Sprite>("Shape/MAP/CHINAMAP");
    ASSERT_NE(map, nullptr);
    // Bounds are floating point and the cast drops a fraction, so the comparison is in whole
    // units.
    EXPECT_EQ(static_cast<int>(map->GetBounds().size.x), GlobalConfig::Data->MapSizeX);
    EXPECT_EQ(static_cast<int>(map->GetBounds().size.y), GlobalConfig::Data->MapSizeY);
}

TEST_F(MapContentTest, TheFourCitySizesHaveSpritesThatGrowWithTheSize)
{
    // Starting from zero makes the first city prove a positive width; each later one must be
    // strictly wider than the one before.
    float previous = 0;
    for (const char* name : {"City01", "City02", "City03", "City04"}) {
        std::shared_ptr<DataResourcePath> row = M::ResourcePath->GetInfoByName<DataResourcePath>(name);
        ASSERT_NE(row, nullptr) << name;
        std::shared_ptr<engine::Sprite> sprite = Resources().Load<engine::Sprite>(row->Path);
        ASSERT_NE(sprite, nullptr) << row->Path;
        EXPECT_GT(sprite->GetBounds().size.x, previous) << name;
        previous = sprite->GetBounds().size.x;
    }
}

TEST_F(MapContentTest, EverySeasonPictureReadsAsTheSameLandOfKnownTerrains)
{
    // Holds one terrain name per pixel of the first season, in pixel order, as the reference for
    // the other three.
    std::vector<std::string> first;
    std::set<std::string> seen;
    for (int season = 1; season <= 4; ++season) {
        SCOPED_TRACE(season);
        std::shared_ptr<engine::Texture> picture =
            Resources().Load<engine::Texture>("Shape/Map/CHINAMAP" + std::to_string(season));
        ASSERT_NE(picture, nullptr);
        // Equal sizes are what make the later comparison by index a comparison of the same places
        // on the map.
        ASSERT_EQ(picture->GetWidth(), 640);
        ASSERT_EQ(picture->GetHeight(), 480);
        std::vector<std::string> terrains;
        std::map<uint32_t, std::string> byColour;
        for (const engine::Color32& pixel : picture->GetPixels32()) {
            // Packs the three channels into 24 bits and leaves alpha out: (1, 2, 3) becomes
            // 0x010203.
            const uint32_t key = (uint32_t(pixel.r) << 16) | (uint32_t(pixel.g) << 8) | pixel.b;
            // A picture has 307200 pixels, so the table is searched once per distinct colour.
            // try_emplace adds an empty name and reports whether the colour is new; an unknown
            // colour is therefore also reported once per picture, not once per pixel.
            auto [it, added] = byColour.try_emplace(key);
            if (added) {
                it->second = TerrainOf(engine::Color(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, 1));
                EXPECT_NE(it->second, "none") << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
            }
            terrains.push_back(it->second);
        }
        // True only for season 1, since a picture of the asserted size always fills the list.
        if (first.empty()) {
            first = terrains;
            seen.insert(terrains.begin(), terrains.end());
        } else {
            EXPECT_TRUE(terrains == first) << "the seasons change colours, not the land";
        }
    }
    // The set counts distinct Sequence values, so two rows sharing one, or a row whose colours an
    // earlier row always catches, would leave it short of the row count.
    EXPECT_EQ(seen.size(), M::TerrainColor->Data()->Count()) << "every terrain of the table lies somewhere";
}

TEST_F(MapContentTest, TheFlagsOfTheMarchingTroopsAndOfTheDungeonKingHaveRows)
{
    EXPECT_TRUE(Has(M::ThingsFlags, GlobalConfig::Data->TroopFlag)) << GlobalConfig::Data->TroopFlag;
    EXPECT_TRUE(Has(M::ThingsFlags, "27"));
}

TEST_F(MapContentTest, EveryFlagRowShowsFramesThatExistAndKingsFlyFlagsOfTheirOwn)
{
    std::set<std::string> directories;
    for (const auto& [key, row] : *M::ThingsFlags->Data()) {
        SCOPED_TRACE(key);
        std::vector<std::string_view> frames = engine::TextTools::Split(row->Wait, ',');
        ASSERT_GT(frames.size(), 1u) << row->Wait;
        // The first piece of Wait is not used as a frame name, which is why at least two pieces
        // are required: "a,b,c" checks b and c.
        for (size_t i = 1; i < frames.size(); ++i) {
            const std::string path =
                GlobalConfig::Data->PathShape + "/" + row->Directory + "/" + std::string(frames[i]);
            EXPECT_NE(Resources().Load<engine::Sprite>(path), nullptr) << path;
        }
        // The troop flag's directory stays out of the set, so only the other rows are compared
        // with each other; insert reports false for a directory already present.
        if (key != GlobalConfig::Data->TroopFlag) {
            EXPECT_TRUE(directories.insert(row->Directory).second) << "two flags look alike: " << row->Directory;
        }
    }
}

TEST_F(MapContentTest, TheMapsScriptFunctionsExistAndRunQuietly)
{
    for (const char* script : {"SelectTargetControl", "HistoryTimeControl", "DialogueControl", "WorldMapState"}) {
        RunScript(script);
    }
    // Every function the map calls is there; the screens they open are walked by the scripted player.
    for (const char* function :
         {"SelectTargetControl.AddCity", "SelectTargetControl.AddArmy", "SelectTargetControl.Initialize",
          "HistoryTimeControl.MoveOut", "HistoryTimeControl.MoveIn", "DialogueControl.ShowBettleAwardDiaog",
          "DialogueControl.ShowSingleWord", "DialogueControl.ShowSingleWordWithCallback", "WorldMapState.OnEnter",
          "WorldMapState.OnUpdate", "WorldMapState.OnExit", "WorldMapState.SetWarDialogueCityToArmy",
          "WorldMapState.SetWarDialogueArmyToArmy", "WorldMapState.ChangeGameState"}) {
        // Asking for the type runs none of these functions, and a member absent from its table
        // reads as "nil".
        Lua().DoChunk(std::string("Result = type(") + function + ")", "check");
        EXPECT_EQ(Lua().Globals().Get("Result").AsText(), "function") << function;
    }
    // Without a map on the screen the target list is kept and the date strip does not slide.
    Lua().DoChunk("SelectTargetControl.AddCity('北平') SelectTargetControl.AddArmy({}) HistoryTimeControl.MoveOut() "
                  "HistoryTimeControl.MoveIn() Result = SelectTargetControl.City .. #SelectTargetControl.Armys",
                  "calls");
    // The text is the stored city name followed by the length of the army list, which holds the
    // one empty table.
    EXPECT_EQ(Lua().Globals().Get("Result").AsText(), "北平1");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

} // namespace
