#include "battle/demo/BattleDemo.h"
#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/StartUpFixture.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicExtendControl.h"

#include "TianxiaSourcePaths.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One headless run of the demo over the packaged content with the seed, fighting the battle; its summary line.
std::string RunDemo(uint64_t seed = 7, BattleDemo::Battle battle = BattleDemo::Battle::Meeting)
{
    ResetGameServices();
    GamePublic::Reset();
    WarControl::Reset();
    MagicExtendControl::Reset();
    BattleFightingControl_CS::Reset();
    std::string summary;
    {
        engine::AppOptions options;
        options.manualClock = true;
        options.seed = seed;
        options.contentFolder = TIANXIA_SOURCE_CONTENT;
        engine::Application app(options);
        RegisterGameComponents(engine::ComponentRegistry::Global());
        app.Scenes().RegisterScene("battle-demo", [] { BuildBattleDemo(); });
        app.Scenes().LoadSceneNow("battle-demo");
        if (engine::GameObject* demo = engine::GameObject::Find("BattleDemo")) {
            demo->GetComponent<BattleDemo>()->SetBattle(battle);
        }
        // A bound of 1200 s of battle; the demo quits once the battle is handed back.
        for (int frame = 0; frame < 72000 && !app.IsQuitRequested(); ++frame) {
            app.RunFrame();
        }
        if (engine::GameObject* demo = engine::GameObject::Find("BattleDemo")) {
            summary = demo->GetComponent<BattleDemo>()->Summary();
        }
    }
    WarControl::Reset();
    GamePublic::Reset();
    ResetGameServices();
    return summary;
}

// The parts of a summary line between "; ".
std::vector<std::string> Parts(const std::string& summary)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = summary.find("; "); at != std::string::npos; at = summary.find("; ", from)) {
        parts.push_back(summary.substr(from, at - from));
        from = at + 2;
    }
    parts.push_back(summary.substr(from));
    return parts;
}

std::vector<std::string> PartsStartingWith(const std::string& summary, const std::string& start)
{
    std::vector<std::string> found;
    for (const std::string& part : Parts(summary)) {
        if (part.rfind(start, 0) == 0) {
            found.push_back(part);
        }
    }
    return found;
}

// What a whole battle from the map leaves: two duels or more, each fought to its end, the settlement once, every
// general active again and none with more soldiers than he began with.
void ExpectWholeBattle(const std::string& summary)
{
    SCOPED_TRACE(summary);
    EXPECT_NE(summary.find("battle-demo: states BattleSelectState WarState WarStatesRunning"), std::string::npos);
    EXPECT_NE(summary.find(" WorldMapState"), std::string::npos);
    const std::vector<std::string> duels = PartsStartingWith(summary, "duel ");
    EXPECT_GE(duels.size(), 2u);
    for (const std::string& duel : duels) {
        EXPECT_NE(duel.find(" by "), std::string::npos) << duel;
        EXPECT_EQ(duel.find("unfinished"), std::string::npos) << duel;
    }
    const std::vector<std::string> settlement = PartsStartingWith(summary, "settlement ");
    ASSERT_EQ(settlement.size(), 1u);
    EXPECT_EQ(settlement.front().find(","), std::string::npos) << "the settlement is called once";
    EXPECT_NE(settlement.front(), "settlement none");
    // The last duel's loser's king is the one beaten.
    const std::string& last = duels.back();
    const bool leftLost = last.find(" Win by ") != std::string::npos;
    const std::string winner = settlement.front().substr(std::string("settlement ").size());
    EXPECT_NE(winner.find(leftLost ? "董卓 over 袁绍" : "袁绍 over 董卓"), std::string::npos) << winner;
    EXPECT_EQ(summary.find(" active false"), std::string::npos);
}

TEST(BattleDemoTest, TwoRunsWithOneSeedFightTheSameWholeBattleToItsHandBack)
{
    engine::LogCapture log;
    const std::string first = RunDemo();
    const std::string second = RunDemo();
    EXPECT_EQ(first, second);
    ExpectWholeBattle(first);
    EXPECT_NE(first.find("WarStatesEnd"), std::string::npos) << first;
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
}

TEST(BattleDemoTest, AnotherSeedFightsAnotherValidWholeBattle)
{
    engine::LogCapture log;
    const std::string summary = RunDemo(11);
    ExpectWholeBattle(summary);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
}

// The special duels on the same scene: one duel without soldiers, nothing handed to the campaign, and the duel's
// own end: back to the map for an event, to the month for the duel against a god; the generals' counts as they
// were, but for the halving's rounding.
TEST(BattleDemoTest, TheSpecialDuelsFightOneDuelWithoutSoldiersAndEndWhereTheirRuleLeads)
{
    struct Row
    {
        BattleDemo::Battle battle;
        const char* states;
    };
    for (const Row& row : {Row{BattleDemo::Battle::EventDuel, "battle-demo: states WarState "},
                           Row{BattleDemo::Battle::AffairsDuel, "battle-demo: states WarState "}}) {
        engine::LogCapture log;
        const std::string summary = RunDemo(7, row.battle);
        SCOPED_TRACE(summary);
        EXPECT_EQ(summary.rfind(row.states, 0), 0u);
        const bool affairs = row.battle == BattleDemo::Battle::AffairsDuel;
        EXPECT_NE(summary.find(affairs ? " InternalAffairsState;" : " WorldMapState;"), std::string::npos);
        const std::vector<std::string> duels = PartsStartingWith(summary, "duel ");
        ASSERT_EQ(duels.size(), 1u);
        EXPECT_NE(duels.front().find("soldiers left 0:0"), std::string::npos);
        EXPECT_NE(summary.find("; settlement none;"), std::string::npos);
        // "duel 1 LEFT against RIGHT aides ...": the pair.
        const std::string& duel = duels.front();
        const size_t against = duel.find(" against ");
        const std::string left = duel.substr(std::string("duel 1 ").size(), against - std::string("duel 1 ").size());
        const size_t aides = duel.find(" aides ");
        const std::string right = duel.substr(against + 9, aides - against - 9);
        for (const std::string& part : Parts(summary)) {
            const size_t soldiers = part.find(" soldiers ");
            if (part.rfind("duel ", 0) == 0 || soldiers == std::string::npos) {
                continue;
            }
            const std::string name = part.substr(0, soldiers);
            const bool fought = name == left || name == right;
            // "NAME soldiers A>B knights C>D ...": each count as it was before.
            int before = -1, after = -2, knightsBefore = -1, knightsAfter = -2;
            ASSERT_EQ(std::sscanf(part.c_str() + soldiers, " soldiers %d>%d knights %d>%d", &before, &after,
                                  &knightsBefore, &knightsAfter),
                      4)
                << part;
            // The demo's "SoldierHalf" fields hold half of each count, and the doubling back drops the pair's odd
            // one; the others keep theirs.
            EXPECT_EQ(after, fought ? before - before % 2 : before) << part;
            EXPECT_EQ(knightsAfter, fought ? knightsBefore - knightsBefore % 2 : knightsBefore) << part;
        }
        EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
    }
}

} // namespace
