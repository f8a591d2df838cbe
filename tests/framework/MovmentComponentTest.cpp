/*
 * Walks an object along a list of points and checks its position, its turn and the callback at the
 * end. Setting a route puts the object on the first point and removes that point; each Move then
 * goes towards the next one by speed times scaled frame time. Points leave the list when reached,
 * and the callback runs when it is empty. The owner has to call Move each frame, which Step does
 * here.
 */
#include "framework/MovmentComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MovmentComponentTest : public EngineTest
{
protected:
    MovmentComponentTest()
    {
        // The name turns up in the error text of the case without a route.
        go = GameObject::Create("Walker");
        movment = go->AddComponent<MovmentComponent>();
    }

    // One frame of `dt` seconds with the owner's step.
    void Step(double dt)
    {
        // The frame comes first because it sets the elapsed time that Move uses.
        app.RunFrame(dt);
        movment->Move();
    }

    Vector3 Position() const { return go->GetTransform()->GetLocalPosition(); }
    float Turn() const { return go->GetTransform()->GetLocalEulerAngles().y; }

    GameObject* go = nullptr;
    MovmentComponent* movment = nullptr;
};

TEST_F(MovmentComponentTest, ARouteIsWalkedPointByPointAndEndsWithThePathOverCallbacks)
{
    int over = 0;
    // The list is shared, not copied, so the test can watch the component shorten it.
    auto route =
        std::make_shared<MovmentComponent::PointList>(MovmentComponent::PointList{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    movment->SetSpeed(5)->SetPathOverCallbackCS([&] { ++over; })->SetPathRoute(route);
    EXPECT_TRUE(movment->isMoving);
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
    // The list is the caller's: the reached point has left it.
    EXPECT_EQ(route->size(), 2u);
    EXPECT_EQ(movment->NextPosition(), (Vector3{10, 0, 0}));
    // Speed 5 for one second covers 5 of the 10 units, so the second step ends on the point.
    Step(1.0);
    EXPECT_EQ(Position(), (Vector3{5, 0, 0}));
    Step(1.0);
    EXPECT_EQ(Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(route->size(), 1u);
    // On reaching {10, 0, 0} the walker already turns to the next leg, which runs along +Y, hence
    // 90.
    EXPECT_FLOAT_EQ(Turn(), 90.0f);
    // Half a second covers 2.5 of the last 5 units, so the callback is not due yet.
    Step(0.5);
    EXPECT_EQ(over, 0);
    // A step longer than what is left lands exactly on the point.
    Step(5.0);
    EXPECT_EQ(Position(), (Vector3{10, 5, 0}));
    EXPECT_FALSE(movment->isMoving);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(route->empty());
    // A finished route must stay finished: a further step does not call back again.
    Step(1.0);
    EXPECT_EQ(over, 1);
}

TEST_F(MovmentComponentTest, ASpeedOfZeroNeverReachesTheNextPoint)
{
    movment->SetSpeed(0)->SetPathRoute(MovmentComponent::PointList{{1, 1, 0}, {4, 1, 0}});
    for (int i = 0; i < 10; ++i) {
        Step(1.0);
    }
    EXPECT_EQ(Position(), (Vector3{1, 1, 0}));
    // The walker still counts as moving, so waiting for the end of such a route would not finish.
    EXPECT_TRUE(movment->isMoving);
}

TEST_F(MovmentComponentTest, ARouteOfOnePointEndsInsideSetPathRoute)
{
    int early = 0;
    int late = 0;
    // Order in the chain matters. The only point is used up inside SetPathRoute, so the callback
    // set before it runs and the one set after comes too late.
    movment->SetPathOverCallbackCS([&] { ++early; })
        ->SetPathRoute(MovmentComponent::PointList{{3, 4, 0}})
        ->SetPathOverCallbackCS([&] { ++late; });
    EXPECT_EQ(Position(), (Vector3{3, 4, 0}));
    EXPECT_FALSE(movment->isMoving);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(MovmentComponentTest, ANewRouteFromThePathOverCallbackIsWalkedWhole)
{
    int laps = 0;
    movment->SetSpeed(100);
    movment->SetPathOverCallbackCS([&] {
        if (++laps == 1) {
            // Sets a new route while the component is still ending the old one. Its points must
            // not be lost or removed by what remains of that step.
            movment->SetPathRoute(MovmentComponent::PointList{{20, 0, 0}, {20, 10, 0}, {30, 10, 0}});
        }
    });
    movment->SetPathRoute(MovmentComponent::PointList{{0, 0, 0}, {10, 0, 0}});
    std::vector<Vector3> seen;
    // The limit of 6 keeps a route that never ends from hanging the test.
    for (int i = 0; i < 6 && movment->isMoving; ++i) {
        // At speed 100 each step finishes a leg. The first one reaches {10, 0, 0}, the callback
        // then puts the walker on {20, 0, 0}, and that is the first position seen.
        Step(1.0);
        seen.push_back(Position());
    }
    EXPECT_EQ(laps, 2);
    EXPECT_EQ(seen, (std::vector<Vector3>{{20, 0, 0}, {20, 10, 0}, {30, 10, 0}}));
}

TEST_F(MovmentComponentTest, TheLuaListIsKeptAndNoneOrEmptyStops)
{
    movment->SetPathRoute(MovmentComponent::PointList{{0, 0, 0}, {1, 0, 0}});
    movment->SetPathRoute(nullptr);
    EXPECT_FALSE(movment->isMoving);
    // A null route also drops the earlier list, so its remaining point cannot be walked later.
    EXPECT_EQ(movment->m_listPoints, nullptr);
    movment->SetPathRoute(MovmentComponent::PointList{});
    EXPECT_FALSE(movment->isMoving);
    go->GetTransform()->SetLocalPosition({7, 8, 9});
    // With no point left, the next position is the object's own, so callers need no special case.
    EXPECT_EQ(movment->NextPosition(), (Vector3{7, 8, 9}));
}

TEST_F(MovmentComponentTest, WalkingWithoutARouteLogsAndStops)
{
    // The flag is set by hand to reach a state that SetPathRoute does not leave behind: moving
    // with no list.
    movment->isMoving = true;
    movment->Move();
    EXPECT_FALSE(movment->isMoving);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"m_listPoints == null, name: Walker"});
}

TEST_F(MovmentComponentTest, TheTurnIsTheAngleFromThePlusXAxis)
{
    struct Case
    {
        Vector3 to;
        float degrees;
    };
    // Angles run from 0 up to 360 and not below zero, so {0, -1, 0} gives 270. Two equal points
    // have no direction and give 0.
    const Case cases[] = {
        {{1, 0, 0}, 0},  {{0, 1, 0}, 90},   {{-1, 0, 0}, 180}, {{0, -1, 0}, 270},
        {{1, 1, 0}, 45}, {{1, -1, 0}, 315}, {{0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        movment->SetDirection({0, 0, 0}, c.to);
        EXPECT_NEAR(Turn(), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_EQ(go->GetTransform()->GetLocalEulerAngles().x, 0);
        EXPECT_EQ(go->GetTransform()->GetLocalEulerAngles().z, 0);
    }
}

TEST_F(MovmentComponentTest, MovingUsesScaledTime)
{
    movment->SetSpeed(10)->SetPathRoute(MovmentComponent::PointList{{0, 0, 0}, {100, 0, 0}});
    Time::SetTimeScale(0);
    // At time scale 0 a full second moves nothing. At 0.5 it counts as half a second, so speed 10
    // covers 5 units.
    Step(1.0);
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
    Time::SetTimeScale(0.5f);
    Step(1.0);
    EXPECT_EQ(Position(), (Vector3{5, 0, 0}));
    // The time scale is static and would otherwise carry over to later tests.
    Time::SetTimeScale(1);
}

} // namespace
