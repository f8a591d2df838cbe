/*
 * Drives the event popup through its whole cycle with real views, input and timers. Events wait in
 * the manager's queue; the popup takes one, shows its text and picture, and a back press starts a
 * timed slide-out. Then the event's dialogue lines go to a Lua function one by one, each waiting
 * for an answer through ShowDialogue, before the next event appears. After the last event the view
 * goes, the events are checked again and the map resumes unless a new popup or a duel follows. The
 * manager and the world hooks are global, so the fixtures reset them before or after each test.
 */
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventEntries.h"
#include "events/HistoricalEventsHappenControl.h"
#include "events/HistoricalEventsManager.h"
#include "events/HistoricalEventsWorld.h"
#include "framework/GameDefine.h"
#include "framework/ContentFixture.h"
#include "framework/PanelTestSupport.h"
#include "framework/startup/GamePublic.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

using HED = HistoricalEventsDefine;
using Popup = HistoricalEventsHappenControl;
using Manager = HistoricalEventsManager;
using namespace EventEntries;

// A dialogue entry is not a condition; its speaker and message reach the script once the event's
// popup has been dismissed.
HED::ConditionData Line(const std::string& speaker, const std::string& message)
{
    return Entry(HED::DialogueData{Named(speaker), Named(message)});
}

// Holds once a test calls SetIsGameFinish(true), which makes it the simplest way to fire an event
// on demand.
HED::ConditionData OnFinish()
{
    return Entry(HED::GameFinishData{});
}

// Holds after the named event has happened, which lets one event lead to another in a later check.
HED::ConditionData After(const std::string& eventName)
{
    return Entry(HED::HappenEventData{Named(eventName)});
}

// The popup over the demo template with the real view, input and timer services, on a world map that the
// events pause, and a Lua dialogue that records each line and answers it at once unless told to wait.
class HistoricalEventsPopupTest : public PanelTest
{
protected:
    // Puts recorders in place of the world map. The hooks capture this fixture, so they must not
    // outlive it; the destructor resets them.
    HistoricalEventsPopupTest()
    {
        Manager::Reset();
        GamePublic::Instance().IsShowScene = true;
        HistoricalEventsWorld::CurrentStateName = [] { return std::string("WorldMapState"); };
        HistoricalEventsWorld::IsWorldMapPaused = [this] { return paused; };
        HistoricalEventsWorld::SetWorldMapPause = [this](bool pause) {
            paused = pause;
            pauses.push_back(pause);
        };
        HistoricalEventsWorld::StartEventSolo = [this](const std::shared_ptr<HED::SoloData>& solo) {
            duels.push_back(solo);
        };
        // Each line is kept as speaker:message:kind. With Hold false the answer comes from inside
        // the ShowEventDialogue call itself, so the popup has to cope with being called back
        // before that call returns. With Hold true a test gives the answer later through Answer().
        Run("import('HistoricalEventsHappenControl') "
            "Lines = {} Hold = false "
            "DialogueControl = {} "
            "function DialogueControl.ShowEventDialogue(speaker, message, kind) "
            "  Lines[#Lines + 1] = speaker .. ':' .. message .. ':' .. kind "
            "  if not Hold then HistoricalEventsHappenControl.Instance:ShowDialogue() end "
            "end "
            "function Answer() HistoricalEventsHappenControl.Instance:ShowDialogue() end");
    }
    ~HistoricalEventsPopupTest() override
    {
        // The views go first, and a frame runs while the manager and the hooks are still in place,
        // because closing may use both.
        UIManager::Instance().DestroyAllView();
        app.RunFrame();
        Manager::Reset();
        HistoricalEventsWorld::Reset();
    }

