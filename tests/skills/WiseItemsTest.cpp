/*
 * Checks what the strategist-skill items do to the generals, the duel and the controller's
 * per-side values, and what their undo gives back. A large table covers the items that act in
 * their constructor: a case is prepared, seeded, built, read, undone and read again, in that
 * order. The later tests go through the controller's set-up, where the Left side's skill acts
 * before the Right side's, or drive the periodic items frame by frame. The generals, the war
 * state, the controller and the random generator outlive a single case, so a case has to start
 * from values that were put back.
 */
#include "skills/WiseFixture.h"

#include "skills/Wise020.h"
#include "skills/Wise030.h"
#include "skills/Wise032.h"
#include "skills/Wise071.h"
#include "skills/Wise074.h"
#include "skills/Wise079.h"
#include "skills/WiseBaseRaise.h"
#include "skills/WiseChanceItems.h"
#include "skills/WiseLevelItems.h"
#include "skills/WiseRegeneration.h"
#include "skills/WiseStrengthItems.h"

namespace {

using WiseItemsTest = WiseTest;
using Draws = std::function<bool(engine::RandomGenerator&)>;

// Draws that pass each test in order, each from its own range.
Draws Rolls(std::vector<std::function<bool(int)>> tests, int hi = 100)
{
    // The tests are captured by value because the returned function outlives the parameter. A
    // failed test ends the attempt at once, and ScriptDraws then tries the next seed with a fresh
    // generator.
    return [tests, hi](engine::RandomGenerator& g) {
        for (const auto& test : tests) {
            if (!test(g.Range(0, hi))) {
                return false;
            }
        }
        return true;
    };
}
std::function<bool(int)> Is(int n)
{
    // Pins a roll to one value, for the cases that sit right on a boundary, such as 49 passing and
    // 50 failing.
    return [n](int r) { return r == n; };
}

// Every item class by level, made for the Right side (its own general is the Right one, the enemy the Left one):
// what its constructor changes, and what its undo at the end of the duel leaves.
TEST_F(WiseItemsTest, EachItemAppliesItsEffectAndItsUndoGivesBackWhatTheTableSays)
{
    using Make = std::function<std::shared_ptr<WiseItemBase>()>;
    // One item under test. The functions are stored here and run later by the loop, so they see
    // the generals as they are at that moment and not as they were when the table was built.
    struct Case
    {
        std::string name;
        // Runs after the common reset, so a case lists just the values in which it differs from
        // it.
        std::function<void()> prepare;
        // Must describe the draws in the order and with the ranges the item's constructor uses. A
        // draw from another range would seed a sequence the item does not see.
        Draws draws;
        // Building the item is what applies the effect, so this is kept back until the generator
        // is seeded.
        Make make;
        bool success;
        // Called twice, once after building and once after the undo, and compared as text with the
        // two strings that follow.
        std::function<std::string()> applied; // a summary of what changed
        std::string expectApplied;
        // Equal to the applied text where the effect outlasts the duel, such as morale, and
        // different where the undo takes something back.
        std::string expectUndone;
    };
    // The items are made for side 2, so the Right general is their own one. References keep the
    // summaries reading the live objects.
    GeneralInfo& own = *right;
    GeneralInfo& enemy = *left;
    // Current value before base, so "130/130" shows that an item raised both and "75/100" that it
    // raised the current value alone.
    auto hp = [](GeneralInfo& g) { return std::to_string(g.CurHP()) + "/" + std::to_string(g.BaseHP); };
    auto mp = [](GeneralInfo& g) { return std::to_string(g.CurMP()) + "/" + std::to_string(g.BaseMP); };
    // Floating-point values come out with six decimals, which is why some expected texts read
    // "-3.000000" while whole numbers read "3".
    auto n = [](auto v) { return std::to_string(v); };
    // Returns text, so adding two flags joins them: Left set and Right clear gives "10", not 1.
    auto flag = [](bool v) { return std::string(v ? "1" : "0"); };
    auto none = [] {};
    // Accepts the first seed tried. It suits items whose result does not hang on a roll in the
    // case at hand.
    const Draws anyDraws = [](engine::RandomGenerator&) { return true; };
    // Turns an item class and a level into a function that builds the item later. The class
    // arrives as the type of the tag argument, since a generic lambda deduces its types from its
    // arguments.
    auto make = [](auto tag, int level) -> Make {
        using T = typename decltype(tag)::type;
        // The level is captured by value, because the function is called long after this call has
        // returned.
        return [level] { return std::make_shared<T>(2, level); };
    };
    // Wraps the pointed-to type in an empty object. The pointer is null and never dereferenced;
    // its type is all that matters, so no item is constructed here.
    auto tag = [](auto* p) { return std::type_identity<std::remove_pointer_t<decltype(p)>>(); };
// Keeps the table rows short: ITEM(Wise001, 3) yields a function that builds a Wise001 for side 2
// at level 3. It is undefined again right after the table.
#define ITEM(T, L) make(tag(static_cast<T*>(nullptr)), L)
    // Some numbers to read the table by. In "030 14 men, 9 lost" the 10 soldiers and 4 knights
    // lose 9 on a roll of 2: the 4 knights go first, then 5 soldiers, leaving "5,0". With 2
    // soldiers and 12 knights a roll of 3 costs 10 knights, leaving "2,2". Halving differs in its
    // rounding: strength 51 becomes 26 in 075, while 99 HP becomes 49 in 076. An undo may lower
    // the current value with the base: 013 goes from "140/140" back to "100/100", but "75/100"
    // stays.
    const std::vector<Case> cases = {
        {"001 L1", none, anyDraws, ITEM(Wise001, 1), true, [&] { return n(own.Morale()); }, "65", "65"},
        {"001 L3", none, anyDraws, ITEM(Wise001, 3), true, [&] { return n(own.Morale()); }, "90", "90"},
        {"001 L4", none, anyDraws, ITEM(Wise001, 4), true, [&] { return n(own.Morale()); }, "50", "50"},
        {"002 L2", none, anyDraws, ITEM(Wise002, 2), true, [&] { return n(enemy.Morale()); }, "25", "25"},
        {"004 L1 spirit 70", [&] { enemy.Spirit = 70; }, anyDraws, ITEM(Wise004, 1), true,
         [&] { return n(enemy.Spirit) + "," + n(enemy.Morale()); }, "55,45", "55,45"},
        {"004 L3 spirit 30", [&] { enemy.Spirit = 30; }, anyDraws, ITEM(Wise004, 3), true,
         [&] { return n(enemy.Spirit) + "," + n(enemy.Morale()); }, "0,0", "0,0"},
        {"004 L0 spirit 50", [&] { enemy.Spirit = 50; }, anyDraws, ITEM(Wise004, 0), true,
         [&] { return n(enemy.Spirit) + "," + n(enemy.Morale()); }, "50,40", "50,40"},
        {"005 L3", [&] { own.SetTired(50); }, anyDraws, ITEM(Wise005, 3), true, [&] { return n(own.Tired()); }, "10",
         "10"},
        {"006 L1", [&] { enemy.SetLoyal(50); }, anyDraws, ITEM(Wise006, 1), true, [&] { return n(enemy.Loyal()); },
         "42", "42"},
        {"006 L3 bound to his king", [&] { enemy.SetLoyal(50), enemy.LoyalKing = "王"; }, anyDraws, ITEM(Wise006, 3),
         true, [&] { return n(enemy.Loyal()); }, "50", "50"},
        {"006 L3 of a king's blood", [&] { enemy.SetLoyal(50), enemy.Blood = "王"; }, anyDraws, ITEM(Wise006, 3), true,
         [&] { return n(enemy.Loyal()); }, "50", "50"},
        {"007 L3", none, anyDraws, ITEM(Wise007, 3), true,
         [&] { return n(Wise().ReduceSwordLeft) + "," + n(Wise().ReduceSwordRight); }, "-3.000000,0.000000",
         "-3.000000,0.000000"},
        {"008 L3", none, anyDraws, ITEM(Wise008, 3), true, [&] { return n(Wise().RetainSwordRight); }, "45.000000",
         "45.000000"},
        {"009 L2", none, anyDraws, ITEM(Wise009, 2), true, [&] { return n(Wise().AddSwordRight); }, "2.000000",
         "2.000000"},
        {"010", none, anyDraws, ITEM(Wise010, 1), true, [&] { return flag(Wise().IsFeignDefeatRight); }, "1", "1"},
        {"013 L2 at full MP", none, anyDraws, ITEM(Wise013, 2), true, [&] { return mp(own); }, "140/140", "100/100"},
        {"013 L1 at half MP", [&] { own.SetCurMP(50); }, anyDraws, ITEM(Wise013, 1), true, [&] { return mp(own); },
         "75/100", "75/100"},
        {"014 L3 at 80 HP", [&] { own.SetCurHP(80); }, anyDraws, ITEM(Wise014, 3), true, [&] { return hp(own); },
         "130/130", "100/100"},
        {"015 L2", none, Rolls({AtLeast(50)}), ITEM(Wise015, 2), true,
         [&] { return n(enemy.Morale()) + "," + flag(Wise().IsArmyChaosRight); }, "30,1", "30,0"},
        {"015 failed", [&] { Wise().IsArmyChaosRight = true; }, Rolls({Below(50)}), ITEM(Wise015, 2), false,
         [&] { return n(enemy.Morale()); }, "50", "50"},
        {"016 L3", none, anyDraws, ITEM(Wise016, 3), true, [&] { return n(Wise().AddSoldierStrongRight); }, "3", "3"},
        {"017 L3", none, anyDraws, ITEM(Wise017, 3), true, [&] { return n(Wise().AddSoldierStrengthRight); }, "5", "5"},
        {"020 L1 strength 80, roll 49", [&] { own.Strength = 80; }, Rolls({Is(49)}), ITEM(Wise020, 1), true,
         [&] { return n(Wise().HeZhuDiJunRight) + "," + n(enemy.Morale()); }, "1,40", "1,40"},
        {"020 L1 strength 80, roll 50", [&] { own.Strength = 80; }, Rolls({Is(50)}), ITEM(Wise020, 1), false,
         [&] { return n(Wise().HeZhuDiJunRight) + "," + n(enemy.Morale()); }, "0,50", "0,50"},
        {"020 L2 strength 10, roll 24", [&] { own.Strength = 10; }, Rolls({Is(24)}), ITEM(Wise020, 2), true,
         [&] { return n(Wise().HeZhuDiJunRight); }, "2", "2"},
        {"020 already threatening", [&] { Wise().HeZhuDiJunRight = 3; }, Rolls({Is(0)}), ITEM(Wise020, 1), false,
         [&] { return n(Wise().HeZhuDiJunRight) + "," + n(enemy.Morale()); }, "3,50", "3,50"},
        {"021 L2", none, anyDraws, ITEM(Wise021, 2), true,
         [&] { return flag(Wise().IsAddExpRight) + "," + n(Wise().ExpLevelRight); }, "1,2", "1,2"},
        {"022 L3", none, anyDraws, ITEM(Wise022, 3), true, [&] { return n(own.Strength); }, "65", "50"},
        {"023", none, Rolls({AtLeast(50)}), ITEM(Wise023, 1), true, [&] { return flag(Wise().IsBiJinDiJunRight); }, "1",
         "1"},
        {"026 failed", none, Rolls({Below(50)}), ITEM(Wise026, 1), false,
         [&] { return flag(Wise().IsBaoWeiDiJunRight); }, "0", "0"},
        {"026", none, Rolls({AtLeast(50)}), ITEM(Wise026, 1), true, [&] { return flag(Wise().IsBaoWeiDiJunRight); },
         "1", "1"},
        {"029", none, Rolls({AtLeast(50)}), ITEM(Wise029, 1), true, [&] { return flag(Wise().IsTaiGongZhenRight); },
         "1", "1"},
        {"031", none, Rolls({AtLeast(50)}), ITEM(Wise031, 1), true, [&] { return flag(Wise().IsTaiGongZhenRight); },
         "1", "1"},
        {"030 14 men, 9 lost", none, Rolls({Is(2)}, 7), ITEM(Wise030, 1), true,
         [&] { return n(enemy.SoldierCur()) + "," + n(enemy.KnightCur()); }, "5,0", "5,0"},
        {"030 knights first", [&] { enemy.SetSoldierCur(2), enemy.SetKnightCur(12); }, Rolls({Is(3)}, 7),
         ITEM(Wise030, 1), true, [&] { return n(enemy.SoldierCur()) + "," + n(enemy.KnightCur()); }, "2,2", "2,2"},
        {"030 one man", [&] { enemy.SetSoldierCur(1), enemy.SetKnightCur(0); }, anyDraws, ITEM(Wise030, 1), true,
         [&] { return n(enemy.SoldierCur()) + "," + n(enemy.KnightCur()); }, "1,0", "1,0"},
        {"030 no men", [&] { enemy.SetSoldierCur(0), enemy.SetKnightCur(0); }, anyDraws, ITEM(Wise030, 1), true,
         [&] { return n(enemy.SoldierCur()) + "," + n(enemy.KnightCur()); }, "0,0", "0,0"},
        {"033", none, Rolls({Below(50)}), ITEM(Wise033, 1), true, [&] { return flag(Wise().IsEasyEscapeRight); }, "1",
         "1"},
        {"033 failed", none, Rolls({AtLeast(50)}), ITEM(Wise033, 1), false,
         [&] { return flag(Wise().IsEasyEscapeRight); }, "0", "0"},
        {"059", none, Rolls({Below(50)}), ITEM(Wise059, 1), true,
         [&] { return flag(Wise().IsSealMagicLeft) + flag(Wise().IsSealMagicRight); }, "10", "10"},
        {"068 L2", [&] { own.SetCurHP(50), own.SetCurMP(50); }, anyDraws, ITEM(Wise068, 2), true,
         [&] { return hp(own) + "," + mp(own); }, "85/100,90/100", "85/100,90/100"},
        {"068 L4", [&] { own.SetCurHP(20), own.SetCurMP(20); }, anyDraws, ITEM(Wise068, 4), true,
         [&] { return hp(own) + "," + mp(own); }, "70/100,20/100", "70/100,20/100"},
        {"070", none, Rolls({Below(40)}), ITEM(Wise070, 1), true, [&] { return flag(War().IsSolo()); }, "1", "1"},
        {"070 failed", none, Rolls({AtLeast(40)}), ITEM(Wise070, 1), false, [&] { return flag(War().IsSolo()); }, "0",
         "0"},
        {"071 own strength", none,
         [](engine::RandomGenerator& g) { return g.Range(0, 100) <= 50 && g.Range(0, 3) == 2; }, ITEM(Wise071, 1), true,
         [&] { return n(own.Strength) + "," + n(enemy.Strength); }, "150,50", "50,50"},
        {"071 enemy strength", none,
         [](engine::RandomGenerator& g) { return g.Range(0, 100) > 50 && g.Range(0, 3) == 2; }, ITEM(Wise071, 1), true,
         [&] { return n(own.Strength) + "," + n(enemy.Strength); }, "50,100", "50,50"},
        {"071 MP set within a base below 50", [&] { own.BaseMP = 40, own.SetCurMP(10); },
         [](engine::RandomGenerator& g) { return g.Range(0, 100) <= 50 && g.Range(0, 3) == 1; }, ITEM(Wise071, 1), true,
         [&] { return mp(own); }, "40/40", "40/40"},
        {"071 enemy MP set", [&] { enemy.SetCurMP(90); },
         [](engine::RandomGenerator& g) { return g.Range(0, 100) > 50 && g.Range(0, 3) == 1; }, ITEM(Wise071, 1), true,
         [&] { return mp(enemy); }, "25/100", "25/100"},
        {"071 own values doubled", [&] { own.SetCurHP(60), own.SetCurMP(30); },
         [](engine::RandomGenerator& g) { return g.Range(0, 100) <= 50 && g.Range(0, 3) == 0; }, ITEM(Wise071, 1), true,
         [&] { return hp(own) + "," + mp(own); }, "120/200,60/200", "100/100,60/100"},
        {"071 enemy values by half again", [&] { enemy.BaseHP = 101, enemy.SetCurHP(101); },
         [](engine::RandomGenerator& g) { return g.Range(0, 100) > 50 && g.Range(0, 3) == 0; }, ITEM(Wise071, 1), true,
         [&] { return hp(enemy) + "," + mp(enemy); }, "151/151,150/150", "101/101,100/100"},
        {"072", [&] { own.SetLoyal(50); }, anyDraws, ITEM(Wise072, 1), true, [&] { return n(own.Loyal()); }, "65",
         "65"},
        {"073", none, anyDraws, ITEM(Wise073, 1), true, [&] { return n(own.SoldierCur()) + "," + n(own.KnightCur()); },
         "100,100", "100,100"},
        {"074 own intellect 20", [&] { own.Intellect = 20; }, Rolls({AtLeast(50), Below(51)}), ITEM(Wise074, 1), true,
         [&] { return n(own.Intellect) + "," + n(own.Strength) + "," + n(enemy.Intellect); }, "0,80,50", "20,50,50"},
        {"074 enemy intellect", none, Rolls({AtLeast(50), AtLeast(51)}), ITEM(Wise074, 1), true,
         [&] { return n(own.Intellect) + "," + n(own.Strength) + "," + n(enemy.Intellect); }, "50,80,20", "50,50,50"},
        {"074 failed", none, Rolls({Below(50)}), ITEM(Wise074, 1), false,
         [&] { return n(own.Intellect) + "," + n(own.Strength) + "," + n(enemy.Intellect); }, "50,50,50", "50,50,50"},
        {"075", [&] { enemy.Strength = 51; }, Rolls({AtLeast(50)}), ITEM(Wise075, 1), true,
         [&] { return n(enemy.Strength); }, "26", "51"},
        {"075 failed", none, Rolls({Below(50)}), ITEM(Wise075, 1), false, [&] { return n(enemy.Strength); }, "50",
         "50"},
        {"076", [&] { enemy.SetCurHP(99); }, Rolls({AtLeast(50)}), ITEM(Wise076, 1), true, [&] { return hp(enemy); },
         "49/100", "49/100"},
        {"077", [&] { enemy.SetCurMP(99); }, Rolls({AtLeast(50)}), ITEM(Wise077, 1), true, [&] { return mp(enemy); },
         "49/100", "49/100"},
        {"078", [&] { own.DPLose = 2; }, anyDraws, ITEM(Wise078, 1), true, [&] { return n(own.DPLose); }, "1", "1"},
        {"078 none lost", [&] { own.DPLose = 0; }, anyDraws, ITEM(Wise078, 1), true, [&] { return n(own.DPLose); }, "0",
         "0"},
        {"079 at full HP", none, Rolls({Is(0)}), ITEM(Wise079, 1), false, [&] { return flag(Wise().IsRebornRight); },
         "0", "0"},
        {"079 at 0 HP, roll 49", [&] { own.SetCurHP(0); }, Rolls({Is(49)}), ITEM(Wise079, 1), true,
         [&] { return flag(Wise().IsRebornRight); }, "1", "1"},
        {"079 at 0 HP, roll 50", [&] { own.SetCurHP(0); }, Rolls({Is(50)}), ITEM(Wise079, 1), false,
         [&] { return flag(Wise().IsRebornRight); }, "0", "0"},
        {"079 without a base", [&] { own.BaseHP = 0; }, anyDraws, ITEM(Wise079, 1), false,
         [&] { return flag(Wise().IsRebornRight); }, "0", "0"},
        {"080", none, Rolls({AtLeast(33)}), ITEM(Wise080, 1), true, [&] { return n(enemy.Intellect); }, "40", "50"},
        {"080 failed", none, Rolls({Below(33)}), ITEM(Wise080, 1), false, [&] { return n(enemy.Intellect); }, "50",
         "50"},
        {"081", none, Rolls({AtLeast(33)}), ITEM(Wise081, 1), true, [&] { return n(own.Intellect); }, "65", "50"},
    };
#undef ITEM
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the case's own preparation, because some cases set controller values there,
        // such as a threat of 3 that already stands. In the other order those values would be
        // lost.
        WiseControl::Reset();
        // This flag belongs to the war and not to the controller, and the undo of 070 leaves it
        // set. Without this line the case "070 failed" would start with it on and read "1".
        War().SetSolo(false);
        // Both generals are reset, since items change either side and many effects survive the
        // undo. Spirit, loyalty and DPLose are not reset here; the cases that read them set them
        // in their preparation, and a new case must do the same.
        for (GeneralInfo* g : {&own, &enemy}) {
            // One case leaves a base of 0 and others leave 40 or 101, so the bases are put back
            // along with the current values.
            g->BaseHP = 100;
            g->BaseMP = 100;
            g->SetCurHP(100);
            g->SetCurMP(100);
            g->SetMorale(50);
            g->SetTired(0);
            g->Strength = 50;
            g->Intellect = 50;
            g->LoyalKing.clear();
            g->Blood.clear();
            // Together with the 4 knights this makes the 14 men from which the cases of 030 count.
            g->SetSoldierCur(10);
            g->SetKnightCur(4);
        }
        c.prepare();
        // Seeded last before the item is built, so that the constructor gets the very draws the
        // case asked for. A random draw placed between the two lines would shift them.
        ScriptDraws(c.draws);
        std::shared_ptr<WiseItemBase> item = c.make();
        // A failed item is still a valid object, and the remaining checks run on it as well.
        EXPECT_EQ(item->IsSuccess(), c.success);
        EXPECT_EQ(item->Side, 2);
        EXPECT_EQ(c.applied(), c.expectApplied);
        // Also called on failed items, whose undo must not take back a bonus that was never given:
        // "074 failed" has to stay at "50,50,50".
        item->UnInitialize();
        EXPECT_EQ(c.applied(), c.expectUndone);
    }
}

