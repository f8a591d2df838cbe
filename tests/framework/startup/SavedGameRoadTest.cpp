/*
 * Plays the game through its screens to check that a saved month comes back as it was: once by
 * hand into a chosen slot and across a restart, once through autosave and the month's own load
 * entry. The first test takes a MapPicture after a month is entered, saves, restarts, loads, and
 * compares a second picture with the first. The pictures hold copies, so the first stays usable
 * after the game it came from has quit. Both tests turn the month themselves: they raise the month
 * number, change to InternalAffairsState, then run frames for the entry to take place.
 */
#include "campaign/ArmyControl.h"
#include "campaign/MyPathfinding.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/ScreenWalk.h"
#include "framework/ShippedGameFixture.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "saves/RecordController.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace screen_walk;

namespace {

constexpr const char* kKing = "袁绍";

// What the world map shows of a game: the player's king and date, who holds each city with which generals, and
// the marching armies.
struct MapPicture
{
    // The braces in Take fill these members by position. The first four are all strings, so
    // swapping two of them still compiles and quietly compares the wrong fields.
    struct Army
    {
        std::string king, from, to, major;
        std::vector<std::string> generals;
        ArmyControlEnums::State state;
        Vector3 position;
    };
    std::string king;
    int year = 0;
    int month = 0;
    // City name to its king and generals. Comparing two of these maps compares every city, and the
    // generals in their order, so a load that shuffled them would fail too. The king is empty for
    // a city nobody holds.
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> cities;
    std::vector<Army> armies;

    static MapPicture Take()
    {
        GamePublic& game = GamePublic::Instance();
        MapPicture picture{game.CurrentKing(), game.CurrentYear(), game.CurrentMonth(), {}, {}};
        for (const auto& [name, city] : game.DataManager()->Citys()) {
            picture.cities[name] = {city->King(), city->Generals};
        }
        for (const auto& army : game.DataManager()->Armys()) {
            picture.armies.push_back({army->King, army->CityFrom, army->CityTo, army->Major, army->Generals,
                                      army->State, army->Position});
        }
        return picture;
    }
};

// Games saved in their month and loaded after a restart.
class SavedGameRoadTest : public ShippedGameTest
{
protected:
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }

    // Two cities of the king joined by one open road, the road's start first.
    static std::pair<std::string, std::string> OwnRoad(const std::string& king)
    {
        // The first fitting road wins. Both cities must exist, belong to the king and not be
        // hidden, but only the start needs a general, since the army sets out from there. The null
        // checks come before the cities are read.
        for (const auto& road : MyPathfinding::Instance().Roads()) {
            auto a = Store().Citys().Find(road.start), b = Store().Citys().Find(road.end);
            if (road.open && a && b && a->King() == king && b->King() == king && !a->IsHide && !b->IsHide &&
                !a->Generals.empty()) {
                return {road.start, road.end};
            }
        }
        // Without a fitting road both names are empty, which the caller has to check before
        // looking a city up.
        return {};
    }
};

