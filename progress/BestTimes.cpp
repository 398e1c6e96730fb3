/*
 * Keeps one best win time per level and the ghost switch in the world's current key-value store,
 * with nothing cached between calls. A time has to pass IsTime both on its way in and on its way
 * out, so a damaged entry counts as no best and the next valid win replaces it.
 */
#include "BestTimes.h"

#include <cmath>
#include <cstdio>

#include "ProgressKeys.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

namespace game {

namespace {

// A level's countdown is minutes long; a day is far past any time a win can take.
constexpr double kLongestTime = 24.0 * 3600.0;

bool IsTime(double seconds) { return std::isfinite(seconds) && seconds > 0.0 && seconds < kLongestTime; }

}  // namespace

std::optional<double> BestTime(engine::World& world, int level) {
    engine::KeyValueStore& store = world.Part<engine::Store>().Current();
    const std::string key = ProgressKeys::BestTime(level);
    if (!store.Contains(key)) return std::nullopt;
    const double seconds = store.GetFloat(key);
    if (!IsTime(seconds)) {
        engine::Log::Warning("the best time of level " + std::to_string(level) + " (" + std::to_string(seconds) +
                             " s) cannot be a time; it is ignored");
        return std::nullopt;
    }
    return seconds;
}

bool OfferBestTime(engine::World& world, int level, double seconds) {
    if (!IsTime(seconds)) return false;
    std::optional<double> best = BestTime(world, level);
    // The store holds floats, so both sides are compared as floats. A double such as 72.1 changes
    // slightly when stored, and without the casts a repeat of the same time could count as a new
    // best.
    if (best && static_cast<float>(*best) <= static_cast<float>(seconds)) return false;
    engine::KeyValueStore& store = world.Part<engine::Store>().Current();
    store.SetFloat(ProgressKeys::BestTime(level), static_cast<float>(seconds));
    store.Flush();
    return true;
}

bool GhostsShown(engine::World& world) { return world.Part<engine::Store>().Current().GetInt(ProgressKeys::GhostsOff) == 0; }

void SetGhostsShown(engine::World& world, bool shown) {
    engine::KeyValueStore& store = world.Part<engine::Store>().Current();
    store.SetInt(ProgressKeys::GhostsOff, shown ? 0 : 1);
    store.Flush();
}

std::string RunTimeText(double seconds) {
    // NaN and negative times become 0 here, and the fraction is cut: 72.9 gives 72, shown as 1:12.
    const long whole = std::lround(std::floor(std::max(0.0, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace game
