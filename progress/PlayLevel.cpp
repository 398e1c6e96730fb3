#include "PlayLevel.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"

namespace game {

int PlayLevel() {
    int level = engine::Store::Current().GetInt(ProgressKeys::PlayLevelNumber);
    if (level < 1 || level > kLevelCount) {
        engine::Log::Error("stored level number " + std::to_string(level) + " names no level; playing level 1");
        return 1;
    }
    return level;
}

void SetPlayLevel(int level) {
    auto& store = engine::Store::Current();
    store.SetInt(ProgressKeys::PlayLevelNumber, level);
    store.Flush();
}

}  // namespace game