TEST_F(SavedGameRoadTest, AGameSavedInTheMonthLoadsAfterARestartWithTheSameKingDateCitiesAndArmies)
{
    BeginNewGame(kKing);
    EXPECT_TRUE(IsActive(std::string(kMonth) + "ButtonSave"));

    // Out to the map, where one of the king's generals sets out along a road; the month ends and the next begins.
    Tap(std::string(kMonth) + "ButtonNextMonth");
    ASSERT_EQ(CurrentState(), "WorldMapState");
    EXPECT_EQ(GameObject::Find("UI Root/InternalAffairs"), nullptr);
    const auto [from, to] = OwnRoad(kKing);
    ASSERT_FALSE(from.empty()) << "the king holds two cities joined by a road";
    auto fromCity = Store().Citys().Find(from);
    // OwnRoad passes over a start city without generals, so back() has an element here.
    const std::string general = fromCity->Generals.back();
    ArmyControl::Create(kKing, from, general, general, 10, fromCity->Pos, {general}, {})->MoveToCity(to);
    // The army has to be under way but not yet arrived when the month turns: the picture below
    // must show it Running towards its goal.
    app->RunFrames(90);
    // The number goes up before the state changes, so the month is entered with its new number.
    GamePublic::Instance().SetCurrentMonth(GamePublic::Instance().CurrentMonth() + 1);
    GamePublic::Instance().GameStatesManager()->ChangeState("InternalAffairsState");
    app->RunFrames(2);
    ASSERT_EQ(CurrentState(), "InternalAffairsState");
    const MapPicture saved = MapPicture::Take();
    // Stops the test here if the army is gone, because the next lines read element 0.
    ASSERT_EQ(saved.armies.size(), 1u);
    EXPECT_EQ(saved.armies[0].state, ArmyControlEnums::State::Running);
    EXPECT_EQ(saved.armies[0].to, to);

    // The keys open the save slots (the fifth entry of the menu) and Escape closes them again; then the pointer
    // saves into the second slot.
    for (int entry = 0; entry < 5; ++entry) {
        // The first press lands on the first entry, so five presses reach the fifth.
        Press(KeyCode::DownArrow);
    }
    Press(KeyCode::Return);
    ASSERT_TRUE(IsActive(std::string(kSlots) + "Slot1"));
    Press(KeyCode::Escape);
    EXPECT_EQ(GameObject::Find("UI Root/RecordSlots"), nullptr);
    EXPECT_EQ(CurrentState(), "InternalAffairsState");
    Tap(std::string(kMonth) + "ButtonSave");
    app->RunFrames(12);
    Tap(std::string(kSlots) + "Slot1");
    // Gives the save time to finish before its result and its file are looked at.
    app->RunFrames(30);
    EXPECT_TRUE(RecordController::LastSaveSucceeded());
    EXPECT_EQ(GameObject::Find("UI Root/RecordSlots"), nullptr);
    // Slot objects count from 0 and slot files from 1, so the tap on Slot1 writes SlotPath(2).
    ASSERT_TRUE(std::filesystem::exists(RecordController::SlotPath(2)));

    QuitGame();
    StartGame();
    ASSERT_EQ(CurrentState(), "StartMenuState");
    // The fresh game must not already have this king, or finding him after the load would prove
    // nothing.
    EXPECT_NE(GamePublic::Instance().CurrentKing(), kKing);

    Tap(std::string(kStartMenu) + "ButtonLoad");
    app->RunFrames(12);
    // Slot0 still shows the text of an unused slot, so the save touched the second slot alone.
    EXPECT_EQ(TextOf(std::string(kSlots) + "Slot0/Label"), RecordController::EmptyString);
    EXPECT_NE(TextOf(std::string(kSlots) + "Slot1/Label"), RecordController::EmptyString);
    Tap(std::string(kSlots) + "Slot1");
    ASSERT_EQ(CurrentState(), "InternalAffairsState");
    EXPECT_TRUE(IsActive(std::string(kMonth) + "ButtonNextMonth"));
    const MapPicture loaded = MapPicture::Take();
    EXPECT_EQ(loaded.king, kKing);
    EXPECT_EQ(loaded.year, saved.year);
    EXPECT_EQ(loaded.month, saved.month);
    EXPECT_EQ(loaded.cities, saved.cities);
    ASSERT_EQ(loaded.armies.size(), 1u);
    const MapPicture::Army& army = loaded.armies[0];
    EXPECT_EQ(army.king, saved.armies[0].king);
    // From, to and major are checked against the values the army was sent out with, not only
    // against the first picture, so a mistake shared by both pictures would still show.
    EXPECT_EQ(army.from, from);
    EXPECT_EQ(army.to, to);
    EXPECT_EQ(army.major, general);
    EXPECT_EQ(army.generals, saved.armies[0].generals);
    EXPECT_EQ(army.state, ArmyControlEnums::State::Running);
    // Positions are kept to two decimals.
    EXPECT_NEAR(army.position.x, saved.armies[0].position.x, 0.01);
    EXPECT_NEAR(army.position.y, saved.armies[0].position.y, 0.01);

    // On the map every city stands with its flag as its holder has it, and the army marches on.
    Tap(std::string(kMonth) + "ButtonNextMonth");
    ASSERT_EQ(CurrentState(), "WorldMapState");
    WorldMapControl& map = WorldMapControl::Instance();
    // Works both ways: a held city must have a Flag child and a city without a king must have
    // none.
    for (const auto& [name, city] : Store().Citys()) {
        GameObject* go = map.CityObject(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->GetTransform()->Find("Flag") != nullptr, !city->King().empty()) << name;
    }
    const std::shared_ptr<ArmyInfo> record = Store().Armys().at(0);
    // A loaded record alone does not march. Once the map is entered it must be tied to a control
    // with an object in the scene.
    ASSERT_NE(record->ArmyCtrl.Get(), nullptr);
    GameObject* troop = record->ArmyCtrl->GetEntityObject();
    ASSERT_NE(troop, nullptr);
    const Vector3 standing = troop->GetTransform()->GetLocalPosition();
    app->RunFrames(60);
    EXPECT_EQ(record->State, ArmyControlEnums::State::Running);
    const Vector3 marched = troop->GetTransform()->GetLocalPosition();
    // One changed coordinate is enough, since a stretch of road may run straight along either
    // axis.
    EXPECT_TRUE(marched.x != standing.x || marched.y != standing.y);
}

