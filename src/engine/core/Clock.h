#pragma once

#include "engine/core/DateTime.h"

#include <chrono>
#include <memory>

namespace engine {

// The source of time: seconds since start-up and the local date and time. The game uses the real clock;
// tests and headless runs use the manual one, so every timer, routine, tween and log name sees the same time.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double SecondsSinceStart() const = 0;
    virtual DateTime Now() const = 0;
};

class RealClock : public Clock
{
public:
    RealClock();
    double SecondsSinceStart() const override;
    DateTime Now() const override;

private:
    std::chrono::steady_clock::time_point m_start;
};

class ManualClock : public Clock
{
public:
    // Starts at 2026-01-01 00:00:00 unless told otherwise.
    ManualClock();
    double SecondsSinceStart() const override { return m_seconds; }
    DateTime Now() const override;

    void Advance(double seconds);
    // Sets the local date and time; time since start-up is unchanged.
    void SetNow(const DateTime& now);

private:
    double m_seconds = 0;
    DateTime m_start;
};

} // namespace engine
