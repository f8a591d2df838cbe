/*
 * Checks that showing a line of dialogue passes it to a script function and stores a callback,
 * which runs when the dialogue calls back. The fixture defines a small script function that joins
 * its three arguments into the global `shown`, so a test can compare one string. The callback
 * lives in a static of Utility and would outlast a test, so the fixture clears it on both sides.
 */
#include "framework/ScriptHostFixture.h"
#include "framework/Utility.h"

#include <string>

using namespace engine;

namespace {

class UtilityDialogueTest : public ScriptHostTest
{
protected:
    UtilityDialogueTest()
    {
        Utility::m_dialogCallback = nullptr;
        Start();
        Run("DialogueControl = {}\n"
            "function DialogueControl.ShowSingleWordWithCallback(generalName, message, pos)\n"
            "  shown = generalName .. '|' .. message .. '|' .. pos\n"
            "end");
    }
    ~UtilityDialogueTest() override { Utility::m_dialogCallback = nullptr; }

    // What the scripts were last asked to show.
    std::string Shown()
    {
        Value shown = Lua().Globals().Get("shown");
        return shown.IsNil() ? "(nothing)" : shown.AsText();
    }
};

TEST_F(UtilityDialogueTest, ShowSingleWordAsksTheScriptsToShowTheLine)
{
    int calls = 0;
    Utility::ShowSingleWord("刘备", "天下大势", 1, [&calls] { ++calls; });
    EXPECT_EQ(Shown(), "刘备|天下大势|1");
    EXPECT_EQ(calls, 0);
}

TEST_F(UtilityDialogueTest, TheStoredCallbackRunsOnEveryCallBack)
{
    int first = 0;
    int second = 0;
    Utility::ShowSingleWord("曹操", "a", 0, [&first] { ++first; });
    // Replaces the first callback. Calling back does not use the stored one up, so two calls leave
    // first at 0 and second at 2.
    Utility::ShowSingleWord("孙权", "b", 2, [&second] { ++second; });
    Utility::OnDialogCallback();
    Utility::OnDialogCallback();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Shown(), "孙权|b|2");
}

TEST_F(UtilityDialogueTest, ACallBackWithoutAStoredCallbackDoesNothing)
{
    Utility::OnDialogCallback();
    EXPECT_EQ(Shown(), "(nothing)");
    Utility::ShowSingleWord("张角", "c", 0, nullptr);
    Utility::OnDialogCallback();
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

} // namespace
