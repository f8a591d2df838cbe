#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time, to the microsecond.
struct DateTime
{
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    // Parses "yyyy-MM-dd HH:mm:ss" with an optional ".ffffff"; throws std::invalid_argument otherwise.
    static DateTime Parse(std::string_view text);
    // Days and time as 100 ns ticks since 0001-01-01 00:00:00 (the count save records use as an id).
    int64_t Ticks() const;
    static DateTime FromTicks(int64_t ticks);
    DateTime AddSeconds(double seconds) const;

    // Custom format: yyyy, MM, dd, HH, mm, ss, f to fffffff (fractions), anything else copied;
    // text in single quotes is copied as is.
    std::string Format(std::string_view pattern) const;

    bool operator==(const DateTime&) const = default;
};

} // namespace engine
