/*
 * Real time comes from two clocks: elapsed seconds from the steady clock, which never goes back,
 * and the date from the system clock, which can be reset. Manual time is one counter of seconds
 * added to a start date, so both move together.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

RealClock::RealClock() : m_start(std::chrono::steady_clock::now()) {}

double RealClock::SecondsSinceStart() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

DateTime RealClock::Now() const
{
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    // The remainder is negative for times before 1970; adding a million brings it into range.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1,  local.tm_mday,
                    local.tm_hour,        local.tm_min,      local.tm_sec,
                    static_cast<int>(micros < 0 ? micros + 1000000 : micros)};
}

ManualClock::ManualClock() : m_start(DateTime{2026, 1, 1, 0, 0, 0, 0}) {}

DateTime ManualClock::Now() const
{
    return m_start.AddSeconds(m_seconds);
}

void ManualClock::Advance(double seconds)
{
    // Zero and negative steps are ignored, so manual time never runs backwards.
    if (seconds > 0) {
        m_seconds += seconds;
    }
}

void ManualClock::SetNow(const DateTime& now)
{
    // Takes off the seconds already counted, so Now() gives the new date at once: with 90 s
    // counted, 12:00:00 is stored as 11:58:30.
    m_start = now.AddSeconds(-m_seconds);
}

} // namespace engine
