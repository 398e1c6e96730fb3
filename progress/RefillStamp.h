#pragma once
// The energy refill stamp as it is stored: local time as "MM/dd/yyyy HH:mm:ss"
// ("12/23/2026 08:05:09"). One fixed form, so a change of the system's language or date format
// never makes an old stamp unreadable.
#include <optional>
#include <string>

#include "platform/core/Clock.h"

namespace game {

// Whole seconds; the fraction is dropped.
std::string FormatStamp(engine::Clock::TimePoint time);

// Only the exact form above with real dates and times (no 02/30, no 24:00:00, nothing before or
// after) that the clock can hold (years 1678 to 2261); anything else gives nothing. A local time that a daylight-saving change skipped is
// taken as the moment the clock read an hour later.
std::optional<engine::Clock::TimePoint> ParseStamp(const std::string& text);

}  // namespace game
