/*
 * Drives the scripted player with small hand-made step lists and checks when each step acts and
 * how a walk ends. A step holds a name, a readiness test, an action and, if given, a limit of
 * frames; the tests run frames and watch what the actions recorded.
 */
#include "framework/play/ScriptedPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ScriptedPlayerTest : public EngineTest
{
protected:
    // The input driver is shared by the whole process, so a key still queued here would reach the
    // next test.
    ~ScriptedPlayerTest() override { Input::Driver().Clear(); }
    ScriptedPlayer* Start(std::vector<PlayerStep> steps)
    {
        auto* player = GameObject::Create("Player")->AddComponent<ScriptedPlayer>();
        player->SetSteps(std::move(steps));
        player->SetOnDone([this] { ++ended; });
        return player;
    }
    // Counts the calls of the done callback, which comes once for a finished walk and once for a
    // failed one.
    int ended = 0;
};

TEST_F(ScriptedPlayerTest, StepsActInOrderEachOnceItIsReadyAndTheInputOfTheLastHasBeenDelivered)
{
    std::vector<std::string> done;
    bool open = false;
    // A null readiness test lets "press" act at once. "wait" notes the queue length as it acts,
    // and 0 there shows that the Escape of the step before has already been delivered.
    ScriptedPlayer* player = Start({
        {"press", nullptr,
         [&] {
             done.push_back("press");
             Input::Driver().PressKey(KeyCode::Escape);
         }},
        {"wait", [&] { return open; },
         [&] { done.push_back("wait:" + std::to_string(Input::Driver().QueuedFrames())); }},
    });
    app.RunFrames(5);
    EXPECT_EQ(done, std::vector<std::string>{"press"});
    open = true;
    app.RunFrames(3);
    EXPECT_EQ(done, (std::vector<std::string>{"press", "wait:0"}));
    EXPECT_TRUE(player->IsDone());
    EXPECT_FALSE(player->IsFailed());
    EXPECT_EQ(ended, 1);
}

TEST_F(ScriptedPlayerTest, AStepThatIsNeverReadyFailsTheWalkByNameAfterItsFrames)
{
    bool acted = false;
    ScriptedPlayer* player = Start({
        {"the screen that never comes", [] { return false; }, nullptr, 10},
        {"after", nullptr, [&] { acted = true; }},
    });
    // Ten frames use up the limit without ending the walk; the failure shows within the next two.
    app.RunFrames(10);
    EXPECT_FALSE(player->IsDone());
    app.RunFrames(2);
    EXPECT_TRUE(player->IsFailed());
    EXPECT_EQ(player->Failure(), "step \"the screen that never comes\" was not ready within 10 frames");
    EXPECT_TRUE(log.Contains("Scripted player: step \"the screen that never comes\" was not ready within 10 frames"));
    // Further frames show that a failed walk stays ended: the step after it does not act and the
    // callback is not repeated.
    app.RunFrames(5);
    EXPECT_FALSE(acted);
    EXPECT_EQ(ended, 1);
}

} // namespace
