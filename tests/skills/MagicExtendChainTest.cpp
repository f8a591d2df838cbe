/*
 * Plays special kills through their release, flight and hit phases and checks what each phase
 * shows and what the hit does to the two generals. A test writes a kill row and animation rows,
 * starts the chain with Show or an attack tick, then steps frames until the control stops running.
 * The control, the battle and the generals' HP and MP are shared by all cases of a test, so each
 * loop puts back the values it depends on before it measures.
 */
#include "engine/render/SpriteRenderer.h"
#include "skills/SpecialKillFixture.h"

#include <optional>

namespace {

using ChainTest = SpecialKillTest;

engine::Vector3 At(const engine::Ref<AnimationComponent>& animation)
{
    return animation->GetTransform()->GetLocalPosition();
}

// Destruction may be requested but not yet carried out, so a pending request counts as gone too.
// Callers take the Ref before stepping, because the control's own field no longer leads to the
// object once the phase is over.
bool Gone(const engine::Ref<engine::GameObject>& go)
{
    return !go || go->IsDestroyRequested();
}

TEST_F(ChainTest, ReleaseFlightAndHitPlayInTurnAtTheGeneralsMirroredScaledAndOnTop)
{
    struct Case
    {
        int format;
        int side;
        int direction;
        float mirror;
    };
    // A direction of 2 mirrors side 1 and a direction of 1 mirrors side 2, so the third case is
    // the one left unmirrored. Format 1 is recognised below by the name of the release object.
    const Case cases[] = {{0, 1, 2, -1}, {1, 1, 2, -1}, {1, 2, 2, 1}, {0, 2, 1, -1}};
    AddAnimation(1, "f0,f1,f2");
    AddAnimation(2, "f0,f1,f2");
    AddAnimation(3, "f0,f1,f2");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " side " + std::to_string(c.side));
        AddKill({1, 2, 1, 1, 2, 3, c.direction, c.format, 20, "10,5"});
        PlaceAt(Left(), 0);
        PlaceAt(Right(), 70);
        // With the generals at 0 and 70, the release plays on the caster, the flight at the
        // midpoint 35, and the hit on the enemy shifted by the row's "10,5". Mirroring flips only
        // the x part: for side 1 with direction 2 the hit is at 70 - 10 = 60, height 5.
        Control().Show(c.side, 1);
        const engine::Vector3 releaser = c.side == 1 ? engine::Vector3{0, 0, 0} : engine::Vector3{70, 0, 0};
        const engine::Vector3 enemy = c.side == 1 ? engine::Vector3{70, 0, 0} : engine::Vector3{0, 0, 0};
        ASSERT_TRUE(Control().m_animRelease);
        EXPECT_EQ(At(Control().m_animRelease), releaser);
        engine::Ref<engine::GameObject> release = Control().m_animRelease->GetGameObject();
        EXPECT_EQ(release->GetName() == "MagicAnimation", c.format == 1);
        EXPECT_EQ(release->GetTransform()->GetLocalScale(), (engine::Vector3{2 * c.mirror, 2, 2}));
        EXPECT_EQ(release->GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), 100);
        EXPECT_EQ(release->GetTransform()->GetParent(), War().m_warScene->m_manRoot->GetTransform());
        EXPECT_FALSE(Control().m_animFly);
        EXPECT_EQ(CasterState(c.side), "StatesMagicExtend");
        EXPECT_EQ(Tip(), std::string(c.side == 1 ? "敌方必杀技: " : "我方必杀技: ") + "必杀");

        // The frame limit makes a chain that is stuck fail the assertion below instead of looping
        // forever. The release object must be gone by the time the flight exists.
        for (int frame = 0; frame < 10 && !Control().m_animFly; ++frame) {
            Step();
        }
        ASSERT_TRUE(Control().m_animFly);
        EXPECT_TRUE(Gone(release));
        EXPECT_EQ(At(Control().m_animFly), (engine::Vector3{35, 0, 0}));
        engine::Ref<engine::GameObject> fly = Control().m_animFly->GetGameObject();
        for (int frame = 0; frame < 10 && !Control().m_animHit; ++frame) {
            Step();
        }
        ASSERT_TRUE(Control().m_animHit);
        EXPECT_TRUE(Gone(fly));
        EXPECT_EQ(At(Control().m_animHit), (enemy + engine::Vector3{10 * c.mirror, 5, 0}));
        engine::Ref<engine::GameObject> hit = Control().m_animHit->GetGameObject();
        RunToFinish();
        EXPECT_FALSE(Control().IsRunning());
        EXPECT_TRUE(Gone(hit));
        EXPECT_NE(CasterState(c.side), "StatesMagicExtend");
    }
}

