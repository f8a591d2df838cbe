/*
 * Runs whole skill casts in a duel and checks the battle state, the caster, the MP, the camera and
 * the grey overlay along the way. SetMagic starts a full cast when nothing is running: the battle
 * enters its magic state, the camera flies to the caster, the cost is paid, and he is let go a
 * second later. A skill started meanwhile joins that cast, which ends when the last running skill
 * is over. Probe skills record their entry and end after a set time, and the driver keeps its
 * state between duels until UnInitialize.
 */
#include "skills/SkillDuelFixture.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "skills/MagicGroup.h"

namespace {

TEST_F(SkillDuelTest, AFirstSkillGreysTheScreenHoldsTheCasterAndTheBattleUntilItEnds)
{
    StartDuel({{"31", "10"}});
    ProbeSkill::endAfter["31"] = 2.0f;
    Magic().SetMagic("31", 2);
    EXPECT_EQ(War().state(), "WarStatesMagic");
    EXPECT_EQ(CasterState(2), "StatesMagic");
    EXPECT_EQ(MP(kRight), 100) << "the MP is charged when the camera reaches the caster";
    // By now the camera has arrived but the one second of holding has not passed; the next run of
    // 1.0 takes it beyond that.
    RunFor(0.6);
    EXPECT_NEAR(GrayAlpha(), 0.3137255f, 1e-4f);
    EXPECT_EQ(War().m_cameraPosCur.x, 300);
    ASSERT_EQ(ProbeSkill::entries.size(), 1u);
    EXPECT_FALSE(ProbeSkill::entries[0].noCameraFollow);
    RunFor(1.0);
    EXPECT_EQ(CasterState(2), "StatesIdle") << "released one second after the camera reached him";
    EXPECT_GT(RunToEnd(), 0);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    RunFor(0.6);
    // -1 stands for no overlay at all, as opposed to one that has faded to 0.
    EXPECT_EQ(GrayAlpha(), -1) << "the overlay faded and went";
    EXPECT_EQ(MP(kRight), 90);
}

TEST_F(SkillDuelTest, ASkillStartedDuringACastJoinsItWithoutCameraMpOrCasterChange)
{
    StartDuel({{"31", "10"}, {"32", "20"}});
    ProbeSkill::endAfter["31"] = 3.0f;
    ProbeSkill::endAfter["32"] = 1.0f;
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Magic().SetMagic("31", 2);
        RunFor(0.5);
        const engine::Vector3 cameraAt = War().m_cameraPosCur;
        Magic().SetMagic("32", side);
        EXPECT_TRUE(Magic().GetIsNoCameraFollow("32"));
        EXPECT_FALSE(Magic().GetIsNoCameraFollow("31"));
        // The caster stays the one who opened the cast, even when the joining skill belongs to the
        // other side. The fields m_side and m_currentGeneral can therefore disagree during a
        // combo.
        EXPECT_EQ(Magic().m_currentGeneral.lock(), War().rightGeneral);
        EXPECT_EQ(Magic().m_side, side) << "the driver's fields follow the latest start";
        RunFor(0.5);
        EXPECT_EQ(War().m_cameraPosCur, cameraAt);
        EXPECT_EQ(War().state(), "WarStatesMagic");
        RunToEnd();
        // Only the opening skill's 10 is paid; the 20 of the joining one is charged to nobody.
        EXPECT_EQ(MP(kLeft), 100);
        EXPECT_EQ(MP(kRight), 90);
        // Lets the overlay fade and the caster be released, then refills the MP, so the second
        // pass begins like the first.
        RunFor(1.5);
        Store().Generals().Find(kRight)->SetCurMP(100);
    }
}

TEST_F(SkillDuelTest, ASkillStartedDuringTheCamerasFlightDoesNotChangeWhatTheCasterPays)
{
    StartDuel({{"31", "10"}, {"32", "25"}});
    ProbeSkill::endAfter["31"] = 0.5f;
    ProbeSkill::endAfter["32"] = 0.5f;
    Magic().SetMagic("31", 2);
    // This start overwrites the driver's side and skill before the camera has arrived and the
    // first cost is due. Charging from those fields would take 25 or bill the left general; the
    // payer and the cost must be those of the opening skill.
    Magic().SetMagic("32", 1);
    EXPECT_EQ(Magic().m_side, 1);
    RunToEnd();
    RunFor(1.5);
    EXPECT_EQ(MP(kRight), 90);
    EXPECT_EQ(MP(kLeft), 100);
}

