/*
 * Looks up a level's recorded hash, with the level number as the JSON key.
 */
#include "PoseHashes.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace levels_test {

std::string RecordedPoseHash(engine::Assets& assets, int level) {
    std::ifstream in(assets.Path("../tests/levels/pose-hashes.json"));
    // With exceptions off, a missing or malformed file gives a discarded value, which the
    // is_object check turns into "(none)".
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    const std::string key = std::to_string(level);
    if (!record.is_object() || !record.contains(key) || !record[key].is_string()) return "(none)";
    return record[key].get<std::string>();
}

}  // namespace levels_test