TEST_F(ChainTest, PhasesWithoutAnAnimationRowArePassedAtOnce)
{
    struct Case
    {
        int release, fly, hit;
        bool runsOn; // the chain still plays after Show
    };
    // 0 names no animation and 9 names one without a row; both are skipped inside Show, so a kill
    // with nothing to play is over when Show returns.
    const Case cases[] = {{0, 0, 0, false}, {9, 0, 9, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true}};
    AddAnimation(1, "f0,@hit,f1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release) + std::to_string(c.fly) + std::to_string(c.hit));
        AddKill({1, 2, 10, c.release, c.fly, c.hit});
        right->SetCurHP(50);
        Control().Show(2, 1);
        EXPECT_EQ(Control().IsRunning(), c.runsOn);
        EXPECT_EQ(bool(Control().m_animRelease), c.release == 1);
        EXPECT_EQ(bool(Control().m_animFly), c.fly == 1);
        EXPECT_EQ(bool(Control().m_animHit), c.hit == 1);
        RunToFinish();
        EXPECT_FALSE(Control().IsRunning());
        // Every case heals exactly 10, from 50 to 60. The @hit token also sits in the animation
        // when it plays as release or flight, so this shows that tokens outside the hit phase land
        // nothing, and that a kill without a hit animation still lands once.
        EXPECT_EQ(right->CurHP(), 60);
        EXPECT_EQ(Right().GetStateName(), "StatesIdle");
    }
}

