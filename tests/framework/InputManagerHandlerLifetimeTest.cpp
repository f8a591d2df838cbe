/*
 * Checks that the input dispatcher forgets an object's handlers once the object is destroyed, and
 * makes no further calls for it. The tests place box targets, register handlers that append words
 * to one shared list, queue taps or drags on the driver and then run frames. The list is compared
 * whole, so a missing call fails as surely as an extra one. Queuing a gesture calls nothing by
 * itself; the handlers run while the frames run, so expectations have to come after RunQueued or
 * RunFrames.
 */
#include "InputTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Handlers of every per-object kind on scene objects, writing what they saw; an object may be destroyed by one of
// its own handlers, at the end of the frame or at once.
class InputManagerHandlerLifetimeTest : public InputTest
{
protected:
    // Click, press, toggle and drag handlers in the native form.
    void HandleEverything(GameObject* go)
    {
        // A later registration of the same kind for the same object replaces the one made here.
        // Some tests rely on that to swap in a handler that destroys its object.
        input().AddOnClickEvent(go, [this](GameObject* g) { events.push_back("click " + g->GetName()); });
        input().AddOnPressEvent(
            go, [this](GameObject* g, bool down) { events.push_back((down ? "down " : "up ") + g->GetName()); });
        input().AddOnToggleEvent(go, [this](GameObject* g, bool) { events.push_back("toggle " + g->GetName()); });
        input().AddOnDragEvent(
            go, [this](GameObject* g) { events.push_back("begin " + g->GetName()); },
            [this](GameObject* g, Vector3) { events.push_back("drag " + g->GetName()); },
            [this](GameObject* g) { events.push_back("end " + g->GetName()); });
    }

    // Every hit listener reads the object's name, so a listener told about a destroyed object would read freed
    // memory.
    void ListenToHits(const std::string& mark)
    {
        // The mark is captured by value because the listener outlives this call; it tells several
        // listeners apart in the list.
        input().AddOnMouseHitObjectEvent([this, mark](GameObject* g) { events.push_back(mark + " " + g->GetName()); });
    }

    std::vector<std::string> events;
};

TEST_F(InputManagerHandlerLifetimeTest, ATappedObjectDestroyedByItsClickLeavesNoHandlerAndItsPlaceCallsNothing)
{
    GameObject* city = Target("City", {0, 0});
    HandleEverything(city);
    // Takes the place of the click handler set by HandleEverything, so one tap writes a single
    // "click City".
    input().AddOnClickEvent(city, [this](GameObject* g) {
        events.push_back("click " + g->GetName());
        Object::Destroy(g);
    });
    Target("Other", {300, 0});
    HandleEverything(GameObject::Find("Other"));
    // The count is of objects, not of handlers: City and Other have several kinds each and still
    // make 2.
    EXPECT_EQ(input().HandledObjectCount(), 2u);

    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"down City", "up City", "click City"}));
    EXPECT_EQ(GameObject::Find("City"), nullptr);
    EXPECT_EQ(input().HandledObjectCount(), 1u);

    events.clear();
    // Had any of City's handlers survived, this tap or the drag across the emptied place would add
    // a word such as "down" or "begin".
    driver().Tap(ScreenOf({0, 0}));
    driver().Drag(ScreenOf({0, 0}), ScreenOf({100, 0}), 5);
    RunQueued();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(input().HandledObjectCount(), 1u);
    // The other object's handlers stay.
    driver().Tap(ScreenOf({300, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"down Other", "up Other", "click Other"}));
}

TEST_F(InputManagerHandlerLifetimeTest, AnObjectDestroyedElsewhereLosesEveryKindOfHandlerAtTheNextStep)
{
    GameObject* city = Target("City", {0, 0});
    HandleEverything(city);
    Object::Destroy(city);
    // Destroy is deferred, so the object still counts as handled here. Two frames follow, which
    // leaves the dispatcher a late step after the one that ends with the destruction.
    EXPECT_EQ(input().HandledObjectCount(), 1u);
    app.RunFrames(2);
    EXPECT_EQ(input().HandledObjectCount(), 0u);
}

TEST_F(InputManagerHandlerLifetimeTest, AClickThatDestroysItsObjectAtOnceTellsNoHitListener)
{
    GameObject* city = Target("City", {0, 0});
    // Click handlers run before the hit listeners, so the object is already gone when the
    // listeners' turn comes.
    input().AddOnClickEvent(city, [this](GameObject* g) {
        events.push_back("click " + g->GetName());
        Object::DestroyImmediate(g);
    });
    ListenToHits("hit");
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"click City"}));
    EXPECT_EQ(input().HandledObjectCount(), 0u);
}

TEST_F(InputManagerHandlerLifetimeTest, AHitListenerThatDestroysTheObjectAtOnceEndsTheWalk)
{
    // City has no handlers of its own; its collider is enough for the hit listeners to be told of
    // a tap.
    Target("City", {0, 0});
    ListenToHits("first");
    input().AddOnMouseHitObjectEvent([this](GameObject* g) {
        events.push_back("destroyer " + g->GetName());
        Object::DestroyImmediate(g);
    });
    ListenToHits("last");
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"first City", "destroyer City"}));
    // The listeners stay for the next object.
    events.clear();
    Target("Army", {0, 0});
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"first Army", "destroyer Army"}));
}

TEST_F(InputManagerHandlerLifetimeTest, AHandlerThatDestroysAnotherObjectAtOnceDropsThatObjectsHandlers)
{
    GameObject* city = Target("City", {0, 0});
    GameObject* army = Target("Army", {300, 0});
    HandleEverything(army);
    // The captured army pointer is good for one call only, as the handler destroys what it points
    // to. The second tap therefore goes to the army's old place and not to the city, whose entry
    // is the one still counted.
    input().AddOnClickEvent(city, [this, army](GameObject* g) {
        events.push_back("click " + g->GetName());
        Object::DestroyImmediate(army);
    });
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(input().HandledObjectCount(), 1u);
    driver().Tap(ScreenOf({300, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"click City"}));
}

TEST_F(InputManagerHandlerLifetimeTest, ADraggedObjectDestroyedAtOnceEndsThePressWithoutCallingIt)
{
    GameObject* army = Target("Army", {0, 0});
    HandleEverything(army);
    // Replaces all three drag slots but leaves the press and click handlers of HandleEverything in
    // place, so a press up or a click after the destruction would show in the list.
    input().AddOnDragEvent(
        army, [this](GameObject* g) { events.push_back("begin " + g->GetName()); },
        [this](GameObject* g, Vector3) {
            events.push_back("drag " + g->GetName());
            Object::DestroyImmediate(g);
        },
        [this](GameObject* g) { events.push_back("end " + g->GetName()); });
    // Five steps of 20 pixels: the first passes the threshold and begins the drag, the second
    // calls the dragging handler, which destroys the army with the button still held.
    driver().Drag(ScreenOf({0, 0}), ScreenOf({100, 0}), 5);
    RunQueued();
    // Pressed, dragged once, then gone: no press up, no drag end, no click.
    EXPECT_EQ(events, (std::vector<std::string>{"down Army", "begin Army", "drag Army"}));
    EXPECT_EQ(input().PressedObject(), nullptr);
    EXPECT_EQ(input().DraggedObject(), nullptr);
    EXPECT_FALSE(input().IsMouseMove());
    EXPECT_EQ(input().HandledObjectCount(), 0u);
}

} // namespace
