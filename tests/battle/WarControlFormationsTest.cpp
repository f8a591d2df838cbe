/*
 * Checks where the soldiers of both sides stand, by comparing their positions in list order with
 * the layouts of SolidersCreator. The formation follows from the strategist values in WiseControl
 * and the general's own battle array; PlaceSoldiersByStrategists may then scatter a side or move
 * it forward. Build makes a new field for each case. Random places are checked by repeating the
 * draws from the same seed.
 */
#include "battle/SoldierFixture.h"
#include "battle/SolidersCreator.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The field of the base fixture is taken down before the forces and counts change, because the men
// are made when a field is built. The Left side has 20 + 7 = 27 men, the Right one 9 + 14 = 23,
// and the unequal numbers keep the sides from being mistaken for each other.
class WarControlFormationsTest : public SoldierTest
{
protected:
    WarControlFormationsTest()
    {
        War().UnInitialize();
        left->UseForce = "Foot";
        right->UseForce = "Horse";
        left->UseBattleArray = "钩";
        right->UseBattleArray = "雁";
        left->SetSoldierCur(20);
        left->SetKnightCur(7);
        right->SetSoldierCur(9);
        right->SetKnightCur(14);
    }

    // A new field for the pair, with the strategist values `setUp` writes between the choice of the pair and the
    // field's build.
    void Build(const std::function<void(WiseControl&)>& setUp)
    {
        // The order matters: choosing the pair makes a new WiseControl, so values written earlier
        // would go to the old one, and values written after Initialize would come too late for the
        // build.
        War().UnInitialize();
        War().SetGeneralName("左将", "右将", 0, 1, "");
        setUp(WiseControl::Instance());
        War().Initialize();
    }
    static std::vector<engine::Vector3> Places(const WarControl::ManList& soldiers)
    {
        std::vector<engine::Vector3> places;
        for (const auto& man : soldiers) {
            // The list must hold SoldierControl men, as the result of the cast is used directly.
            places.push_back(std::dynamic_pointer_cast<SoldierControl>(man)->LocalPosition());
        }
        return places;
    }
    // The layout's places as positions on the ground, moved by dx along x for a side that has
    // advanced.
    static std::vector<engine::Vector3> Places(const SolidersCreator::Layout& layout, float dx = 0)
    {
        std::vector<engine::Vector3> places;
        for (const SoldierPlace& p : layout) {
            places.emplace_back(p.x + dx, 0, p.z);
        }
        return places;
    }
};

TEST_F(WarControlFormationsTest, EachSideFormsUpGuardingItsGeneralBeforeInGroupsBeforeItsGeneralsOwnFormation)
{
    struct Case
    {
        bool guards;
        bool groups;
        const char* leftFormation;
        const char* rightFormation;
    };
    // The Left side's values are set as given, the Right side's the other way round.
    const Case cases[] = {
        {false, false, "钩", "圆"},
        {true, false, "圆", "玄"},
        {false, true, "玄", "圆"},
        {true, true, "圆", "雁"},
    };
    // Guarding gives 圆, groups give 玄, neither gives the general's own formation, and guarding
    // wins when both are set. In the second case the Left side guards (圆), so the Right one has
    // only groups (玄); in the last the Left has both (圆) and the Right neither, which leaves its
    // own 雁.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leftFormation) + " " + c.rightFormation);
        Build([&c](WiseControl& wise) {
            wise.IsBaoHuZhuJiangLeft = c.guards;
            wise.IsTaiGongZhenLeft = c.groups;
            wise.IsBaoHuZhuJiangRight = !c.guards;
            wise.IsTaiGongZhenRight = !c.groups;
        });
        EXPECT_EQ(Places(*War().leftSoliders), Places(SolidersCreator::LayOut(c.leftFormation, kLeft, 20, 7)));
        EXPECT_EQ(Places(*War().rightSoliders), Places(SolidersCreator::LayOut(c.rightFormation, kRight, 9, 14)));
        // Front and back together hold as many men as the whole side.
        EXPECT_EQ(War().leftFrontSoliders->size() + War().leftBackSoliders->size(), 27u);
        EXPECT_EQ(War().rightFrontSoliders->size() + War().rightBackSoliders->size(), 23u);
    }
}