    static Manager& Events() { return Manager::Instance(); }
    // Fires what the checks find, as the month's entry does.
    void Check()
    {
        Events().CheckEvents();
        app.RunFrame();
    }
    // Shows the queue as it stands.
    void ShowQueue()
    {
        // The assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(Popup::Show(Events().m_listHappenEvent));
        app.RunFrame();
    }
    void Back()
    {
        ASSERT_NE(Popup::Instance(), nullptr);
        // Sends the click straight to the button, while BackKey goes through the input driver and
        // needs a frame to be noticed.
        input().OnClick(Popup::Instance()->m_buttonBack.Get());
    }
    void BackKey()
    {
        driver().PressKey(KeyCode::Escape);
        app.RunFrame();
    }
    // Past the slide-out's wait.
    void Wait() { app.Advance(Popup::kBackWait + 0.05); }
    static GameObject* View() { return UIManager::Instance().GetView(Popup::m_prefabPath); }
    // Needs an open popup; tests check Instance first where it may be gone.
    static std::string Shown() { return Popup::Instance()->m_text.Get()->GetComponent<Text>()->GetText(); }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        // Lua tables count from 1, so the loop includes the length itself.
        for (int i = 1; i <= Eval("#Lines").AsInt(); ++i) {
            lines.push_back(Eval("Lines[" + std::to_string(i) + "]").AsText());
        }
        return lines;
    }
    // The description is derived from the name, as in "甲的经过" for 甲, so Shown() tells which event
    // is on screen.
    static std::shared_ptr<HED::Data> Described(const std::string& name, std::vector<HED::ConditionData> entries)
    {
        auto event = Event(name, std::move(entries));
        event->Descript = name + "的经过";
        return event;
    }
    // A picture of that height in the save folder, named by its "~/" path.
    static std::string SavedPicture(const std::string& name, int w, int h)
    {
        auto texture = Texture::Create(w, h);
        texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), Color32{90, 120, 200, 255}));
        const auto bytes = texture->EncodeToPNG();
        std::filesystem::create_directories(GameDefine::SaveDir());
        // Saved as a PNG file in the save folder, while the returned path has no extension.
        EXPECT_TRUE(FileSystem::WriteAllBytes(std::filesystem::path(GameDefine::SaveDir()) / (name + ".png"), bytes));
        return "~/" + name;
    }

    bool paused = false;
    // Keeps every call in order, not just the last state, so a test can tell one release of the
    // map from two.
    std::vector<bool> pauses;
    std::vector<std::shared_ptr<HED::SoloData>> duels;
};

TEST_F(HistoricalEventsPopupTest, AnEventWithoutLinesSlidesInAndItsCloseLetsTheMapRunAgain)
{
    Events().m_listEvent = {Described("会盟", {OnFinish()})};
    Events().m_listEvent[0]->Picture = "Events/Summons";
    Events().SetIsGameFinish(true);
    Check();
    ASSERT_NE(Popup::Instance(), nullptr);
    EXPECT_EQ(Shown(), "会盟的经过");
    // An event leaves the queue when it is shown, not when it is closed.
    EXPECT_TRUE(Events().m_listHappenEvent.empty());
    EXPECT_EQ(pauses, std::vector<bool>{true});
    // The small extra time carries the slide safely past its end before the positions are
    // compared.
    app.Advance(Popup::kSlideTime + 0.05);
    EXPECT_EQ(Popup::Instance()->m_bottom.Get()->GetTransform()->GetLocalPosition(), Popup::kBottomIn);
    EXPECT_EQ(Popup::Instance()->m_image.Get()->GetTransform()->GetLocalPosition(), Popup::kImageIn);

    Back();
    Wait();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Popup::Instance(), nullptr);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(HistoricalEventsPopupTest, TheBackKeyClosesTheEventLikeTheButton)
{
    Events().m_listHappenEvent = {Described("会盟", {})};
    ShowQueue();
    BackKey();
    Wait();
    EXPECT_EQ(View(), nullptr);
}

TEST_F(HistoricalEventsPopupTest, TwoLinesHideTheViewUntilTheScriptAnswersEachThenTheNextEventShows)
{
    Run("Hold = true");
    Events().m_listHappenEvent = {Described("虎牢关", {Line("吕布", "谁敢与我一战？"), Line("关羽", "某愿往！")}),
                                  Described("温酒斩将", {})};
    ShowQueue();
    // Kept to show later that the same view was hidden and shown again, not built anew.
    GameObject* view = View();
    Back();
    Wait();
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_EQ(Lines(), std::vector<std::string>{"吕布:谁敢与我一战？:1"});

    Run("Answer()");
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"吕布:谁敢与我一战？:1", "关羽:某愿往！:1"}));

    // The second answer finds no line left, so the popup moves on to the next event and its view
    // becomes active again.
    Run("Answer()");
    app.RunFrame();
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_EQ(View(), view);
    EXPECT_EQ(Shown(), "温酒斩将的经过");
}

