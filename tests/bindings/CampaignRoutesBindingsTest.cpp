/*
 * Checks the route search and the map camera as Lua scripts see them, on the small road map that
 * the roads fixture builds. The roads are built before the scripts fetch the shared MyPathfinding
 * into the global p, which the route tests then query. Results come back as arrays and lists
 * indexed from zero, and as nil where there is no answer.
 */
#include "bindings/BindingFixture.h"
#include "campaign/MapCameraControl.h"
#include "campaign/RoadsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;

class CampaignRoutesBindingsTest : public RoadsTestOf<BindingTest>
{
protected:
    CampaignRoutesBindingsTest()
    {
        BuildSmall();
        Run("import('MyPathfinding') import('PathFinding') import('MapCameraControl') import('Vector3') import('List_string') p = MyPathfinding.Instance");
    }
};

TEST_F(CampaignRoutesBindingsTest, ScriptsAskForRoutesFromACityOrAPosition)
{
    EXPECT_TRUE(Eval("rawequal(p, MyPathfinding.Instance)").AsBool());
    // Nine points are indexed 0 to 8, so r[8] is the end of the route, at E.
    Run("r = p:GetRoute('A', 'E')");
    EXPECT_EQ(Eval("r.Length").AsNumber(), 9);
    EXPECT_EQ(Eval("r[8].x").AsNumber(), 200);
    // The type of the first argument chooses the form: text is a city name, a Vector3 a position.
    // A boolean fits neither and is refused.
    Run("r = p:GetRoute(Vector3.New(50, 0, 0), 'E')");
    EXPECT_EQ(Eval("r.Length").AsNumber(), 7);
    EXPECT_EQ(Eval("r[0].x").AsNumber(), 80);
    Run("r = p:GetBestRoute(Vector3.New(51, 3, 0), 'E')");
    EXPECT_EQ(Eval("r.Length").AsNumber(), 6);
    EXPECT_TRUE(Eval("p:GetRoute('A', 'H') == nil").AsBool());
    EXPECT_EQ(ErrorOf("p:GetRoute(true, 'E')"), "invalid arguments to method: MyPathfinding.GetRoute");
}

TEST_F(CampaignRoutesBindingsTest, ScriptsReadNeighboursAndCities)
{
    EXPECT_EQ(Eval("p:GetNearbyCitys('B').Count").AsNumber(), 3);
    EXPECT_EQ(Eval("p:GetNearbyCitys('B')[2]").ToText(), "E");
    EXPECT_TRUE(Eval("p:GetNearbyCitys('K') == nil").AsBool());
    // The last argument bounds the distance: this point is matched to B within 5 but not within 1,
    // where the answer is empty text and not nil.
    EXPECT_EQ(Eval("p:GetCityName(Vector3.New(100, 3, 0), 5)").ToText(), "B");
    EXPECT_EQ(Eval("p:GetCityName(Vector3.New(100, 3, 0), 1)").ToText(), "");
    EXPECT_EQ(Eval("p:GetCityPos('D').y").AsNumber(), 100);
    // A rebuild from the scripts, as a loaded save does it.
    Run("p:Initialize() p:UnInitialize()");
    // The ten roads must still be there after the pair of calls, and New must give an object apart
    // from the shared one.
    EXPECT_EQ(MyPathfinding::Instance().Roads().size(), 10u);
    EXPECT_FALSE(Eval("rawequal(MyPathfinding.New(), p)").AsBool());
}

TEST_F(CampaignRoutesBindingsTest, TheGridSearchIsAPlainLibraryThatFindsNothing)
{
    EXPECT_TRUE(Eval("PathFinding.GetPath(1, 2, {}) == nil").AsBool());
    EXPECT_EQ(ErrorOf("PathFinding.New()"), "PathFinding class does not have a constructor function");
}

TEST_F(CampaignRoutesBindingsTest, TheMapCameraIsSharedAndStartsAndStopsFromTheScripts)
{
    EXPECT_TRUE(Eval("rawequal(MapCameraControl.Instance, MapCameraControl.Instance)").AsBool());
    EXPECT_FALSE(Eval("rawequal(MapCameraControl.New(), MapCameraControl.Instance)").AsBool());
    // Without a scene camera there is nothing to move; the calls go through.
    Run("MapCameraControl.Instance:Initialize() MapCameraControl.Instance:OnMouseMove(Vector3.New(1, 2, 0)) "
        "MapCameraControl.Instance:UnInitialize()");
    EXPECT_EQ(ErrorOf("MapCameraControl.Instance:OnMouseMove(3)"),
              "bad argument #1 to 'OnMouseMove' (Vector3 expected, got number)");
    // The camera control is shared by the whole process, so it is dropped here to keep its state
    // out of later tests.
    MapCameraControl::Reset();
}

} // namespace