TEST_F(WarControlFormationsTest, ChaosScattersTheEnemyAndTheAdvanceMovesASideAfterIt)
{
    struct Case
    {
        bool chaosLeft;
        bool chaosRight;
        bool advanceLeft;
        bool advanceRight;
    };
    const Case cases[] = {
        {true, false, false, false}, {false, true, true, false}, {true, true, false, true}, {false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chaosLeft) + std::to_string(c.chaosRight) + std::to_string(c.advanceLeft) +
                     std::to_string(c.advanceRight));
        // Built without strategist values, so both sides start in their own formations and the
        // placement is then called by hand under a known seed.
        Build([](WiseControl&) {});
        // Fetched after Build, which replaces the controller.
        WiseControl& wise = WiseControl::Instance();
        wise.IsArmyChaosLeft = c.chaosLeft;
        wise.IsArmyChaosRight = c.chaosRight;
        wise.IsBiJinDiJunLeft = c.advanceLeft;
        wise.IsBiJinDiJunRight = c.advanceRight;
        const uint32_t seed = 4242;
        engine::Random::InitState(seed);
        War().PlaceSoldiersByStrategists();

        // The same draws in the order the placements make them: every Right soldier's x and z, then the Left's.
        engine::RandomGenerator draws(seed);
        // The generator is captured by reference, so a second call goes on where the first
        // stopped. x is drawn before z in statements of their own, since swapping them would
        // change both values.
        auto scattered = [&draws](size_t count, int from, int to) {
            std::vector<engine::Vector3> places;
            for (size_t i = 0; i < count; ++i) {
                const int x = draws.Range(from, to);
                const int z = draws.Range(-150, 150);
                places.emplace_back(static_cast<float>(x), 0, static_cast<float>(z));
            }
            return places;
        };
        // Chaos from the Left scatters the Right side, and the reverse. The Right places must be
        // worked out first: when both sides scatter, their 23 * 2 = 46 draws come before the
        // Left's first one.
        std::vector<engine::Vector3> rightPlaces =
            c.chaosLeft ? scattered(23, 100, 800) : Places(SolidersCreator::LayOut("雁", kRight, 9, 14));
        std::vector<engine::Vector3> leftPlaces =
            c.chaosRight ? scattered(27, -800, -100) : Places(SolidersCreator::LayOut("钩", kLeft, 20, 7));
        // The advance is added to the final place, scattered or not: a Left soldier at x -800 ends
        // at -320, and a Right one at 100 ends at -380.
        for (auto& p : leftPlaces) {
            p.x += c.advanceLeft ? 480 : 0;
        }
        for (auto& p : rightPlaces) {
            p.x -= c.advanceRight ? 480 : 0;
        }
        EXPECT_EQ(Places(*War().leftSoliders), leftPlaces);
        EXPECT_EQ(Places(*War().rightSoliders), rightPlaces);
    }
}

TEST_F(WarControlFormationsTest, TheFieldsBuildPlacesTheSoldiersByTheStrategistsValues)
{
    Build([](WiseControl& wise) {
        wise.IsArmyChaosLeft = true;
        wise.IsBiJinDiJunLeft = true;
    });
    // The seed is not set here, so only the range can be checked: whole numbers, with the upper
    // ends 800 and 150 left out.
    for (const engine::Vector3& p : Places(*War().rightSoliders)) {
        EXPECT_TRUE(p.x >= 100 && p.x < 800 && p.z >= -150 && p.z < 150 && p.x == static_cast<int>(p.x)) << p.x;
    }
    // The Left side's chaos strikes the Right only, so its own men keep their formation and just
    // move 480 forward.
    EXPECT_EQ(Places(*War().leftSoliders), Places(SolidersCreator::LayOut("钩", kLeft, 20, 7), 480));
}

TEST_F(WarControlFormationsTest, AGeneralWithoutMenOrWithoutAForceRowFieldsNoSoldiers)
{
    // The two sides lack soldiers for different reasons: the Right has a force but no men, the
    // Left has 27 men of a force that has no row.
    right->SetSoldierCur(0);
    right->SetKnightCur(0);
    left->UseForce = "Phantoms";
    log.Clear();
    Build([](WiseControl&) {});
    EXPECT_TRUE(War().leftSoliders->empty());
    EXPECT_TRUE(War().rightSoliders->empty());
    EXPECT_TRUE(War().leftFrontSoliders->empty() && War().leftBackSoliders->empty());
    EXPECT_TRUE(War().rightFrontSoliders->empty() && War().rightBackSoliders->empty());
    const std::vector<std::string> errors = log.Texts(engine::LogType::Error);
    // Counting the quoted name checks that the missing force is reported once, not once for each
    // soldier or each kind of man.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& text) { return text.find("\"Phantoms\"") != std::string::npos; }),
              1);
}

} // namespace
