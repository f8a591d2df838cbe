/*
 * Checks what the men of the battle share: their state machine, their place on the field, the way
 * back from a reaction, and burning. Most tests make a TestMan, drive him through states or
 * positions, and read his state name, sorting order, cell or child objects. Burning and the
 * battle's effects also need the copied animation prefab and the Things_Magic table, which the
 * fixture loads first. Burning runs on game time, so those checks advance the app frame by frame.
 */
#include "battle/BattleFixture.h"
#include "battle/HumanFSM.h"
#include "battle/StatesAttack.h"
#include "battle/StatesDefense.h"
#include "battle/StatesDie.h"
#include "battle/StatesEscape.h"
#include "battle/StatesHit.h"
#include "battle/StatesIdle.h"
#include "battle/StatesMagic.h"
#include "battle/StatesMagicExtend.h"
#include "battle/StatesRun.h"
#include "battle/TestMan.h"
#include "battle/WarSceneView.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/Utility.h"

namespace {

class HumanEntityTest : public BattleTest
{
protected:
    HumanEntityTest()
    {
        CopyContent("kqmq2/Config/kq02/Things_Magic.xml");
        CopyContent("Prefabs/Magic/MagicAnimation.prefab.xml");
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");
    }

    // A fire is a child of the man's object, so the child count shows how many burn on him at
    // once.
    static int Effects(const HumanEntity& man)
    {
        return static_cast<int>(man.GetEntityObject()->GetTransform()->GetChildCount());
    }
};

TEST_F(HumanEntityTest, TheMachineHoldsTheNineStatesOfItsManWithNoneCurrent)
{
    auto man = std::make_shared<TestMan>();
    man->Initialize();
    auto machine = std::dynamic_pointer_cast<HumanFSM>(man->GetStateManager());
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->GetEntity(), man.get());
    // Initialize() enters no state, so the name is empty until the first change.
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(man->GetStateName(), "");
    const std::pair<std::shared_ptr<IState>, const char*> states[] = {
        {machine->StatesIdle, "StatesIdle"},
        {machine->StatesRun, "StatesRun"},
        {machine->StatesDefense, "StatesDefense"},
        {machine->StatesHit, "StatesHit"},
        {machine->StatesEscape, "StatesEscape"},
        {machine->StatesDie, "StatesDie"},
        {machine->StatesAttack, "StatesAttack"},
        {machine->StatesMagic, "StatesMagic"},
        {machine->StatesMagicExtend, "StatesMagicExtend"},
    };
    for (const auto& [state, name] : states) {
        ASSERT_NE(state, nullptr) << name;
        EXPECT_EQ(state->Name(), name);
        // The lookup by name must give the very object the member holds, not another state of the
        // same name.
        EXPECT_EQ(machine->GetState(name), state);
    }
    EXPECT_EQ(machine->StatesMagicExtend->GetEntity(), man.get());
    man->SetRun();
    EXPECT_EQ(man->GetStateName(), "StatesRun");
    man->SetEscape();
    EXPECT_EQ(man->GetStateName(), "StatesEscape");
    man->SetIdle();
    EXPECT_EQ(man->GetStateName(), "StatesIdle");
}

TEST_F(HumanEntityTest, AMansPlaceSetsHisSortingOrderAndHisCell)
{
    auto man = TestMan::Make(1, {0, 0, 37.6f});
    // The depth is cut toward zero and its sign turned: 37.6 gives -37, where rounding down after
    // the turn would give -38. In the same way -12.9 gives 12, so a man with a smaller z is drawn
    // in front.
    EXPECT_EQ(man->GetSprite()->GetSortingOrder(), -37);
    man->SetPosition({-1105, 0, -12.9f});
    EXPECT_EQ(man->GetSprite()->GetSortingOrder(), 12);
    man->CheckLocationState();
    EXPECT_EQ(man->locationX, 0);
    EXPECT_EQ(man->locationY, 23);
    // No clip animation plays on a man.
    EXPECT_EQ(man->GetCurrentAnimationName(), "");
}

