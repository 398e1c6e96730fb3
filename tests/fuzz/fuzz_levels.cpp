// The level file assets/levels.json.
#include "FuzzWorld.h"
#include "content/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    content::LevelData levels = content::LevelData::Parse(fuzz::Text(data, size), "fuzz.json");
    // The ranges must hold for whatever text was parsed: no level has negative minutes, and a wall
    // is at most 40 by 20. The terrain check applies even when no level was read.
    for (const auto& level : levels.levels) {
        if (level.minutes < 0) __builtin_trap();
        for (const auto& wall : level.walls) {
            if (wall.columns < 1 || wall.columns > 40 || wall.rows < 1 || wall.rows > 20) __builtin_trap();
        }
    }
    if (levels.terrain.resolution < 33 || levels.terrain.resolution > 2049) __builtin_trap();
    return 0;
}