TEST_F(HistoricalEventsPopupTest, QueuedEventsShowInTurnAndTheViewGoesOnceAfterTheLast)
{
    Events().m_listHappenEvent = {Described("甲", {Line("曹操", "一")}), Described("乙", {}),
                                  Described("丙", {Line("刘备", "三"), Line("张飞", "四")})};
    ShowQueue();
    Popup* popup = Popup::Instance();
    // This reference turns null when the object is destroyed, so it can be asked about the view
    // after the close.
    Ref<GameObject> view = View();
    std::vector<std::string> shown{Shown()};
    for (int i = 0; i < 2; ++i) {
        Back();
        Wait();
        ASSERT_EQ(Popup::Instance(), popup);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"甲的经过", "乙的经过", "丙的经过"}));
    EXPECT_TRUE(pauses.empty());
    Back();
    Wait();
    EXPECT_EQ(view.Get(), nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"曹操:一:1", "刘备:三:1", "张飞:四:1"}));
    // The queue was shown directly and not through CheckEvents, so nothing paused the map. The
    // single false comes from the one close after the third event.
    EXPECT_EQ(pauses, std::vector<bool>{false});
}

TEST_F(HistoricalEventsPopupTest, TheCloseChecksAgainAndAFollowingEventOpensANewPopupOverThePausedMap)
{
    // 乙 depends on 甲 having happened. The first check fires 甲 alone, and the check at its close
    // finds 乙, which therefore gets a new popup instead of a place in the first one's queue.
    Events().m_listEvent = {Described("甲", {OnFinish()}), Described("乙", {After("甲")})};
    Events().SetIsGameFinish(true);
    Check();
    Popup* first = Popup::Instance();
    Back();
    Wait();
    ASSERT_NE(Popup::Instance(), nullptr);
    EXPECT_NE(Popup::Instance(), first);
    EXPECT_EQ(Shown(), "乙的经过");
    EXPECT_TRUE(paused);
    Back();
    Wait();
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(paused);
}