TEST_F(SkillDuelTest, TheCostIsHalvedForACasterWithAnAideAndUnreadableCostsAreFree)
{
    struct Case
    {
        const char* what;
        const char* id;
        int side;
        const char* leftAide;
        const char* rightAide;
        const char* payer;
        int left;
    };
    // "31" costs 15, "34" has a cost that is not a number.
    const Case cases[] = {
        {"Right with an aide", "31", 2, "", "副将", kRight, 93},
        {"Left with an aide", "31", 1, "副将", "", kLeft, 93},
        {"without an aide", "31", 2, "副将", "", kRight, 85},
        {"not a number", "34", 2, "", "", kRight, 100},
        {"another side casts as Right, never halved", "31", 3, "", "副将", kRight, 85},
    };
    StartDuel({{"31", "15"}, {"34", "abc"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDuel();
        War().m_aideNameLeft = c.leftAide;
        War().m_aideNameRight = c.rightAide;
        Magic().SetMagic(c.id, c.side);
        EXPECT_EQ(CasterState(c.side == 1 ? 1 : 2), "StatesMagic");
        RunToEnd();
        RunFor(1.5);
        EXPECT_EQ(MP(c.payer), c.left);
        EXPECT_EQ(MP(std::string(c.payer) == kLeft ? kRight : kLeft), 100);
    }
}

TEST_F(SkillDuelTest, AGroupStartsItsMembersAfterItsWaitsInGameTimeAndTheCastLastsUntilTheLastEnds)
{
    const std::string groups = "<Row Sequence=\"40\" Name=\"none\"/>"
                               "<Row Sequence=\"41\" Name=\"one\"><Group>31</Group></Row>"
                               "<Row Sequence=\"43\" Name=\"three\"><Group>31</Group><Group>32</Group>"
                               "<Group>33</Group></Row>";
    struct Case
    {
        const char* group;
        std::vector<double> starts; // after the first member, in game time
    };
    const Case cases[] = {{"40", {}}, {"41", {0}}, {"43", {0, 0.5, 1.5}}};
    for (float scale : {1.0f, 1.5f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.group << " at " << scale);
            StartDuel({{"40", "6", "MagicGroup"}, {"41", "6", "MagicGroup"}, {"43", "6", "MagicGroup"},
                       {"31", "1"}, {"32", "1"}, {"33", "1"}},
                      groups);
            ProbeSkill::entries.clear();
            for (const char* id : {"31", "32", "33"}) {
                // Each member is over long before the next one is due. The cast must therefore
                // survive moments when only the group itself is still running.
                ProbeSkill::endAfter[id] = 0.1f;
            }
            BattleFightingControl_CS::Instance().m_isSpeedUp = scale > 1;
            War().SetIsPause(false);
            Magic().SetMagic(c.group, 2);
            RunToEnd();
            ASSERT_EQ(ProbeSkill::entries.size(), c.starts.size());
            for (size_t i = 0; i < c.starts.size(); ++i) {
                EXPECT_TRUE(ProbeSkill::entries[i].noCameraFollow);
                // Starts fall on frame steps, so the tolerance grows by one frame of 1/60 second
                // per member, stretched by the speed. Game time is compared, hence the same
                // expected values at both speeds.
                EXPECT_NEAR(ProbeSkill::entries[i].enteredAt - ProbeSkill::entries[0].enteredAt, c.starts[i],
                            static_cast<double>(i + 1) * scale / 60 + 1e-6);
            }
            EXPECT_EQ(War().state(), "WarStatesRunning");
            EXPECT_EQ(CasterState(2), "StatesIdle");
            RunFor(1.5);
            EXPECT_EQ(MP(kRight), 94) << "only the group's own row is paid";
            Magic().UnInitialize();
        }
    }
}

TEST_F(SkillDuelTest, ASkillEndingBeforeTheCastersReleaseReleasesHimToWhatHeWasDoing)
{
    for (bool running : {false, true}) {
        StartDuel({{"31", "1"}});
        std::static_pointer_cast<TestMan>(War().rightGeneral)->isRunning = running;
        ProbeSkill::endAfter["31"] = 0.2f;
        Magic().SetMagic("31", 2);
        RunFor(0.4);
        // The skill ended at about 0.2 after it began, yet he is still held here; the end of the
        // whole cast is what lets him go early.
        EXPECT_EQ(CasterState(2), "StatesMagic");
        RunToEnd();
        EXPECT_EQ(CasterState(2), running ? "StatesRun" : "StatesIdle");
        Magic().UnInitialize();
    }
}

// The second start joins the first cast, so this shows that the counters are renewed for joining
// skills as well.
TEST_F(SkillDuelTest, EveryStartResetsTheUnparriedHitCountAndRecountsTheEnemy)
{
    StartDuel({{"31", "1"}, {"32", "1"}}, "", 4);
    ProbeSkill::endAfter["31"] = 2;
    ProbeSkill::endAfter["32"] = 2;
    Magic().SetMagic("31", 1);
    EXPECT_EQ(Magic().m_maxSoldier, 4);
    Magic().m_hitSoldier = 3;
    // Side 2's enemies are the left soldiers. Removing one shows that the count is taken again at
    // the start: 3, not the 4 of before.
    War().leftSoliders->pop_back();
    Magic().SetMagic("32", 2);
    EXPECT_EQ(Magic().m_hitSoldier, 0);
    EXPECT_EQ(Magic().m_maxSoldier, 3);
}

TEST_F(SkillDuelTest, ACastBegunWhileTheLastOverlayFadesKeepsItsOwnOverlay)
{
    StartDuel({{"31", "1"}, {"32", "1"}});
    ProbeSkill::endAfter["31"] = 0.5f;
    ProbeSkill::endAfter["32"] = 2.0f;
    Magic().SetMagic("31", 2);
    RunToEnd();
    RunFor(0.2);
    // The first overlay is 0.2 into its fade and would be gone within the next 0.6. If the old
    // fade acted on whatever overlay is current, it would take this new one with it.
    Magic().SetMagic("32", 1);
    RunFor(0.6);
    EXPECT_NEAR(GrayAlpha(), 0.3137255f, 1e-4f);
}

TEST_F(SkillDuelTest, WhenTheBattleMovesOnDuringACastTheOverlayAndSubStateStayButTheCasterIsReleased)
{
    for (const char* state : {"WarStatesDead", "WarStatesRunning"}) {
        SCOPED_TRACE(state);
        StartDuel({{"31", "1"}});
        ProbeSkill::endAfter["31"] = 0.3f;
        Magic().SetMagic("31", 2);
        RunFor(0.35);
        // The cast no longer owns the battle state, so its end must not write its own. This holds
        // even when the new state is the running one, where the overlay shows that the closing
        // steps were skipped.
        War().m_statesManager->ChangeState(state);
        RunToEnd();
        EXPECT_EQ(War().state(), state);
        RunFor(0.6);
        EXPECT_NEAR(GrayAlpha(), 0.3137255f, 1e-4f);
        EXPECT_EQ(CasterState(2), "StatesIdle");
        // The overlay left behind is removed only by the driver's own teardown.
        Magic().UnInitialize();
        EXPECT_EQ(GrayAlpha(), -1);
    }
}

// The overlay a duel that ended mid-cast leaves lies above the end words' box and the HUD: it must take no tap,
// or the player could never go on.
TEST_F(SkillDuelTest, TheOverlayLeftByADuelThatEndedMidCastTakesNoTap)
{
    StartDuel({{"31", "1"}});
    ProbeSkill::endAfter["31"] = 0.3f;
    Magic().SetMagic("31", 2);
    RunFor(0.35);
    War().m_statesManager->ChangeState("WarStatesDead");
    RunToEnd();
    RunFor(0.6);
    // An assertion rather than an expectation, because the overlay pointer is dereferenced further
    // down.
    ASSERT_NEAR(GrayAlpha(), 0.3137255f, 1e-4f);
    engine::GameObject* overlay = Magic().m_grayObject.Get();
    const engine::RenderSystem& render = engine::RenderSystem::Get();
    for (engine::Vector2 point : {engine::Vector2{render.GetScreenWidth() / 2.0f, render.GetScreenHeight() / 2.0f},
                                  engine::Vector2{render.GetScreenWidth() - 200.0f, 66.0f}}) {
        for (const engine::RaycastResult& hit : engine::UISystem::Get().GetEventSystem().RaycastAll(point)) {
            EXPECT_FALSE(hit.gameObject->GetTransform()->IsChildOf(overlay->GetTransform()))
                << hit.gameObject->GetName() << " of the overlay takes the tap at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(SkillDuelTest, ALuaSkillThatEndsBeforeTheCameraArrivesIsPaidOnceAndStartsNothingMore)
{
    Run(R"(
QuickBolt = {}
function QuickBolt.Initialize(side, magicID) QuickBolt.id = magicID; QuickBolt.side = side end
function QuickBolt.Update()
    import("MagicControl")
    MagicControl.Instance:OnMagicOver(QuickBolt.id)
end
)");
    // The template bears the same name as the Lua table; the table's functions are looked up under
    // that name.
    Write("Army/MagicItems/QuickBolt.prefab.xml", "<GameObject name=\"QuickBolt\"><Magic501/></GameObject>");
    StartDuel({{"35", "12", "QuickBolt"}});
    Magic().SetMagic("35", 1);
    RunFor(1.0);
    EXPECT_EQ(Magic().RunningCount(), 0u);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_EQ(CasterState(1), "StatesIdle");
    RunFor(1.5);
    EXPECT_EQ(MP(kLeft), 88);
}

TEST_F(SkillDuelTest, ALuaSkillWithoutItsFunctionsSaysSoOncePerCast)
{
    Run(R"(
OnlyStart = {}
function OnlyStart.Initialize(side, magicID) OnlyStart.id = magicID end
Nothing = {}
)");
    Write("Army/MagicItems/OnlyStart.prefab.xml", "<GameObject name=\"OnlyStart\"><Magic501/></GameObject>");
    Write("Army/MagicItems/Nothing.prefab.xml", "<GameObject name=\"Nothing\"><Magic501/></GameObject>");
    StartDuel({{"36", "1", "OnlyStart"}, {"37", "1", "Nothing"}});
    Magic().SetMagic("36", 2);
    RunFor(1.0);
    // One second covers many frames, and each would look for the missing Update, so a count of one
    // proves that the message is not repeated.
    EXPECT_EQ(log.Count("函数未找到 : OnlyStart.Update"), 1u);
    EXPECT_EQ(Magic().RunningCount(), 1u) << "a skill with its start but no step runs until the script ends it";
    Magic().OnMagicOver("36");
    // Clears the lines of the first skill, so that the count below belongs to the second. It names
    // both missing functions in a single line.
    log.Clear();
    Magic().SetMagic("37", 2);
    EXPECT_EQ(RunToEnd() < 1.0, true) << "a skill with neither function ends at the camera's arrival";
    EXPECT_EQ(log.Count("函数未找到 : Nothing.Initialize, Nothing.Update"), 1u);
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

TEST_F(SkillDuelTest, AGroupThatListsItselfRefusesTheRepeatAndTheBattleGoesBackToRunning)
{
    // The group holds its own id while it is running, so starting 16 again from inside is refused
    // as a repeat. If it were accepted, the group would start itself over and over. Its script is
    // Probe, but the only entry recorded is member 12, so the group row decides how it runs.
    StartDuel({{"16", "20", "Probe"}, {"12", "8"}},
              "<Row Sequence=\"16\" Name=\"self\"><Group>12</Group><Group>16</Group></Row>");
    ProbeSkill::endAfter["12"] = 1.0f;
    Magic().SetMagic("16", 2);
    RunToEnd();
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_EQ(log.Count("MagicControl.SetMagic: the skill is already running: 16"), 1u);
    ASSERT_EQ(ProbeSkill::entries.size(), 1u);
    EXPECT_EQ(ProbeSkill::entries[0].id, "12");
}

TEST_F(SkillDuelTest, ASkillWithoutATemplateRunsAsAnEmptyCastWithOneLogLinePerPath)
{
    StartDuel({{"50", "10", "Missing"}});
    for (int cast = 0; cast < 2; ++cast) {
        Magic().SetMagic("50", 1);
        EXPECT_EQ(War().state(), "WarStatesMagic");
        EXPECT_EQ(CasterState(1), "StatesMagic");
        EXPECT_LT(RunToEnd(), 0.5);
        EXPECT_EQ(War().state(), "WarStatesRunning");
        EXPECT_EQ(CasterState(1), "StatesIdle");
        RunFor(1.5);
    }
    // Both empty casts are paid in full, 10 each, but the missing template is reported only for
    // the first.
    EXPECT_EQ(MP(kLeft), 80);
    EXPECT_EQ(log.Count("MagicControl.SetMagic: no skill script in template \"Army/MagicItems/Missing\" for skill 50"),
              1u);
}

TEST_F(SkillDuelTest, ATemplateWithoutASkillScriptRunsAsAnEmptyCastToo)
{
    Write("Army/MagicItems/Bare.prefab.xml", "<GameObject name=\"Bare\"/>");
    StartDuel({{"51", "10", "Bare"}});
    Magic().SetMagic("51", 2);
    EXPECT_LT(RunToEnd(), 0.5);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_EQ(log.Count("MagicControl.SetMagic: no skill script in template \"Army/MagicItems/Bare\" for skill 51"), 1u);
}

TEST_F(SkillDuelTest, ALevelOutsideAScriptsArraysIsBroughtIntoRangeWithOneLineNamingTheTemplate)
{
    struct Case
    {
        const char* level;
        int amount;
        bool logged;
    };
    // The valid levels are 0 to 2. A level of 5 is brought down to 2 and gives 30, and -1 is
    // brought up to 0 and gives 10; both are logged, while the two levels in range stay silent.
    const Case cases[] = {{"0", 10, false}, {"2", 30, false}, {"5", 30, true}, {"-1", 10, true}};
    std::vector<MagicRow> rows;
    for (const Case& c : cases) {
        const std::string name = std::string("Level") + c.level;
        Write("Army/MagicItems/" + name + ".prefab.xml",
              "<GameObject name=\"" + name + "\"><skills.Probe m_level=\"" + c.level + "\"/></GameObject>");
        // The ids run from 50 to 53, taken from the number of rows so far. The template name is
        // kept as the script, which the log check needs later.
        rows.push_back({"5" + std::to_string(rows.size()), "1", name});
    }
    StartDuel(rows);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.level);
        log.Clear();
        ProbeSkill::entries.clear();
        Magic().SetMagic(rows[i].id, 2);
        RunToEnd();
        ASSERT_EQ(ProbeSkill::entries.size(), 1u);
        EXPECT_EQ(ProbeSkill::entries[0].amount, c.amount);
        EXPECT_EQ(log.Count("MagicItemBase: level " + std::string(c.level) + " outside 0..2 in template \"" +
                            rows[i].script + "\""),
                  c.logged ? 1u : 0u);
    }
}

TEST_F(SkillDuelTest, EmptyAndUnknownIdsAreIgnoredWithoutAWord)
{
    StartDuel({{"31", "1"}});
    // Drops whatever the setup logged, so the final check sees only the two ignored starts.
    log.Clear();
    Magic().SetMagic("", 2);
    Magic().SetMagic("99", 2);
    EXPECT_EQ(Magic().RunningCount(), 0u);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SkillDuelTest, ADuelEndedInTheMiddleOfACastLeavesNoRunningSkillForTheNextDuel)
{
    StartDuel({{"31", "10"}, {"32", "10"}});
    // Skill 31 would run forever, so if the duel's teardown left it in the driver, it would still
    // be running in the next duel.
    ProbeSkill::endAfter["31"] = -1;
    ProbeSkill::endAfter["32"] = 0.5f;
    Magic().SetMagic("31", 2);
    RunFor(0.5);
    War().UnInitialize();
    RunFor(0.1);
    NewDuel();
    Magic().SetMagic("32", 1);
    EXPECT_EQ(War().state(), "WarStatesMagic") << "a full cast, not a combo member";
    EXPECT_EQ(CasterState(1), "StatesMagic");
    RunToEnd();
    RunFor(1.5);
    // The payment is further proof of a full cast, because a skill that joins another pays nothing
    // and would leave 100.
    EXPECT_EQ(MP(kLeft), 90);
}

} // namespace
