#include "PlayLevel.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"

namespace game {

namespace {
// Read several times a frame: a damaged value is reported once, not once a read (a part of the
// world).
struct ReportedLevel {
    std::optional<int> lastReported;
};
}  // namespace

int PlayLevel(engine::World& world) {
    int level = world.Part<engine::Store>().Current().GetInt(ProgressKeys::PlayLevelNumber);
    std::optional<int>& lastReported = world.Part<ReportedLevel>().lastReported;
    if (level < 1 || level > kLevelCount) {
        if (level != lastReported) {
            engine::Log::Error("stored level number " + std::to_string(level) + " names no level; playing level 1");
            lastReported = level;
        }
        return 1;
    }
    lastReported.reset();
    return level;
}

void SetPlayLevel(engine::World& world, int level) {
    auto& store = world.Part<engine::Store>().Current();
    store.SetInt(ProgressKeys::PlayLevelNumber, level);
    store.Flush();
}

}  // namespace game