TEST_F(HistoricalEventsPopupTest, APendingEventDuelStartsAtTheCloseAndTheMapStaysPaused)
{
    Events().m_listEvent = {Described("单挑", {OnFinish()})};
    Events().SetIsGameFinish(true);
    Check();
    auto solo = std::make_shared<HED::SoloData>();
    solo->Name1 = Named("关羽");
    solo->Name2 = Named("吕布");
    // The duel is made pending after the popup is open, so it is the close that has to pick it up.
    // It is handed on as the same object, and the map gets no release.
    Events().SetIsSoloMode(true);
    Events().m_soloData = solo;
    Back();
    Wait();
    EXPECT_EQ(View(), nullptr);
    ASSERT_EQ(duels.size(), 1U);
    EXPECT_EQ(duels[0], solo);
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(HistoricalEventsPopupTest, TheEndOfAnEventDuelShowsTheFollowUpOfItsOutcomeOrChecksAsUsual)
{
    struct Case
    {
        bool won;
        const char* fail;
        bool finished;
        const char* shown;
    };
    const Case cases[] = {
        {true, "败退", false, "斩将的经过"},
        {false, "败退", false, "败退的经过"},
        // A follow-up that names no event: the events are checked, and the finish event fires.
        {false, "无此事", true, "终局的经过"},
    };
    for (const Case& c : cases) {
        // The list is filled anew for each case, so no event counts as already happened. 终局 can
        // fire only in the third case, where the game is marked as finished and the named
        // follow-up does not exist.
        Events().m_listEvent = {Described("斩将", {}), Described("败退", {}), Described("终局", {OnFinish()})};
        auto solo = std::make_shared<HED::SoloData>();
        solo->Success = Named("斩将");
        solo->Fail = Named(c.fail);
        Events().m_soloData = solo;
        Events().SetIsGameFinish(c.finished);
        // Cleared so that the later check proves this follow-up paused the map itself.
        paused = false;
        Events().OnEventSoloEnd(c.won);
        app.RunFrame();
        ASSERT_NE(Popup::Instance(), nullptr) << c.shown;
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(paused) << c.shown;
        Back();
        Wait();
        EXPECT_EQ(View(), nullptr) << c.shown;
    }
    // The solo data is set but the solo mode is not, so closing the follow-up starts no further
    // duel.
    EXPECT_TRUE(duels.empty());
}

TEST_F(HistoricalEventsPopupTest, EveryPictureStandsTwoHundredFiftySixHighAndAnEmptyOneKeepsThePrevious)
{
    struct Case
    {
        int height;
        float scale;
    };
    // The scale is 256 divided by the picture's height: 128 gives 2, 512 gives 0.5. The 256 case
    // comes last, so the event without a picture must keep scale 1.
    const Case cases[] = {{128, 2.0f}, {512, 0.5f}, {256, 1.0f}};
    std::vector<std::shared_ptr<HED::Data>> queue;
    for (const Case& c : cases) {
        auto event = Described(std::to_string(c.height), {});
        // The width is twice the height, which shows that only the height decides the scale.
        event->Picture = SavedPicture("event" + std::to_string(c.height), c.height * 2, c.height);
        queue.push_back(event);
    }
    queue.push_back(Described("无图", {}));
    Events().m_listHappenEvent = queue;
    ShowQueue();
    Image* image = Popup::Instance()->m_image.Get()->GetComponent<Image>();
    std::shared_ptr<Sprite> last;
    for (const Case& c : cases) {
        ASSERT_NE(image->GetSprite(), nullptr) << c.height;
        EXPECT_EQ(image->GetSprite()->GetRect().height, c.height);
        EXPECT_EQ(Popup::Instance()->m_image.Get()->GetTransform()->GetLocalScale(),
                  (Vector3{c.scale, c.scale, c.scale}))
            << c.height;
        last = image->GetSprite();
        Back();
        Wait();
    }
    EXPECT_EQ(Shown(), "无图的经过");
    // An empty picture leaves both the sprite and its scale from the event before.
    EXPECT_EQ(image->GetSprite(), last);
    EXPECT_EQ(Popup::Instance()->m_image.Get()->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(HistoricalEventsPopupTest, PressesDuringTheWaitMakeOneStepWithTwoEventsQueued)
{
    Events().m_listHappenEvent = {Described("甲", {}), Described("乙", {})};
    ShowQueue();
    // Three presses fall into one wait. If each counted as a step, 乙 would be skipped and the
    // popup closed.
    Back();
    Back();
    BackKey();
    Wait();
    ASSERT_NE(Popup::Instance(), nullptr);
    EXPECT_EQ(Shown(), "乙的经过");
    // Gives any step still pending from the extra presses time to run; 乙 must stay.
    app.Advance(1);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(Shown(), "乙的经过");
    // The same holds on the last event: two presses release the map once.
    Back();
    Back();
    Wait();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(HistoricalEventsPopupTest, ASecondPressOnTheLastEventLeavesThePopupOpenedByTheCheckOpen)
{
    Events().m_listEvent = {Described("甲", {OnFinish()}), Described("乙", {After("甲")})};
    Events().SetIsGameFinish(true);
    Check();
    Popup* first = Popup::Instance();
    Back();
    // The later presses come while the first popup is still sliding out. They must not carry over
    // to the popup that its close opens.
    app.Advance(0.1);
    Back();
    BackKey();
    Wait();
    app.Advance(1);
    ASSERT_NE(Popup::Instance(), nullptr);
    EXPECT_NE(Popup::Instance(), first);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(Shown(), "乙的经过");
    EXPECT_TRUE(paused);
    // Between the two popups the map is neither released nor paused a second time.
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(HistoricalEventsPopupTest, ShowDoesNothingForAnEmptyQueueAndWhileThePopupIsOpen)
{
    Manager::EventList empty;
    // An empty queue counts as success although nothing opens.
    EXPECT_TRUE(Popup::Show(empty));
    EXPECT_EQ(View(), nullptr);

    Events().m_listHappenEvent = {Described("甲", {})};
    ShowQueue();
    Popup* popup = Popup::Instance();
    Events().m_listHappenEvent.push_back(Described("乙", {}));
    ShowQueue();
    EXPECT_EQ(Popup::Instance(), popup);
    EXPECT_EQ(Shown(), "甲的经过");
    // 甲 left the queue when it was shown, so the one left is 乙, still waiting for the open popup.
    EXPECT_EQ(Events().m_listHappenEvent.size(), 1U);
}

TEST_F(HistoricalEventsPopupTest, WithoutTheScriptsDialogueTheLinesAreSkippedAndThePopupGoesOn)
{
    Run("DialogueControl.ShowEventDialogue = nil");
    Events().m_listHappenEvent = {Described("甲", {Line("曹操", "一"), Line("曹操", "二")}), Described("乙", {})};
    ShowQueue();
    Back();
    Wait();
    ASSERT_NE(Popup::Instance(), nullptr);
    EXPECT_EQ(Shown(), "乙的经过");
    EXPECT_TRUE(View()->IsActiveSelf());
    // Two lines but one error: the first failed call ends the dialogue of this event, and the
    // popup goes on to 乙.
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1U);
    Back();
    Wait();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(pauses, std::vector<bool>{false});
}

TEST_F(HistoricalEventsPopupTest, TheScriptsReachTheOpenPopupItsSceneObjectsAndTheQueue)
{
    // Scripts cannot create a popup; they reach the open one through Instance, which is nil while
    // none is open and cannot be assigned.
    EXPECT_EQ(ErrorOf("HistoricalEventsHappenControl.New()"),
              "HistoricalEventsHappenControl class does not have a constructor function");
    EXPECT_TRUE(Eval("HistoricalEventsHappenControl.Instance").IsNil());

    Events().m_listHappenEvent = {Described("甲", {}), Described("乙", {})};
    // Called without an argument, Show takes the manager's own queue.
    Run("HistoricalEventsHappenControl.Show()");
    app.RunFrame();
    ASSERT_NE(Popup::Instance(), nullptr);
    Run("import('Object') import('GameObject') popup = HistoricalEventsHappenControl.Instance");
    EXPECT_EQ(Eval("popup.m_buttonBack.name .. popup.m_bottom.name .. popup.m_image.name .. popup.m_text.name").AsText(),
              "ButtonBackBottomImageText");
    EXPECT_EQ(ErrorOf("HistoricalEventsHappenControl.Instance = nil"), "field or property Instance does not exist");
    // Steps on at once, without the wait that follows a back press.
    Run("HistoricalEventsHappenControl.Instance:ShowOneEvent()");
    EXPECT_EQ(Shown(), "乙的经过");
    // With the queue empty the next step closes the popup.
    Run("HistoricalEventsHappenControl.Instance:ShowOneEvent()");
    app.RunFrame();
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(Eval("HistoricalEventsHappenControl.Instance").IsNil());
}

// A content folder without the popup's template.
class HistoricalEventsPopupWithoutTemplateTest : public ContentTest
{
protected:
    // Resets the UI manager as well, so that no view or template from an earlier test can stand in
    // for the absent one.
    HistoricalEventsPopupWithoutTemplateTest()
    {
        Manager::Reset();
        UIManager::Reset();
        GamePublic::Instance().IsShowScene = true;
        HistoricalEventsWorld::CurrentStateName = [] { return std::string("WorldMapState"); };
        HistoricalEventsWorld::SetWorldMapPause = [this](bool pause) { pauses.push_back(pause); };
    }
    ~HistoricalEventsPopupWithoutTemplateTest() override
    {
        Manager::Reset();
        UIManager::Reset();
        GamePublic::Reset();
        HistoricalEventsWorld::Reset();
    }
    std::vector<bool> pauses;
};

TEST_F(HistoricalEventsPopupWithoutTemplateTest, TheFiredEventsApplyTheQueueEmptiesAndTheMapRunsAgain)
{
    Manager& events = Manager::Instance();
    events.m_listEvent = {Event("甲", {OnFinish()})};
    events.SetIsGameFinish(true);
    // The popup cannot be opened, so the check returns false. The event has still happened, the
    // queue is emptied, and the pause set for the popup is taken back, which gives true and then
    // false; otherwise the map would stay paused with nothing to close.
    EXPECT_FALSE(events.CheckEvents());
    EXPECT_TRUE(events.m_listEvent[0]->IsHappen);
    EXPECT_TRUE(events.m_listHappenEvent.empty());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(UIManager::Instance().GetView(Popup::m_prefabPath), nullptr);
    EXPECT_FALSE(log.Texts(LogType::Error).empty());
}

} // namespace
