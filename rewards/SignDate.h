#pragma once
// The sign-in calendar's dates: the local calendar date as it is stored ("MM/dd/yyyy",
// "12/23/2026"), read back strictly, and whole days between two dates. Today comes from the
// world's engine::Clock, which tests pin and move.
#include <optional>
#include <string>

#include "platform/core/Clock.h"

namespace engine {
class World;
}

namespace game::SignDate {

// The local date of the moment in the stored form.
std::string Format(engine::Clock::TimePoint time);
// Today, in the stored form.
std::string Today(engine::World& world);
// Local midnight of a stored date; nothing for any other text (a damaged or hand-written key,
// another date format).
std::optional<engine::Clock::TimePoint> Parse(const std::string& text);
// Whole calendar days from the stored start date to today (negative when it lies ahead);
// nothing when the start date does not parse.
std::optional<int> DaysSince(engine::World& world, const std::string& start);

}  // namespace game::SignDate
