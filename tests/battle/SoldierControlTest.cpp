/*
 * Puts single soldiers into the fixture's running battle and checks what they become: their state,
 * facing, lists, clips and the counts in their general's record. A test makes its men with
 * Soldier(), scripts the coming draw with NextRoll, gives an order or a blow, and lets time pass
 * with Step or StepSeconds, where each engine frame is followed by War().Update(). NextRoll has to
 * stand right before the call that draws, since any draw in between would use up the scripted one.
 * The options, bonuses and hit counts sit in singletons which the men read, so a test sets them
 * before the call that depends on them.
 */
#include "battle/SoldierFixture.h"
#include "battle/SolidersHorse.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/WiseControl.h"

namespace {

using SoldierControlTest = SoldierTest;

TEST_F(SoldierControlTest, ASoldierStandsAtHisPlaceWithHisSidesFramesFacingTheEnemy)
{
    auto leftMan = Soldier("Foot", kLeft, -300, 40);
    auto rightMan = Soldier("Horse", kRight, 300, -16, true);
    // The fixture passes (x, z, 0) and the man stands at (x, 0, z): the constructor's second
    // coordinate is the depth of the field, not a height.
    EXPECT_EQ(leftMan->GetEntityObject()->GetTransform()->GetLocalPosition(), engine::Vector3(-300, 0, 40));
    EXPECT_EQ(leftMan->GetEntityObject()->GetName(), "Foot");
    EXPECT_EQ(leftMan->GetEntityObject()->GetTransform()->GetParent(), War().m_warScene->m_manRoot->GetTransform());
    EXPECT_EQ(leftMan->manType, 2);
    EXPECT_EQ(leftMan->GetStateName(), "StatesIdle");
    EXPECT_TRUE(leftMan->FacesPositiveX());
    EXPECT_FALSE(rightMan->FacesPositiveX());
    ASSERT_NE(leftMan->m_forceData, nullptr);
    ASSERT_NE(leftMan->m_animData, nullptr);
    // The Left side takes the Red columns of the force table and the Right side the Blue ones.
    // Foot on the Left therefore gets RedID 2, while the mounted Horse on the Right gets
    // BlueCavalryID 3 and, for his riderless horse, BlueDeadHorseID 7.
    EXPECT_EQ(leftMan->m_animData->Sequence, "2");
    ASSERT_NE(rightMan->m_animData, nullptr);
    EXPECT_EQ(rightMan->m_animData->Sequence, "3");
    ASSERT_NE(rightMan->m_animHorseData, nullptr);
    EXPECT_EQ(rightMan->m_animHorseData->Sequence, "7");
    EXPECT_EQ(leftMan->m_animHorseData, nullptr);
    EXPECT_EQ(leftMan->hitDistance1, 4);
    EXPECT_FLOAT_EQ(leftMan->timeCoolDown, 1);
    EXPECT_EQ(leftMan->GetAnimationComponent()->currentAnimation(), "w0,w1");
    auto archer = Soldier("Bow", kRight, 0);
    // Bow is the one force in the test's table with a thrown weapon: its ThrownWeaponID 9 leads to
    // the single arrow row.
    ASSERT_NE(archer->m_animWeaponData, nullptr);
    EXPECT_EQ(archer->m_animWeaponData->Sequence, "9");
}

TEST_F(SoldierControlTest, TheListsNumberTheSoldiersBySideAndRemovalLowersTheGeneralsCounts)
{
    auto a = Soldier("Foot", kLeft, -100);
    auto b = Soldier("Foot", kLeft, -120);
    auto c = Soldier("Horse", kLeft, -140, 0, true);
    auto d = Soldier("Foot", kRight, 100);
    auto e = Soldier("Foot", kRight, 120);
    // The Left counts downward and the Right upward, both from 0, so the sign of an ID tells the
    // side for every man but the first.
    EXPECT_EQ(a->ID, 0);
    EXPECT_EQ(b->ID, -1);
    EXPECT_EQ(c->ID, -2);
    EXPECT_EQ(d->ID, 0);
    EXPECT_EQ(e->ID, 1);
    War().AddFrontSolider(kLeft, a);
    War().AddBackSolider(kLeft, c);
    War().AddFrontSolider(kRight, d);
    // Removal takes the man out of his side's list and out of the front or back list as well. The
    // test's own shared pointers keep him alive, which is why the same man can be removed again
    // further down.
    War().RemoveSolider(a.get());
    War().RemoveSolider(c.get());
    EXPECT_EQ(War().leftSoliders->size(), 1u);
    EXPECT_TRUE(War().leftFrontSoliders->empty());
    EXPECT_TRUE(War().leftBackSoliders->empty());
    // The general began with 10 foot and 4 riders. Adding men to the lists left these counts
    // alone; removing one foot soldier and one rider took one from each.
    EXPECT_EQ(left->SoldierCur(), 9);
    EXPECT_EQ(left->KnightCur(), 3);
    // Removing one who is in no list still counts; the record stops at 0.
    War().RemoveSolider(a.get());
    EXPECT_EQ(left->SoldierCur(), 8);
    left->SetKnightCur(0);
    War().RemoveSolider(c.get());
    EXPECT_EQ(left->KnightCur(), 0);
    // A soldier added after removals may repeat an ID.
    auto f = Soldier("Foot", kLeft, -160);
    // Only b is left in the list when f joins, so the number follows from a length of 1 and comes
    // out as -1, which b already has. An ID is therefore no unique key once men have fallen.
    EXPECT_EQ(f->ID, -1);
}

// The cases sit on both sides of each threshold; a roll below it is parried. The threshold starts
// at 50, gains half the counter and loses 10 for each point of the attacker's strength bonus.
// Against Horse that is 50 - 5 = 45, so 44 is parried and 45 strikes; with a bonus of 2 it is 45 -
// 20 = 25.
TEST_F(SoldierControlTest, TheDamageRuleParriesLosesALifeOrKills)
{
    struct Case
    {
        const char* what;
        const char* force;
        int difficulty;
        int strength;   // the attacking side's soldier-strength bonus
        int hitSoldier; // the running skill's hits so far, of 30 soldiers
        int roll;
        bool parried;
    };
    // A Left foot soldier: against Horse his counter is -10 (45 to parry), against Bow 20 (60).
    const Case cases[] = {
        {"a general's blow, parried", "", 0, 0, 0, 49, true},
        {"a general's blow, struck", "", 0, 0, 0, 50, false},
        {"no force, parried", "1000", 0, 0, 0, 49, true},
        {"no force, struck", "1000", 0, 0, 0, 50, false},
        {"a weak counter, parried", "Horse", 0, 0, 0, 44, true},
        {"a weak counter, struck", "Horse", 0, 0, 0, 45, false},
        {"a strong counter, parried", "Bow", 0, 0, 0, 59, true},
        {"a strong counter, struck", "Bow", 0, 0, 0, 60, false},
        {"a strength bonus of 2, parried", "Horse", 0, 2, 0, 24, true},
        {"a strength bonus of 2, struck", "Horse", 0, 2, 0, 25, false},
        {"a skill never parried", "-1", 0, 0, 0, 0, false},
        {"a skill at difficulty 2 under its share", "-1", 2, 0, 15, 0, false},
        {"a skill at difficulty 2 past its share", "-1", 2, 0, 16, 99, true},
        {"past its share, with a strength bonus", "-1", 2, 1, 16, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePublic::Instance().SetDifficulty(c.difficulty);
        WiseControl::Instance().AddSoldierStrengthRight = c.strength;
        MagicControl::Instance().m_hitSoldier = c.hitSoldier;
        // At difficulty 2 the skill's share is half of the 30 men. With 15 hits so far even a roll
        // of 0 strikes; with 16 the threshold becomes 100, so 99 is parried, and a strength bonus
        // of 1 lowers it to 90, so a roll of 90 strikes again.
        MagicControl::Instance().m_maxSoldier = 30;
        // Set anew for every case, because each struck case takes one man off the record and the
        // check below counts from 10.
        left->SetSoldierCur(10);
        auto man = Soldier("Foot", kLeft, -100);
        NextRoll(c.roll);
        // The side given here is the way the blow travels, kRight being toward positive x. The
        // return value is true only for a blow that kills, which for a foot soldier with one life
        // is any blow not parried.
        const bool killed = man->OnDamage(c.force, kRight);
        EXPECT_EQ(killed, !c.parried);
        EXPECT_EQ(man->GetStateName(), c.parried ? "StatesDefense" : "StatesDie");
        EXPECT_EQ(man->isParrying, c.parried);
        EXPECT_EQ(left->SoldierCur(), c.parried ? 10 : 9);
        EXPECT_EQ(War().leftSoliders->empty(), !c.parried);
        if (!c.parried) {
            // He falls facing the blow: it came toward positive x, so he faces negative x.
            EXPECT_FALSE(man->FacesPositiveX());
        }
        // The case at 15 hits moves on to 16. Both cases at 16 stay there, even the one whose blow
        // kills, since that hit falls outside the share.
        if (c.difficulty == 2) {
            // The skill's count grows only with the hits it lands within its share.
            EXPECT_EQ(MagicControl::Instance().m_hitSoldier, c.hitSoldier + (c.hitSoldier <= 15 ? 1 : 0));
        }
        // A man who parried is still listed, and would make the next case's check for an empty
        // list fail.
        War().leftSoliders->clear();
    }
}

TEST_F(SoldierControlTest, LivesByKindAndOption)
{
    struct Case
    {
        const char* what;
        const char* force;
        bool cavalry;
        // This switch decides whether the strong bonus counts. The cavalry case also has a bonus
        // of 2 but the switch off, and keeps his plain 2 lives; with it on, a foot soldier has 1 +
        // 2 = 3.
        bool isSoldierOption;
        int strong;
        int lives;
    };
    const Case cases[] = {
        {"foot", "Foot", false, false, 2, 1},
        {"cavalry", "Horse", true, false, 2, 2},
        {"foot with the option and a strong bonus of 2", "Foot", false, true, 2, 3},
        {"a force the table lacks", "Nobody", false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePublic::Instance().IsSoldier = c.isSoldierOption;
        WiseControl::Instance().AddSoldierStrongLeft = c.strong;
        EXPECT_EQ(Soldier(c.force, kLeft, -100, 0, c.cavalry, false)->life, c.lives);
    }
    // The SoldierTest destructor sets back the difficulty but not this option, so the test turns
    // it off itself.
    GamePublic::Instance().IsSoldier = false;
    // The cavalryman's first hit shows nothing; the second kills and leaves a riderless horse.
    auto rider = Soldier("Horse", kLeft, -100, 0, true);
    // 99 lies above the threshold of 50 for a general's blow, so the hit lands and costs one of
    // the two lives without reaching the general's count.
    NextRoll(99);
    EXPECT_FALSE(rider->OnDamage("", kLeft));
    EXPECT_EQ(rider->GetStateName(), "StatesIdle");
    EXPECT_EQ(rider->life, 1);
    EXPECT_EQ(left->KnightCur(), 4);
    NextRoll(99);
    EXPECT_TRUE(rider->OnDamage("", kLeft));
    EXPECT_EQ(left->KnightCur(), 3);
    // This blow travels toward negative x, so he falls facing positive x, the mirror of the case
    // in the damage rule test.
    EXPECT_TRUE(rider->FacesPositiveX());
    EXPECT_NE(engine::GameObject::Find("Scene Root/WarScene"), nullptr);
    auto* root = War().m_warScene->m_manRoot.Get();
    EXPECT_NE(root->GetComponentInChildren<SolidersHorse>(), nullptr);
}

TEST_F(SoldierControlTest, AParryDuringHisOwnAttackAndAFallingSoldierChangeNothing)
{
    auto man = Soldier("Foot", kLeft, -100);
    man->SetFight();
    // A roll of 0 parries the blow, but the attack he is in goes on: no defence state and no
    // parrying flag, just no harm done.
    NextRoll(0);
    EXPECT_FALSE(man->OnDamage("", kRight));
    EXPECT_EQ(man->GetStateName(), "StatesAttack");
    EXPECT_FALSE(man->isParrying);
    NextRoll(99);
    EXPECT_TRUE(man->OnDamage("", kRight));
    EXPECT_EQ(man->GetStateName(), "StatesDie");
    // Taken after the death has been counted, so that the next blow, which would strike by its
    // roll, shows whether a falling man is counted twice.
    const int soldiers = left->SoldierCur();
    NextRoll(99);
    EXPECT_FALSE(man->OnDamage("", kRight));
    EXPECT_EQ(left->SoldierCur(), soldiers);
}

TEST_F(SoldierControlTest, AnEnemyInReachOnEitherSideTurnsHimToTheHighestColumnAndHeAttacks)
{
    auto man = Soldier("Foot", kRight, 0, 0);
    ASSERT_FALSE(man->FacesPositiveX());
    auto behind = Soldier("Foot", kLeft, 0, 0, false, false);
    auto ahead = Soldier("Foot", kLeft, 0, 0, false, false);
    // He faces negative x, so the man two columns lower is before him and also the nearer one. The
    // check still settles on the man three columns higher and turns him round. It goes by the
    // marks in the location grid: the enemies' own positions are not moved.
    War().SetLocationFlag(man->locationX - 2, man->locationY, behind);
    War().SetLocationFlag(man->locationX + 3, man->locationY, ahead);
    EXPECT_TRUE(man->CheckCanFight());
    EXPECT_TRUE(man->FacesPositiveX());
    EXPECT_EQ(man->GetStateName(), "StatesAttack");
    // A friend in reach, or an enemy one row off or five columns off, is no fight.
    auto lone = Soldier("Foot", kLeft, 200, 0);
    auto friendly = Soldier("Foot", kLeft, 0, 0, false, false);
    auto foe = Soldier("Foot", kRight, 0, 0, false, false);
    // One foe is marked in three cells, each a near miss, so a single false answer covers them
    // all. The friend stands well within reach and shows that the side is looked at too.
    War().SetLocationFlag(lone->locationX + 1, lone->locationY, friendly);
    War().SetLocationFlag(lone->locationX + 5, lone->locationY, foe);
    War().SetLocationFlag(lone->locationX - 5, lone->locationY, foe);
    War().SetLocationFlag(lone->locationX, lone->locationY + 1, foe);
    EXPECT_FALSE(lone->CheckCanFight());
    EXPECT_EQ(lone->GetStateName(), "StatesIdle");
}

TEST_F(SoldierControlTest, AnArcherScansEveryFrameUntilAFindThenWaitsOneToTwoSeconds)
{
    auto archer = Soldier("Bow", kLeft, -500, 0);
    archer->timeRangeWeapon = 0;
    for (int i = 0; i < 5; ++i) {
        // The timer stays at 0 as long as nobody is found, so the next call scans again at once.
        archer->RangeSolidersFightCheck();
        EXPECT_FLOAT_EQ(archer->timeRangeWeapon, 0);
    }
    // 83 columns ahead is in range; the enemy behind him is not looked for.
    auto target = Soldier("Foot", kRight, 0, 0, false, false);
    War().SetLocationFlag(archer->locationX + 83, archer->locationY, target);
    War().SetLocationFlag(archer->locationX - 3, archer->locationY, target);
    for (int roll : {60, 61}) {
        SCOPED_TRACE(roll);
        // A find leaves one to two seconds on the timer, which would keep the second round from
        // scanning at all.
        archer->timeRangeWeapon = 0;
        archer->isRangeFight = false;
        archer->SetIdle();
        NextRoll(roll);
        archer->RangeSolidersFightCheck();
        // The wait starts with the find and not with the shot: at a roll of 60 he stays idle and
        // still waits. The roll is the scripted first draw; the length of the wait is left to
        // chance, so only its bounds are checked.
        EXPECT_GE(archer->timeRangeWeapon, 1);
        EXPECT_LE(archer->timeRangeWeapon, 2);
        EXPECT_EQ(archer->isRangeFight, roll == 61);
        EXPECT_EQ(archer->GetStateName(), roll == 61 ? "StatesAttack" : "StatesIdle");
    }
    War().SetLocationFlag(archer->locationX + 83, archer->locationY, nullptr);
    War().SetLocationFlag(archer->locationX + 84, archer->locationY, target);
    archer->timeRangeWeapon = 0;
    archer->RangeSolidersFightCheck();
    // The mark three columns behind him is still set, so a timer left at 0 shows both that 84
    // columns is too far and that he does not look back.
    EXPECT_FLOAT_EQ(archer->timeRangeWeapon, 0);
}

TEST_F(SoldierControlTest, AMissingForceOrMissingFramesNeverHoldASoldier)
{
    // "Bare" names sprite rows the table lacks; "Nobody" is no force at all.
    for (const char* force : {"Bare", "Nobody"}) {
        SCOPED_TRACE(force);
        auto man = Soldier(force, kLeft, -100);
        EXPECT_EQ(man->m_animData, nullptr);
        man->timeCoolDown = 0;
        man->SetFight();
        StepSeconds(0.1f);
        // Without frames no animation can end the attack, so the state has to let go by itself;
        // otherwise he would stand in it for good.
        EXPECT_NE(man->GetStateName(), "StatesAttack");
        NextRoll(0);
        man->OnDamage("", kRight);
        EXPECT_NE(man->GetStateName(), "StatesDefense");
        man->ChangeState("StatesHit");
        EXPECT_EQ(man->GetStateName(), "StatesIdle");
        NextRoll(99);
        EXPECT_TRUE(man->OnDamage("", kRight));
        // Longer than the 2.6 seconds a fallen man stays, so his removal must not wait for death
        // frames that do not exist.
        StepSeconds(2.7f);
        EXPECT_EQ(man->GetEntityObject(), nullptr);
    }
    // The key is 91 because a Bare foot soldier on the Left asks for his RedID.
    EXPECT_TRUE(log.Contains("士兵模型ID不存在! key: 91"));
}

TEST_F(SoldierControlTest, AFleeingSoldierWhoParriesFleesOnAndAnAttacksEndSendsHimRunningFromTheWaitFrames)
{
    // The archers' rows have no defence frames: the parry ends at once.
    auto fugitive = Soldier("Bow", kLeft, -100);
    fugitive->SetEscape();
    NextRoll(0);
    fugitive->OnDamage("", kRight);
    EXPECT_EQ(fugitive->GetStateName(), "StatesEscape");
    auto runner = Soldier("Foot", kLeft, -300);
    runner->SetRun();
    runner->SetFight();
    ASSERT_EQ(runner->GetStateName(), "StatesAttack");
    // The clips he shows, looked at after the engine's frame (where the animation ends) and after the battle's step.
    std::vector<std::string> clips;
    // Notes a clip only when it differs from the one before, so the list holds the order of the
    // changes. The wait frames may show for no longer than the time between the engine's frame and
    // the battle's step, hence a look after each.
    auto note = [&] {
        const std::string clip = runner->GetAnimationComponent()->currentAnimation();
        if (clips.empty() || clips.back() != clip) {
            clips.push_back(clip);
        }
    };
    for (int i = 0; i < 120 && clips.size() < 4; ++i) {
        app.RunFrame();
        note();
        War().Update();
        note();
    }
    EXPECT_EQ(runner->GetStateName(), "StatesRun");
    // Attack, wait and walk make at least three clips. The assertion also keeps the index size() -
    // 2 below from wrapping round on a short list.
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(clips[clips.size() - 2], "w0,w1");
    EXPECT_EQ(clips.back(), "k0,k1");
}

TEST_F(SoldierControlTest, AFallenSoldierIsGoneTwoPointSixSecondsLaterAndAFugitiveLeavesAtTheEdge)
{
    auto man = Soldier("Foot", kLeft, -100);
    NextRoll(99);
    ASSERT_TRUE(man->OnDamage("", kRight));
    StepSeconds(2.55f);
    EXPECT_NE(man->GetEntityObject(), nullptr);
    // The blow throws him 80 along its own direction while he falls, from -100 to -20.
    EXPECT_NEAR(X(*man), -100 + 80, 0.01f);
    StepSeconds(0.1f);
    EXPECT_EQ(man->GetEntityObject(), nullptr);

    auto fugitive = Soldier("Foot", kLeft, -1080);
    fugitive->SetEscape();
    EXPECT_FALSE(fugitive->FacesPositiveX());
    Step(5);
    EXPECT_NE(fugitive->GetEntityObject(), nullptr);
    // Still 9 from the man who fell above. The fugitive is taken off the record when he leaves the
    // field, not when he starts to flee, and then counts as lost like a dead man.
    EXPECT_EQ(left->SoldierCur(), 9);
    Step(2);
    EXPECT_EQ(fugitive->GetEntityObject(), nullptr);
    EXPECT_TRUE(War().leftSoliders->empty());
    EXPECT_EQ(left->SoldierCur(), 8);
}

TEST_F(SoldierControlTest, ARiderlessHorseRunsOffFadesFromEightHundredAndIsGoneHalfASecondLater)
{
    engine::GameObject* horse = engine::GameObject::Create("DeadHorse", War().m_warScene->m_manRoot->GetTransform());
    horse->GetTransform()->SetLocalPosition({700, 0, 0});
    // Its rider faced negative x: the horse turns and runs toward positive x.
    horse->GetTransform()->SetLocalScale(WarControl::SCALE_RIGHT());
    auto* sprite = horse->AddComponent<engine::SpriteRenderer>();
    auto* run = horse->AddComponent<SolidersHorse>();
    // The raw pointer says nothing once the horse is destroyed; the engine's reference turns false
    // and can be tested at the end.
    engine::Ref<engine::GameObject> held = horse;
    StepSeconds(1.25f);
    // From 700 to 800 in 1.25 seconds is a pace of 80 per second. At 800 the fade begins and lasts
    // half a second, so a quarter of a second later the alpha is near one half.
    EXPECT_NEAR(horse->GetTransform()->GetLocalPosition().x, 800, 1.5f);
    EXPECT_LT(horse->GetTransform()->GetLocalScale().x, 0);
    StepSeconds(0.25f);
    EXPECT_EQ(run->state, 1);
    EXPECT_LT(sprite->GetColor().a, 0.7f);
    EXPECT_GT(sprite->GetColor().a, 0.3f);
    StepSeconds(0.3f);
    EXPECT_FALSE(held);
}

TEST_F(SoldierControlTest, AFreezeCountsDownOnlyWhileTheBattleRuns)
{
    auto man = Soldier("Foot", kRight, 100);
    man->isRunning = true;
    War().SetSoldierMagicLock(kRight);
    EXPECT_EQ(man->GetStateName(), "StatesMagic");
    War().m_statesManager->ChangeState("WarStatesMagic");
    // Six seconds is longer than the whole freeze of five, yet none of it counts in the magic
    // state. Once the battle runs again, 4.9 seconds are too few and 5.1 are enough.
    StepSeconds(6);
    EXPECT_EQ(man->GetStateName(), "StatesMagic");
    War().m_statesManager->ChangeState("WarStatesRunning");
    StepSeconds(4.9f);
    EXPECT_EQ(man->GetStateName(), "StatesMagic");
    StepSeconds(0.2f);
    EXPECT_FALSE(man->m_isMagicLock);
    EXPECT_NE(man->GetStateName(), "StatesMagic");
    // Locked, he cannot run: the run hands him back to the freeze.
    man->SetOnMagicLock();
    man->SetRun();
    EXPECT_EQ(man->GetStateName(), "StatesMagic");
}

TEST_F(SoldierControlTest, SetOnFireShowsOneEffectPerBurnAndNoneOnAFallingMan)
{
    CopyContent("kqmq2/Config/kq02/Things_Magic.xml");
    CopyContent("Prefabs/Magic/MagicAnimation.prefab.xml");
    // The fixture loads no magic table. The XML has to be copied before this reader opens it.
    LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");
    auto man = Soldier("Foot", kLeft, -100);
    // A foot soldier's object has no children of its own here, so each child counted is a fire
    // effect.
    auto effects = [&] { return man->GetEntityObject()->GetTransform()->GetChildCount(); };
    // A parried burning blow still burns.
    NextRoll(0);
    man->OnDamage("", kRight, true);
    EXPECT_EQ(effects(), 1);
    StepSeconds(1);
    // Set alight again after one second, he gets no second effect and no longer burn: the first
    // one is gone 0.6 seconds later, which a restarted burn would have outlasted.
    man->SetOnFire();
    Step();
    EXPECT_EQ(effects(), 1);
    StepSeconds(0.6f);
    EXPECT_EQ(effects(), 0);
    man->SetOnFire();
    EXPECT_EQ(effects(), 1);
    StepSeconds(1.6f);
    NextRoll(99);
    ASSERT_TRUE(man->OnDamage("", kRight));
    man->SetOnFire();
    Step();
    EXPECT_EQ(effects(), 0);
}

} // namespace