// Two strength bonuses on one side, a strategist skill and a hidden one: both apply and both are taken back.
TEST_F(WiseItemsTest, TwoStrengthBonusesOfOneSideApplyAndAreTakenBackBoth)
{
    // Ids 22 and 49 belong to the same item class, so the Right side ends up with two items of one
    // kind that change the same value.
    rightWise->UseWiseSkill = 22;
    // Rolls lie in [0, 100), so a chance of 100 fires whatever the seed, and no draws need
    // scripting.
    WriteGeneralHidden({{kRight, {"49"}, {100}}});
    // Gives the two ids different levels, 1 and 2, so the two bonuses come from different rows.
    // The descriptions written by the fixture stay in place.
    UseWiseRows("<root><RECORD Sequence=\"22\" WiseLevel=\"1\" NAME=\"勇\"/>"
                "<RECORD Sequence=\"49\" WiseLevel=\"2\" NAME=\"勇\"/></root>");
    // The fixture sets no strength, so the starting value is fixed here for the sums below.
    right->Strength = 50;
    Initialize();
    // The two bonuses add up to 13. A second bonus that replaced the first would give a smaller
    // sum.
    EXPECT_EQ(right->Strength, 63);
    // Undoes the side's items through the controller. Reaching exactly 50 again shows that neither
    // bonus is left over nor taken back twice.
    Wise().UnInitialize();
    EXPECT_EQ(right->Strength, 50);
}

