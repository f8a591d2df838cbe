/*
 * Exposes the road-graph routes, the grid search and the map camera to Lua as three separate
 * libraries. Each has its own method table, and its Register function passes that to LuaRegister.
 * The road graph and the camera are objects that scripts reach through an Instance getter or
 * create with New, while the grid search is a single static call without an object.
 */
#include "bindings/CampaignRoutesWraps.h"

#include "bindings/SharedResult.h"
#include "campaign/MapCameraControl.h"
#include "campaign/MyPathfinding.h"
#include "campaign/PathFinding.h"
#include "engine/lua/LuaStub.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// ----- MyPathfinding -----

using P = MyPathfinding;

// A neighbour list reaches the scripts as a list object, or nil where the graph has none.
std::shared_ptr<std::vector<std::string>> GetNearbyCitys(P& p, const std::string& cityName)
{
    // An empty optional means that there is no list at all, which differs from a list with no
    // names in it.
    std::optional<P::Names> names = p.GetNearbyCitys(cityName);
    // The names are moved into the shared list, so the script holds its own object and not a
    // reference into the graph.
    return names ? SharedResult(std::move(*names)) : nullptr;
}

// This table and kPathFindingMethods differ in name by one capital letter, so check which one a
// new entry goes into.
const LuaMethodEntry kPathfindingMethods[] = {
    {"Initialize", LuaMethod<+[](P& p) { p.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](P& p) { p.UnInitialize(); }>},
    {"GetNearbyCitys", LuaMethod<&GetNearbyCitys>},
    {"GetCityName", LuaMethod<&P::GetCityName>},
    {"GetCityPos", LuaMethod<&P::GetCityPos>},
    {"GetBestRoute", LuaMethod<&P::GetBestRoute>},
    {"GetRoute", LuaMethod<+[](P& p, const std::string& fromCity, const std::string& toCity) {
                               // The route starts from a named city here; the second form starts
                               // from a position, and the type of the first argument decides
                               // between them.
                               return p.GetRoute(fromCity, toCity);
                           },
                           +[](P& p, Vector3 fromPosition, const std::string& toCity) {
                               return p.GetRoute(fromPosition, toCity);
                           }>},
    {"New", LuaNew<LuaCtor<P>>},
    {"GetClassType", LuaGetClassType},
};

const LuaFieldEntry kPathfindingFields[] = {
    {"Instance", LuaGetter<+[]() { return P::SharedInstance(); }>},
};

// ----- PathFinding -----

const LuaMethodEntry kPathFindingMethods[] = {
    {"GetPath", LuaMethod<+[](int start, int end, const Value& pathInfo) {
                     (void)pathInfo;
                     // The third argument keeps the call's shape for scripts, but its content is
                     // not read; the search receives an empty value in its place.
                     return PathFinding::GetPath(start, end, {});
                 }>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};

// ----- MapCameraControl -----

using M = MapCameraControl;

const LuaMethodEntry kCameraMethods[] = {
    {"Initialize", LuaMethod<+[](M& m) { m.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](M& m) { m.UnInitialize(); }>},
    {"OnMouseMove", LuaMethod<&M::OnMouseMove>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};

// Instance has no setter, so scripts can fetch the shared camera control but not replace it.
const LuaFieldEntry kCameraFields[] = {
    {"Instance", LuaGetter<+[]() { return M::SharedInstance(); }>},
};

} // namespace

void MyPathfindingWrap::Register(lua_State* L)
{
    LuaRegister<P>(L, "MyPathfinding", kPathfindingMethods, kPathfindingFields, "MyPathfinding");
}

void PathFindingWrap::Register(lua_State* L)
{
    // The empty braces stand for the field table: there is no state to show, and New is bound to
    // LuaNoConstructor.
    LuaRegister<PathFinding>(L, "PathFinding", kPathFindingMethods, {}, "PathFinding");
}

void MapCameraControlWrap::Register(lua_State* L)
{
    LuaRegister<M>(L, "MapCameraControl", kCameraMethods, kCameraFields, "MapCameraControl");
}