TEST_F(ChainTest, TheHitLandsOncePerEventTokenOfItsAnimation)
{
    struct Case
    {
        const char* anim; // empty: no hit row
        int hp;
    };
    // Each landing heals 10 from 50. Two tokens, one with @ and one with $, give 70; an animation
    // without tokens gives no heal at all, while a missing row counts as one landing and gives 60.
    const Case cases[] = {{"f0,@a,f1,$b,f2", 70}, {"f0,f1,f2", 50}, {"f0,@a,f1", 60}, {"", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        // The row from the previous case would otherwise still be there for the case that needs
        // none.
        LuaDataManager::MagicExtendAnimConfig->clear();
        if (*c.anim != '\0') {
            AddAnimation(1, c.anim);
        }
        AddKill({1, 2, 10, 0, 0, 1});
        right->SetCurHP(50);
        Control().Show(2, 1);
        RunToFinish();
        EXPECT_EQ(right->CurHP(), c.hp);
    }
}

// The running release is allowed to play out, but the step to the next phase sees that the battle
// is over. The flight and hit never appear, and the HP stays at 50 although the flight and hit
// animation carries a token.
TEST_F(ChainTest, TheBattleEndingMidChainStopsItAtTheNextPhase)
{
    AddAnimation(1, "f0,f1,f2,f3");
    AddAnimation(2, "f0,@a,f1");
    AddKill({1, 2, 10, 1, 2, 2});
    right->SetCurHP(50);
    Control().Show(2, 1);
    engine::Ref<engine::GameObject> release = Control().m_animRelease->GetGameObject();
    War().m_statesManager->ChangeState("WarStatesDead");
    for (int frame = 0; frame < 30; ++frame) {
        Step();
    }
    EXPECT_FALSE(Control().IsRunning());
    EXPECT_TRUE(Gone(release));
    EXPECT_FALSE(Control().m_animFly);
    EXPECT_FALSE(Control().m_animHit);
    EXPECT_EQ(right->CurHP(), 50);
}

// An unknown id must leave the caster's state and the tip untouched, since no chain would follow
// to restore them.
TEST_F(ChainTest, AShowOfAnIdWithoutARowStartsNothing)
{
    const std::string tip = Tip();
    Control().Show(2, 42);
    EXPECT_FALSE(Control().IsRunning());
    EXPECT_EQ(Right().GetStateName(), "StatesIdle");
    EXPECT_EQ(Tip(), tip);
    EXPECT_EQ(Lines("MagicExtendControl.Show: no MagicExtend row for special kill 42"), 1u);
}

TEST_F(ChainTest, TheDirectionMirrorsOnlyTheSideItsRowNames)
{
    struct Case
    {
        int direction, side, expected;
    };
    const Case cases[] = {{2, 1, -1}, {2, 2, 1}, {1, 2, -1}, {1, 1, 1}, {0, 1, 1}, {0, 2, 1}};
    for (const Case& c : cases) {
        AddKill({1, 0, 0, 0, 0, 0, c.direction});
        // The row and side are set by hand, so GetDirection is tested without starting a chain. It
        // depends on these two fields being in place.
        Control().m_magicInfo = (*LuaDataManager::MagicExtend)[1];
        Control().m_side = c.side;
        EXPECT_EQ(Control().GetDirection(), c.expected) << c.direction << " " << c.side;
    }
}

TEST_F(ChainTest, EachKindOfEffectLandsWithinItsBoundsAndFreesTheSkillHitFlags)
{
    struct Case
    {
        int attrib;
        int attack;
        int ownHP, ownMP, enemyMP;
        int expectOwnHP, expectOwnMP, expectEnemyMP;
        bool enemyDamaged;
        bool regionHit;
    };
    // Amounts are 30 against bounds of 0 and 100: 50 becomes 80, 90 stops at 100, and an enemy MP
    // of 10 stops at 0. Kind 5 still heals the full 30 when the enemy has only 10 MP to lose. Kind
    // 6 changes nothing.
    const Case cases[] = {
        {0, 30, 50, 50, 50, 50, 50, 50, true, false},   {1, 30, 50, 50, 50, 50, 50, 50, false, true},
        {2, 30, 50, 50, 50, 80, 50, 50, false, false},  {2, 30, 90, 50, 50, 100, 50, 50, false, false},
        {3, 30, 50, 50, 50, 50, 80, 50, false, false},  {3, 30, 50, 90, 50, 50, 100, 50, false, false},
        {4, 30, 50, 50, 50, 80, 50, 50, true, false},   {4, 30, 90, 50, 50, 100, 50, 50, true, false},
        {5, 30, 50, 50, 50, 80, 50, 20, false, false},  {5, 30, 50, 50, 10, 80, 50, 0, false, false},
        {6, 30, 50, 50, 50, 50, 50, 50, false, false},
    };
    std::optional<engine::Vector3> struck;
    // The observer captures the local struck by reference, so it must be removed before the test
    // returns. It also runs for the hit that lands during Show.
    War().m_magicHitObserver = [&](int side, int damage, engine::Vector3 pos, int region, bool isFire, bool) {
        EXPECT_EQ(side, 2);
        EXPECT_EQ(damage, 30);
        EXPECT_EQ(region, 100);
        EXPECT_FALSE(isFire);
        struck = pos;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attrib) + " from " + std::to_string(c.ownHP));
        AddKill({1, c.attrib, c.attack});
        Control().m_magicInfo = (*LuaDataManager::MagicExtend)[1];
        Control().m_side = 2;
        // These kills have no animations, so Show already lands one hit and finishes. The HP, MP,
        // flags and struck are therefore set afterwards, and the direct OnHit below is the one
        // measured.
        Control().Show(2, 1);
        right->SetCurHP(c.ownHP);
        right->SetCurMP(c.ownMP);
        left->SetCurHP(100);
        left->SetCurMP(c.enemyMP);
        Left().ChangeState("StatesIdle");
        Left().m_isHitByMagic = false;
        // The aides' flags start raised so that the checks at the end prove OnHit lowers them for
        // everyone on the field, not just for the general it struck.
        General(War().m_aideLeft).m_isHitByMagic = true;
        General(War().m_aideRight).m_isHitByMagic = true;
        struck.reset();
        Control().OnHit("");
        EXPECT_EQ(right->CurHP(), c.expectOwnHP);
        EXPECT_EQ(right->CurMP(), c.expectOwnMP);
        EXPECT_EQ(left->CurMP(), c.expectEnemyMP);
        if (!c.regionHit) {
            // The region's blow may reach the general standing in it; the other kinds leave him be.
            EXPECT_EQ(left->CurHP() < 100, c.enemyDamaged);
        }
        EXPECT_EQ(struck.has_value(), c.regionHit);
        if (struck) {
            EXPECT_EQ(*struck, PositionOf(Left()));
        }
        EXPECT_FALSE(Left().m_isHitByMagic);
        EXPECT_FALSE(General(War().m_aideLeft).m_isHitByMagic);
        EXPECT_FALSE(General(War().m_aideRight).m_isHitByMagic);
    }
    War().m_magicHitObserver = nullptr;
}