// The surrender: ruled out in a duel without soldiers (made so by a Left skill earlier in the same set-up), for a
// general bound to his king or of a king's blood; otherwise a roll against his constancy and one against his
// loyalty.
TEST_F(WiseItemsTest, TheSurrenderIsTestedAfterTheLeftSidesSkills)
{
    struct Case
    {
        const char* name;
        int leftSkill;
        std::function<void()> prepare;
        // Lists the draws from the start of the set-up, the Left side's first. An empty list
        // accepts any seed, for the cases that must fail before a roll could matter.
        std::vector<std::function<bool(int)>> rolls;
        bool surrenders;
    };
    // With constancy 3 the first roll must reach 30, and with loyalty 50 the second must stay
    // below 35. In the last case the Left skill 70 takes the first draw, below 40, and turns the
    // duel into one without soldiers. The two rolls after it would have persuaded the general, so
    // the refusal can be put down to the missing soldiers and not to bad luck.
    const Case cases[] = {
        {"loyalty roll passes", 0, [] {}, {AtLeast(30), Below(35)}, true},
        {"loyalty roll fails", 0, [] {}, {AtLeast(30), AtLeast(35)}, false},
        {"constancy roll fails", 0, [] {}, {Below(30)}, false},
        {"bound to his king", 0, [this] { left->LoyalKing = "王"; }, {}, false},
        {"of a king's blood", 0, [this] { left->Blood = "王"; }, {}, false},
        {"after a duel without soldiers", 70, [] {}, {Below(40), AtLeast(30), Below(35)}, false},
    };
    rightWise->UseWiseSkill = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leftWise->UseWiseSkill = c.leftSkill;
        // The king and blood cases write to the same general, and either value left behind would
        // rule out the surrender in a later case.
        left->LoyalKing.clear();
        left->Blood.clear();
        left->Constancy = 3;
        left->SetLoyal(50);
        // Clears the flag so that, after the set-up, it tells whether this case's Left skill has
        // set it.
        War().SetSolo(false);
        c.prepare();
        // The set-up draws from the generator straight away, so seeding has to be the step right
        // before it.
        ScriptRolls(c.rolls);
        Initialize();
        // Confirms that the Left skill really acted, without which the last case would prove
        // nothing about the order of the sides.
        EXPECT_EQ(War().IsSolo(), c.leftSkill == 70);
        EXPECT_EQ(Wise().IsSurrenderRight, c.surrenders);
        // The strategist's outcome has to agree with the surrender itself, for refusals as well.
        EXPECT_EQ(Wise().IsWiseSkillSuccessRight, c.surrenders);
    }
    // Once the side has persuaded him, another surrender skill succeeds with nothing more to do.
    War().SetSolo(true);
    // The duel is without soldiers at this point, which would rule out a new attempt. Success
    // therefore has to come from the surrender that already stands, and no roll is scripted for
    // it.
    Wise().IsSurrenderRight = true;
    EXPECT_TRUE(Wise032(2, 1).IsSuccess());
}

