/*
 * Reads, writes and shifts calendar dates by way of one number, the count of 100 ns ticks since
 * 0001-01-01. Ticks turns the fields into that count and FromTicks turns it back, with a pair of
 * day-number helpers doing the calendar work. AddSeconds goes there and back, so carries over
 * minutes, months and leap years need no code of their own. Parse and Format deal only with text
 * and the fields.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

// Days from 0001-01-01 in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int y, int m, int d)
{
    // The year is counted from March, so a leap day falls at its end and shifts no later month.
    // January and February belong to the year before: 0001-01-01 becomes year 0, month index 10,
    // day-of-year 306, and 306 - 719468 + 719162 gives day 0.
    y -= m <= 2 ? 1 : 0;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970-01-01 less 719468.
    return era * 146097 + doe - 719468 + 719162;
}

void CivilFromDays(int64_t days, int& y, int& m, int& d)
{
    int64_t z = days - 719162 + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Taking out the leap days before dividing by 365 keeps the year of the era in 0 to 399. The
    // era's last day, 146096, gives (146096 - 100 + 4 - 1) / 365 = 399, where a plain division
    // would give 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

int ParseField(std::string_view text, size_t pos, size_t len)
{
    int v = 0;
    if (pos + len > text.size()) {
        throw std::invalid_argument("bad date and time: " + std::string(text));
    }
    auto [p, ec] = std::from_chars(text.data() + pos, text.data() + pos + len, v);
    // The number has to fill the whole field, so "1x" fails instead of giving 1.
    if (ec != std::errc() || p != text.data() + pos + len) {
        throw std::invalid_argument("bad date and time: " + std::string(text));
    }
    return v;
}

void AppendNumber(std::string& out, int64_t value, size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

} // namespace

DateTime DateTime::Parse(std::string_view t)
{
    DateTime dt;
    dt.year = ParseField(t, 0, 4);
    dt.month = ParseField(t, 5, 2);
    dt.day = ParseField(t, 8, 2);
    dt.hour = ParseField(t, 11, 2);
    dt.minute = ParseField(t, 14, 2);
    dt.second = ParseField(t, 17, 2);
    bool separatorsOk = t.size() >= 19 && t[4] == '-' && t[7] == '-' && t[10] == ' ' && t[13] == ':' && t[16] == ':';
    if (!separatorsOk || dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31 || dt.hour > 23 ||
        dt.minute > 59 || dt.second > 59) {
        throw std::invalid_argument("bad date and time: " + std::string(t));
    }
    if (t.size() > 19) {
        if (t[19] != '.' || t.size() == 20 || t.size() > 26) {
            throw std::invalid_argument("bad date and time: " + std::string(t));
        }
        size_t digits = t.size() - 20;
        dt.microsecond = ParseField(t, 20, digits);
        // Scales a short fraction up to microseconds: ".5" is read as 5 and multiplied by ten five
        // times, giving 500000.
        for (size_t i = digits; i < 6; ++i) {
            dt.microsecond *= 10;
        }
    }
    return dt;
}

int64_t DateTime::Ticks() const
{
    int64_t days = DaysFromCivil(year, month, day);
    return days * kTicksPerDay + (int64_t{hour} * 3600 + minute * 60 + second) * kTicksPerSecond +
           int64_t{microsecond} * 10;
}

DateTime DateTime::FromTicks(int64_t ticks)
{
    DateTime dt;
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    int64_t secs = rest / kTicksPerSecond;
    dt.hour = static_cast<int>(secs / 3600);
    dt.minute = static_cast<int>(secs / 60 % 60);
    dt.second = static_cast<int>(secs % 60);
    dt.microsecond = static_cast<int>(rest % kTicksPerSecond / 10);
    return dt;
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return FromTicks(Ticks() + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)));
}

std::string DateTime::Format(std::string_view pattern) const
{
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        // The run length plays no part for a quote: copying goes up to the next quote, or to the
        // end of the pattern when none follows, and two quotes in a row add nothing.
        if (c == '\'') {
            size_t end = pattern.find('\'', i + 1);
            if (end == std::string_view::npos) {
                end = pattern.size();
            }
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        switch (c) {
        case 'y':
            // One or two letters give the year within its century, so 2024 becomes 24; longer runs
            // pad the full year, so year 7 under yyyy becomes 0007.
            AppendNumber(out, run <= 2 ? year % 100 : year, run);
            break;
        case 'M':
            AppendNumber(out, month, run);
            break;
        case 'd':
            AppendNumber(out, day, run);
            break;
        case 'H':
            AppendNumber(out, hour, run);
            break;
        case 'm':
            AppendNumber(out, minute, run);
            break;
        case 's':
            AppendNumber(out, second, run);
            break;
        case 'f': {
            // Fractions: the leading digits of the seven-digit tick fraction.
            int64_t fraction = int64_t{microsecond} * 10;
            size_t digits = std::min<size_t>(run, 7);
            std::string all;
            // Padding to seven digits before cutting keeps leading zeros: 5000 microseconds is
            // 50000 ticks, then 0050000, and fff gives 005.
            AppendNumber(all, fraction, 7);
            out += all.substr(0, digits);
            break;
        }
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace engine