TEST_F(SavedGameRoadTest, WithAutosaveOnEachMonthsEntryWritesTheFirstSlot)
{
    // Set before the new game begins, because entering its first month is already expected to
    // write the slot.
    GamePublic::Instance().SetIsAutoSave(true);
    BeginNewGame(kKing);
    app->RunFrames(30);
    ASSERT_TRUE(std::filesystem::exists(RecordController::SlotPath(1)));
    EXPECT_FALSE(std::filesystem::exists(RecordController::SlotPath(2)));
    // Kept so that the next month's autosave can be told from this one by its content, as both go
    // to the same file.
    const auto first = RecordController::ReadPayload(RecordController::SlotPath(1));

    Tap(std::string(kMonth) + "ButtonNextMonth");
    ASSERT_EQ(CurrentState(), "WorldMapState");
    GamePublic::Instance().SetCurrentMonth(GamePublic::Instance().CurrentMonth() + 1);
    GamePublic::Instance().GameStatesManager()->ChangeState("InternalAffairsState");
    app->RunFrames(30);
    EXPECT_NE(RecordController::ReadPayload(RecordController::SlotPath(1)), first);

    // The month's own load entry brings that month back and enters it again.
    const int month = GamePublic::Instance().CurrentMonth();
    // Moves the month away from the saved one so that the load has something to undo: a saved
    // month 3 would stand at 8 here and must read 3 again.
    GamePublic::Instance().SetCurrentMonth(month + 5);
    Tap(std::string(kMonth) + "ButtonLoad");
    app->RunFrames(12);
    // Slot0 is the file SlotPath(1), the one autosave writes.
    Tap(std::string(kSlots) + "Slot0");
    EXPECT_TRUE(RecordController::LastLoadSucceeded());
    EXPECT_EQ(GameObject::Find("UI Root/RecordSlots"), nullptr);
    EXPECT_EQ(CurrentState(), "InternalAffairsState");
    EXPECT_TRUE(IsActive(std::string(kMonth) + "ButtonSave"));
    EXPECT_EQ(GamePublic::Instance().CurrentMonth(), month);
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), kKing);

    // The loaded month is entered without an autosave; once its map has run, the next month saves again.
    const auto loaded = RecordController::ReadPayload(RecordController::SlotPath(1));
    // As many frames as the autosaves above were given, so an unchanged file means that none was
    // made, not that it was still to come.
    app->RunFrames(30);
    EXPECT_EQ(RecordController::ReadPayload(RecordController::SlotPath(1)), loaded);
    Tap(std::string(kMonth) + "ButtonNextMonth");
    ASSERT_EQ(CurrentState(), "WorldMapState");
    // Entering the map ends the mark of a loaded game, and with it the hold on autosave.
    EXPECT_FALSE(GamePublic::Instance().IsLoadRecord());
    GamePublic::Instance().SetCurrentMonth(month + 1);
    GamePublic::Instance().GameStatesManager()->ChangeState("InternalAffairsState");
    app->RunFrames(30);
    // The month is now one past the loaded one, so a new save cannot have the same content.
    EXPECT_NE(RecordController::ReadPayload(RecordController::SlotPath(1)), loaded);
}

} // namespace
