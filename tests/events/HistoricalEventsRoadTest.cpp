#include "campaign/WorldMapControl.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "events/HistoricalEventsHappenControl.h"
#include "events/HistoricalEventsManager.h"
#include "framework/ScreenWalk.h"
#include "framework/ShippedGameFixture.h"
#include "framework/TimerManager.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "framework/UtilityImages.h"
#include "framework/startup/GamePublic.h"
#include "saves/RecordController.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace screen_walk;

namespace {

constexpr const char* kPopup = "UI Root/HistoricalEventsHappen";
constexpr const char* kLineBox = "MessageBox";
constexpr const char* kKing = "袁绍";

std::map<std::string, bool> HappenedEvents()
{
    std::map<std::string, bool> happened;
    for (const auto& event : HistoricalEventsManager::Instance().m_listEvent) {
        happened[event->Name.value_or("")] = event->IsHappen;
    }
    return happened;
}

// The shipped game with the historical scenes on, over the first era's events.
class HistoricalEventsRoadTest : public ShippedGameTest
{
protected:
    HistoricalEventsRoadTest() { GamePublic::Instance().SetIsScene(true); }

    // Into a month of the first era as kKing, through the start menu and the map.
    void EnterMonth(int year, int month)
    {
        BeginNewGame(kKing);
        ASSERT_FALSE(IsActive(kPopup)) << "no event of the first era fires in its first month";
        Tap(std::string(kMonth) + "ButtonNextMonth");
        ASSERT_EQ(CurrentState(), "WorldMapState");
        GamePublic::Instance().SetCurrentYear(year);
        GamePublic::Instance().SetCurrentMonth(month);
        GamePublic::Instance().GameStatesManager()->ChangeState("InternalAffairsState");
        app->RunFrames(2);
    }
    // Closes each shown event with its back button and dismisses each of its lines, until no popup is left; the
    // descriptions shown and the lines said, in order.
    void PlayThroughThePopups(std::vector<std::string>& shown, std::vector<std::string>& lines)
    {
        for (int guard = 0; IsActive(kPopup) && guard < 10; ++guard) {
            shown.push_back(TextOf(std::string(kPopup) + "/Bottom/Text"));
            Tap(std::string(kPopup) + "/Bottom/ButtonBack");
            app->Advance(HistoricalEventsHappenControl::kBackWait + 0.1);
            while (GameObject::Find(kLineBox) != nullptr) {
                EXPECT_FALSE(IsActive(kPopup)) << "the popup hides while a line is shown";
                lines.push_back(TextOf(std::string(kLineBox) + "/Content/Message"));
                Tap(std::string(kLineBox) + "/Content/ButtonOK");
                app->Advance(HistoricalEventsHappenControl::kSlideTime + 0.1);
            }
        }
    }
};

TEST_F(HistoricalEventsRoadTest, AMonthsEventShowsItsPictureAndLinesThenTheMapRunsAndASaveCarriesWhatHappened)
{
    EnterMonth(190, 2);
    ASSERT_TRUE(IsActive(kPopup));
    EXPECT_EQ(TextOf(std::string(kPopup) + "/Bottom/Text"), "群雄并起，共讨董卓。各路诸侯士气大振。");
    GameObject* picture = GameObject::Find(std::string(kPopup) + "/Image");
    ASSERT_NE(picture, nullptr);
    Image* image = picture->GetComponent<Image>();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(picture->GetTransform()->GetLocalScale().y * image->GetSprite()->GetRect().height,
                    HistoricalEventsHappenControl::kPictureHeight);

    // Once slid in, the picture stands above the description over the month's screen; the frame is kept for a
    // look.
    app->Advance(HistoricalEventsHappenControl::kSlideTime + 0.1);
    const Surface* screen = RenderSystem::Get().GetSurface();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "historical-event-popup.png";
    EXPECT_TRUE(screen->WritePNG(shot)) << shot;
    std::cout << "The event popup on the month's screen: " << shot.string() << "\n";
    // The picture's daytime sky, just below its top edge in the middle.
    const Color32 sky = screen->GetPixel(640, 360 + 40 + 128 - 20);
    EXPECT_GT(sky.b, sky.r + 40) << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);

    std::vector<std::string> shown;
    std::vector<std::string> lines;
    PlayThroughThePopups(shown, lines);
    // The close checks again, and the event that follows the summons fires in a popup of its own.
    EXPECT_EQ(shown, (std::vector<std::string>{"群雄并起，共讨董卓。各路诸侯士气大振。", "北海告急，张飞引兵驰援。"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"曹操：董贼窃命，天下共讨之！", "张飞：燕人张翼德在此！"}));
    EXPECT_EQ(UIManager::Instance().GetView(HistoricalEventsHappenControl::m_prefabPath), nullptr);
    EXPECT_EQ(HistoricalEventsHappenControl::Instance(), nullptr);
    EXPECT_TRUE(HistoricalEventsManager::Instance().m_listHappenEvent.empty());
    const std::map<std::string, bool> happened = HappenedEvents();
    EXPECT_TRUE(happened.at("讨董檄文"));
    EXPECT_FALSE(happened.at("虎牢关"));
    EXPECT_EQ(CurrentState(), "InternalAffairsState");

    // Saved in this month into the second slot.
    Tap(std::string(kMonth) + "ButtonSave");
    app->RunFrames(12);
    Tap(std::string(kSlots) + "Slot1");
    app->RunFrames(30);
    ASSERT_TRUE(RecordController::LastSaveSucceeded());

    // The map runs again.
    Tap(std::string(kMonth) + "ButtonNextMonth");
    ASSERT_EQ(CurrentState(), "WorldMapState");
    EXPECT_FALSE(WorldMapControl::Instance().IsPause());

    QuitGame();
    StartGame();
    GamePublic::Instance().SetIsScene(true);
    EXPECT_TRUE(HistoricalEventsManager::Instance().m_listEvent.empty() ||
                HappenedEvents() != happened);
    Tap(std::string(kStartMenu) + "ButtonLoad");
    app->RunFrames(12);
    Tap(std::string(kSlots) + "Slot1");
    ASSERT_EQ(CurrentState(), "InternalAffairsState");
    EXPECT_EQ(HappenedEvents(), happened);
    // What happened before the save does not happen again.
    EXPECT_FALSE(IsActive(kPopup));
}

// The first era's events over the shipped content, as the start-up and the era's load read them.
class DemoEventPicturesTest : public RealContentTest
{
};

TEST_F(DemoEventPicturesTest, EveryEventOfTheFirstEraAndEveryEventBackgroundHasItsPicture)
{
    StartToTheMenu();
    ASSERT_TRUE(GamePublic::Instance().LoadTimesInfo(1));
    const HistoricalEventsManager& events = HistoricalEventsManager::Instance();
    ASSERT_FALSE(events.m_listEvent.empty());
    for (const auto& event : events.m_listEvent) {
        ASSERT_TRUE(event->Picture.has_value()) << event->Name.value_or("");
        EXPECT_NE(UtilityImages::GetSprite(*event->Picture), nullptr) << *event->Picture;
    }
    ASSERT_EQ(events.EventBackgrounds().size(), 2U);
    for (const std::string& path : events.EventBackgrounds()) {
        EXPECT_NE(ResourcesManager::Instance().Load<Sprite>(path), nullptr) << path;
    }
}

} // namespace