// After a defence or a hit, fleeing outranks running, and running outranks standing. The end of an
// attack follows other rules, so it has rows of its own. In the last three rows the finished
// reaction is not the state he is in, and the call must change nothing; a late end of an attack,
// for example, must not cut short a hit.
TEST_F(HumanEntityTest, AReactionThatEndsSendsTheManBackOnlyWhileHeIsStillInIt)
{
    struct Case
    {
        const char* reaction;
        void (HumanEntity::*finish)();
        bool escaping;
        bool running;
        const char* after;
        int waits;
    };
    const Case cases[] = {
        {"StatesDefense", &HumanEntity::OnDefenseFinish, true, true, "StatesEscape", 0},
        {"StatesDefense", &HumanEntity::OnDefenseFinish, false, true, "StatesRun", 0},
        {"StatesDefense", &HumanEntity::OnDefenseFinish, false, false, "StatesIdle", 1},
        {"StatesHit", &HumanEntity::OnPainFinish, true, false, "StatesEscape", 0},
        {"StatesHit", &HumanEntity::OnPainFinish, false, true, "StatesRun", 0},
        // A fleeing man's attack ends in running, and the wait pose shows until the run replaces it; standing
        // shows it on entry as well.
        {"StatesAttack", &HumanEntity::OnAttackFinish, true, true, "StatesRun", 1},
        {"StatesAttack", &HumanEntity::OnAttackFinish, false, false, "StatesIdle", 2},
        // Already elsewhere: nothing moves him.
        {"StatesDie", &HumanEntity::OnDefenseFinish, false, true, "StatesDie", 0},
        {"StatesRun", &HumanEntity::OnPainFinish, true, false, "StatesRun", 0},
        {"StatesHit", &HumanEntity::OnAttackFinish, false, false, "StatesHit", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reaction) + " to " + c.after);
        auto man = TestMan::Make(2, {0, 0, 0});
        man->isEscape = c.escaping;
        man->isRunning = c.running;
        man->GetStateManager()->ChangeState(c.reaction);
        // Cleared after the reaction is entered, so only wait poses caused by its end are counted.
        // An attack that ends in standing gives 2: one from the end itself and one from entering
        // StatesIdle.
        man->waits = 0;
        ((*man).*c.finish)();
        EXPECT_EQ(man->GetStateName(), c.after);
        EXPECT_EQ(man->waits, c.waits);
    }
}

TEST_F(HumanEntityTest, AManBurnsForOneAndAHalfSecondsOfGameTimeOnceAtATime)
{
    auto man = TestMan::Make(1, {0, 0, 37.6f});
    man->SetOnFire();
    ASSERT_TRUE(man->m_fireObject);
    EXPECT_EQ(man->m_fireObject->GetTransform()->GetParent(), man->GetEntityObject()->GetTransform());
    // The man's own order at this depth is -37; the fire gets one more, so it is drawn over him.
    EXPECT_EQ(man->m_fireObject->GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), -36);
    EXPECT_EQ(man->m_fireObject->GetComponent<AnimationComponent>()->currentAnimation(), "#1,b0,b1,b2,b3,@%OM_REMOVE");
    // A second call while he burns must not add another fire, which the child count of 1 proves.
    man->SetOnFire();
    EXPECT_EQ(Effects(*man), 1);

    // A pause holds the burning.
    engine::Time::SetTimeScale(0);
    // 300 frames are far more than the fire's whole life, so it could not survive them if it ran
    // on real time.
    app.RunFrames(300);
    EXPECT_TRUE(man->m_fireObject);
    engine::Time::SetTimeScale(1);
    // At 60 frames a second 1.5 seconds are 90 frames. The fire must still be there after 85 and
    // be gone after 95, which leaves a few frames of play on both sides.
    app.RunFrames(85);
    EXPECT_TRUE(man->m_fireObject);
    app.RunFrames(10);
    EXPECT_FALSE(man->m_fireObject);
    EXPECT_EQ(Effects(*man), 0);
    // Once the old fire is gone m_fireObject is empty again, so a new one can be lit.
    man->SetOnFire();
    EXPECT_EQ(Effects(*man), 1);
}

TEST_F(HumanEntityTest, AFallingManOrOneWithoutAnObjectDoesNotBurn)
{
    auto falling = TestMan::Make(1, {0, 0, 0});
    // The state alone refuses the fire here, since this man does have an object to hang it on.
    falling->GetStateManager()->ChangeState("StatesDie");
    falling->SetOnFire();
    EXPECT_FALSE(falling->m_fireObject);
    EXPECT_EQ(Effects(*falling), 0);
    // Made without TestMan::Make, so he has no object that could be the fire's parent. The call
    // must return without touching one.
    HumanEntity bare;
    bare.Initialize();
    bare.SetOnFire();
    EXPECT_FALSE(bare.m_fireObject);
}

TEST_F(HumanEntityTest, TheBattlesEffectsAreMadeUnderTheFieldsRootOfMen)
{
    // Before the battle is initialized there is no root of men to hold the effect, so the result
    // is null and callers have to expect that.
    EXPECT_EQ(Utility::AddMagicAnimationObject("16011", {1, 2, 0}, false), nullptr);
    Run(kSceneScripts);
    War().Initialize();
    AnimationComponent* effect = Utility::AddMagicAnimationObject("16011", {1, 2, 0}, false);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform()->GetParent(), War().m_warScene->m_manRoot->GetTransform());
    EXPECT_EQ(effect->GetTransform()->GetLocalPosition(), engine::Vector3(1, 2, 0));
    // The battle is a singleton and would keep this field after the test, so it is taken down
    // here.
    War().UnInitialize();
}

} // namespace
