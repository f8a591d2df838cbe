/*
 * Checks the time and chance that game code sees, with expected values that do not depend on when
 * the test runs. The clock tests set the fixture's manual clock and move it by frames, reading the
 * result through date formats. The random tests compare equally seeded generators draw by draw and
 * count how integer draws spread.
 */
#include "support/EngineFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, TheManualClockSetsDateAndTimeAndAdvancesThemWithFrames)
{
    app.GetManualClock()->SetNow(DateTime::Parse("2026-01-02 03:04:05"));
    EXPECT_EQ(app.GetClock().Now().Format("yyyyMMddHHmmss"), "20260102030405");
    app.Advance(0.5);
    EXPECT_EQ(app.GetClock().Now().Format("yyyy/MM/dd HH:mm:ss"), "2026/01/02 03:04:05");
    EXPECT_EQ(app.GetClock().Now().Format("HH:mm:ss.ff"), "03:04:05.50");
    EXPECT_EQ(app.GetClock().Now().Format("mm:ss fff"), "04:05 500");
    // Setting the date above does not count as elapsed time; just the advanced half second does.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-9);
    // A single frame of 86400 s is one whole day, so the date moves on by one.
    app.RunFrame(86400);
    EXPECT_EQ(app.GetClock().Now().Format("yyyy-MM-dd"), "2026-01-03");
}

TEST(DateTimeTest, TicksCountHundredNanosecondsFromYearOne)
{
    struct Case
    {
        const char* text;
        int64_t ticks;
    };
    // A day is 86400 s of 10,000,000 ticks, hence 864000000000. The last row adds a half second,
    // 5,000,000 ticks, on a leap day.
    const Case cases[] = {
        {"0001-01-01 00:00:00", 0},
        {"0001-01-02 00:00:00", 864000000000},
        {"1970-01-01 00:00:00", 621355968000000000},
        {"2000-02-29 12:00:00.5", 630874224005000000},
    };
    for (const Case& c : cases) {
        DateTime dt = DateTime::Parse(c.text);
        EXPECT_EQ(dt.Ticks(), c.ticks) << c.text;
        EXPECT_EQ(DateTime::FromTicks(c.ticks), dt) << c.text;
    }
    EXPECT_THROW(DateTime::Parse("2026-13-01 00:00:00"), std::invalid_argument);
    // A date without a time of day is refused too, not read as midnight.
    EXPECT_THROW(DateTime::Parse("2026-01-01"), std::invalid_argument);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange)
{
    // Each draw moves a generator on, so both must make the same calls in the same order to stay
    // equal.
    RandomGenerator a(42);
    RandomGenerator b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        float f = a.Range(1.0f, 2.0f);
        EXPECT_EQ(f, b.Range(1.0f, 2.0f));
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        double u = a.Value01();
        EXPECT_EQ(u, b.Value01());
        EXPECT_LT(u, 1.0);
    }
    // An empty or reversed range yields its first bound, so callers need no check of their own.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_EQ(a.Range(1.0f, 1.0f), 1.0f);
}

TEST(RandomTest, IntegerRangesHitEveryValue)
{
    RandomGenerator g(7);
    int seen[6] = {};
    for (int i = 0; i < 600; ++i) {
        // The index stays inside the array because the upper bound, 6, is excluded.
        ++seen[g.Range(0, 6)];
    }
    for (int count : seen) {
        // An even spread would be 100 each; 60 leaves room for chance, and the fixed seed keeps
        // the outcome repeatable.
        EXPECT_GT(count, 60);
    }
}

} // namespace
