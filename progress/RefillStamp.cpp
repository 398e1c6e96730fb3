#include "RefillStamp.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace game {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads `count` digits at `at`; false if any of them is not a digit.
bool ReadNumber(const std::string& text, size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string FormatStamp(engine::Clock::TimePoint time) {
    // Floor, not truncate: a moment just before a whole second belongs to the second before.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<engine::Clock::TimePoint> ParseStamp(const std::string& text) {
    // MM/dd/yyyy HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int month, day, year, hour, minute, second;
    if (!ReadNumber(text, 0, 2, month) || !ReadNumber(text, 3, 2, day) || !ReadNumber(text, 6, 4, year) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
        return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the zone rules decide
    errno = 0;
    const std::time_t t = std::mktime(&local);
    // -1 is also one real second before 1970 (UTC); only errno tells a failure apart.
    if (t == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    // The clock counts nanoseconds, which reach about 292 years either side of 1970.
    using Seconds = std::chrono::seconds;
    constexpr auto kLimit = std::chrono::duration_cast<Seconds>(engine::Clock::TimePoint::duration::max()).count();
    // (Compared as 64 bits: where time_t is 32 bits, as in the browser build, it cannot overflow.)
    if (static_cast<long long>(t) >= kLimit || static_cast<long long>(t) <= -kLimit) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace game
