/*
 * Checks that the Java bridge on the desktop only writes one ordinary log line per call, in call
 * order, and hands back a nil activity.
 */
#include "framework/AndroidUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using AndroidUtilsTest = EngineTest;

// A static call is logged as class and method joined by a dot; arguments are left out of the text.
TEST_F(AndroidUtilsTest, OnTheDesktopEachCallIsLoggedAndDoesNothing)
{
    EXPECT_TRUE(AndroidUtils::GetCurrentActivity().IsNil());
    AndroidUtils::AndroidCall("showAd", {Value(1), Value("banner")});
    AndroidUtils::AndroidCallStatic("com.example.Bridge", "vibrate", {});
    EXPECT_EQ(log.Texts(LogType::Log),
              (std::vector<std::string>{
                  "AndroidUtils: GetCurrentActivity has no Java side on this platform",
                  "AndroidUtils: AndroidCall showAd has no Java side on this platform",
                  "AndroidUtils: AndroidCallStatic com.example.Bridge.vibrate has no Java side on this platform",
              }));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

} // namespace