// One point back every 2, 1 and 0.5 seconds of game time by level, none while the battle is paused.
TEST_F(WiseItemsTest, RegenerationGivesAPointPerIntervalOfGameTime)
{
    struct Case
    {
        int level;
        float timeScale;
        int points; // in 4 seconds
    };
    // In 4 seconds, intervals of 2, 1 and 0.5 seconds give 2, 4 and 8 points. A time scale of 0
    // stops the game time and gives none, and neither does level 0, which has no interval of its
    // own.
    const Case cases[] = {{1, 1, 2}, {2, 1, 4}, {3, 1, 8}, {3, 0, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at scale " + std::to_string(c.timeScale));
        // Starts far below the bases, so that even 8 points cannot run into the upper limit.
        right->SetCurHP(10);
        right->SetCurMP(10);
        // The HP and MP items work on the Right general and the combined one on the Left, so their
        // points do not mix and can be counted apart.
        Wise011 hp(2, c.level);
        Wise012 mp(2, c.level);
        Wise069 both(1, c.level); // the Left general
        left->SetCurHP(10);
        left->SetCurMP(10);
        // Set before the first frame, so that the whole run passes at the case's speed.
        engine::Time::SetTimeScale(c.timeScale);
        // A little over 4 s in frames of 1/60 s.
        for (int frame = 0; frame < 250; ++frame) {
            // 250 frames make about 4.17 seconds. That is past the eighth half-second at 4.0 even
            // with rounding, and short of the ninth at 4.5, so the count is exact.
            app.RunFrames(1);
            // These items were built directly and not through the controller, so the test passes
            // the frames on to them itself.
            hp.Update();
            mp.Update();
            both.Update();
        }
        // The scale applies to the whole engine, so a paused case must not leave it at 0 for what
        // runs afterwards.
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(right->CurHP(), 10 + c.points);
        EXPECT_EQ(right->CurMP(), 10 + c.points);
        EXPECT_EQ(left->CurHP(), 10 + c.points);
        EXPECT_EQ(left->CurMP(), 10 + c.points);
    }
    // Never above the bases.
    right->SetCurHP(100);
    // At level 3 the first point falls due after half a second, so the one second run below would
    // push HP past 100 if there were no limit.
    Wise011 full(2, 3);
    for (int frame = 0; frame < 60; ++frame) {
        app.RunFrames(1);
        full.Update();
    }
    EXPECT_EQ(right->CurHP(), 100);
}

} // namespace
