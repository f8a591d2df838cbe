/*
 * Takes an Entity through its life: Initialize builds the object, the state machine and the
 * component links, Update drives them, and Destroy or UnInitialize lets them go. Walker supplies
 * an object of its own, while the plain Entity stands for the case without one. The two states
 * differ in name, and one counts its updates, so a test can tell whether the machine was stepped.
 * The tests call the entity's Update themselves after app.RunFrame, which gives the frame time
 * that the movement uses.
 */
#include "framework/Entity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/MovmentComponent.h"
#include "framework/StateBase.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An entity that makes its object, as the map's armies and the battle's men do.
class Walker : public Entity
{
public:
    // Initialize reaches this override, so after that one call the object is there with its
    // components on it.
    void CreateEntityObject() override { SetEntityObject(GameObject::Create("Walker")); }
};

class CountingState : public StateBase
{
public:
    using StateBase::StateBase;
    std::string Name() const override { return "CountingState"; }
    void Update() override { ++steps; }
    int steps = 0;
};

class OtherState : public StateBase
{
public:
    using StateBase::StateBase;
    std::string Name() const override { return "OtherState"; }
};

using EntityTest = EngineTest;

TEST_F(EntityTest, InitializeMakesTheObjectTheMachineAndTheComponents)
{
    Walker walker;
    walker.Initialize();
    GameObject* go = walker.GetEntityObject();
    ASSERT_NE(go, nullptr);
    ASSERT_NE(walker.GetStateManager(), nullptr);
    // The machine keeps a pointer back to its entity, so the entity's address has to stay the same
    // while the machine is in use.
    EXPECT_EQ(walker.GetStateManager()->GetEntity(), &walker);
    EXPECT_EQ(walker.GetAnimationComponent(), go->GetComponent<AnimationComponent>());
    EXPECT_EQ(walker.GetMovmentComponent(), go->GetComponent<MovmentComponent>());
    EXPECT_EQ(walker.GetSprite(), go->GetComponent<SpriteRenderer>());
    EXPECT_NE(walker.GetAnimationComponent(), nullptr);
    EXPECT_TRUE(walker.IsShow());
}

TEST_F(EntityTest, TheBaseEntityHasNoObject)
{
    Entity entity;
    entity.Initialize();
    EXPECT_EQ(entity.GetEntityObject(), nullptr);
    EXPECT_NE(entity.GetStateManager(), nullptr);
    EXPECT_EQ(entity.GetMovmentComponent(), nullptr);
    // Without an object there is no movement component or transform to reach, so these three calls
    // must each cope with null. The test passes if they simply return.
    entity.Update();
    entity.SetPosition({1, 2, 3});
    entity.Destroy();
}

TEST_F(EntityTest, UpdateStepsTheMachineThenTheMovementOnlyWhileShown)
{
    Walker walker;
    walker.Initialize();
    auto state = std::make_shared<CountingState>(&walker);
    walker.GetStateManager()->AddState(state);
    walker.ChangeState("CountingState");
    // At speed 1, a frame of one second covers 1 of the route's 10 units, which gives (1, 0, 0).
    // The route is far from finished, so a second step would show.
    walker.GetMovmentComponent()->SetSpeed(1)->SetPathRoute(MovmentComponent::PointList{{0, 0, 0}, {10, 0, 0}});
    app.RunFrame(1.0);
    walker.Update();
    EXPECT_EQ(state->steps, 1);
    EXPECT_EQ(walker.GetEntityObject()->GetTransform()->GetLocalPosition(), (Vector3{1, 0, 0}));

    walker.Show(false);
    EXPECT_FALSE(walker.GetEntityObject()->IsActiveSelf());
    app.RunFrame(1.0);
    // Another second has passed, but a hidden entity skips both halves of Update: the count stays
    // at 1 and x stays at 1 instead of reaching 2.
    walker.Update();
    EXPECT_EQ(state->steps, 1);
    EXPECT_EQ(walker.GetEntityObject()->GetTransform()->GetLocalPosition(), (Vector3{1, 0, 0}));
    walker.Show(true);
    EXPECT_TRUE(walker.GetEntityObject()->IsActiveSelf());
}

TEST_F(EntityTest, ChangeStateByNameOrByStateAndAnUnknownNameIsLogged)
{
    Walker walker;
    walker.Initialize();
    walker.GetStateManager()->AddState(std::make_shared<CountingState>(&walker));
    // This object is never added; the machine holds a separate OtherState. The check after the
    // change compares names, so it does not tell which of the two became current.
    OtherState other(&walker);
    walker.GetStateManager()->AddState(std::make_shared<OtherState>(&walker));
    walker.ChangeState("CountingState");
    EXPECT_EQ(walker.GetStateManager()->CurrentState()->Name(), "CountingState");
    walker.ChangeState(other);
    EXPECT_EQ(walker.GetStateManager()->CurrentState()->Name(), "OtherState");
    // An unknown name leaves the current state in place and logs one error. The whole error list
    // is compared, so the two good changes above must have logged none.
    walker.ChangeState("Marching");
    EXPECT_EQ(walker.GetStateManager()->CurrentState()->Name(), "OtherState");
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"ChangeState: stateName:Marching"});
}

TEST_F(EntityTest, SetPositionMovesTheObject)
{
    Walker walker;
    walker.Initialize();
    walker.SetPosition({4, 5, 6});
    EXPECT_EQ(walker.GetEntityObject()->GetTransform()->GetLocalPosition(), (Vector3{4, 5, 6}));
}

TEST_F(EntityTest, DestroyForgetsTheComponentsAndTheObject)
{
    Walker walker;
    walker.Initialize();
    // A Ref can still be asked about the object after it has died, which a raw pointer could not.
    // The entity drops its own pointer at once, and the object's end is checked after a frame has
    // run.
    Ref<GameObject> go = walker.GetEntityObject();
    walker.Destroy();
    EXPECT_EQ(walker.GetEntityObject(), nullptr);
    EXPECT_EQ(walker.GetAnimationComponent(), nullptr);
    EXPECT_NE(walker.GetStateManager(), nullptr);
    app.RunFrame();
    EXPECT_FALSE(go.IsAlive());
}

TEST_F(EntityTest, UnInitializeForgetsOnlyTheComponents)
{
    Walker walker;
    walker.Initialize();
    walker.UnInitialize();
    EXPECT_EQ(walker.GetMovmentComponent(), nullptr);
    EXPECT_EQ(walker.GetSprite(), nullptr);
    EXPECT_NE(walker.GetEntityObject(), nullptr);
    // The object is still there but the component links are null, so Update must not assume that
    // one implies the other.
    walker.Update();
}

} // namespace
