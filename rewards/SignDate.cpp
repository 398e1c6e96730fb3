#include "SignDate.h"

#include "bridge/AdShow.h"
#include "platform/core/World.h"
#include "progress/RefillStamp.h"

namespace game::SignDate {

// The refill stamp's form without its time of day: one strict reader for both.
std::string Format(engine::Clock::TimePoint time) { return FormatStamp(time).substr(0, 10); }

std::string Today(engine::World& world) { return Format(world.clock().Now()); }

std::optional<engine::Clock::TimePoint> Parse(const std::string& text) {
    if (text.size() != 10) return std::nullopt;
    return ParseStamp(text + " 00:00:00");
}

std::optional<int> DaysSince(engine::World& world, const std::string& start) {
    auto startDay = Parse(start);
    auto today = Parse(Today(world));
    if (!startDay || !today) return std::nullopt;
    return AdShow::AdDayDiff(*today, *startDay);
}

}  // namespace game::SignDate