TEST_F(ChainTest, TheEndReturnsTheGeneralToRunningOrIdleOnlyWhileHeStillPerformsIt)
{
    struct Case
    {
        bool isRunning;
        const char* meanwhile; // a state he is put in during the kill, or none
        const char* expected;
    };
    const Case cases[] = {{false, nullptr, "StatesIdle"}, {true, nullptr, "StatesRun"}, {true, "StatesDefense", "StatesDefense"}};
    AddAnimation(1, "f0,f1");
    AddKill({1, kNoEffect, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Right().ChangeState("StatesIdle");
        Control().Show(2, 1);
        // The flag is set after Show, so the state to return to is decided when the kill finishes,
        // not when it starts.
        Right().isRunning = c.isRunning;
        if (c.meanwhile != nullptr) {
            // A general who has moved on to another state must keep it; forcing him back to
            // running or idle would break off his defence.
            Right().ChangeState(c.meanwhile);
        }
        Control().OnFinish();
        EXPECT_EQ(Right().GetStateName(), c.expected);
        EXPECT_FALSE(Control().m_animHit);
    }
}

} // namespace

namespace {

TEST_F(ChainTest, AnAttackTickFiresTheSpecialKillWhoseTipNamesItAndWhoseHitDamagesTheEnemy)
{
    GamePublic::Instance().IsIntellect = true;
    AddAnimation(1, "f0,f1");
    AddAnimation(2, "f0,f1");
    AddAnimation(3, "f0,@hit,f1");
    AddKill({1, 0, 40, 1, 2, 3, 0, 1, 10, "0,0", "万箭齐发"});
    GiveGeneral("右将", {1});
    right->Intellect = 120;
    right->Strength = 100;
    left->Strength = 0;
    left->SetCurHP(100);
    // The aides hold still, so the battle's draws in these frames are the release's alone.
    General(War().m_aideLeft).ChangeState("StatesMagic");
    General(War().m_aideRight).ChangeState("StatesMagic");
    Left().ChangeState("StatesAttack");
    Right().ChangeState("StatesAttack");
    BattleDraw::Clear();
    // The first draw is the chance roll and the second picks among the candidates. Both must be
    // consumed by the release, which the Pending check confirms.
    BattleDraw::Queue({0, 0});
    for (int frame = 0; frame < 60 && Right().GetStateName() != "StatesMagicExtend"; ++frame) {
        Step();
    }
    ASSERT_EQ(Right().GetStateName(), "StatesMagicExtend");
    EXPECT_EQ(BattleDraw::Pending(), 0u);
    EXPECT_EQ(Tip(), "我方必杀技: 万箭齐发");
    // The line is the roll and the chance: a roll of 0 against 18 percent, the band for leads from
    // 61.
    EXPECT_EQ(Lines("0,18"), 1u);
    RunToFinish();
    EXPECT_FALSE(Control().IsRunning());
    EXPECT_LT(left->CurHP(), 100);
    EXPECT_NE(Right().GetStateName(), "StatesMagicExtend");
}

} // namespace
