/*
 * Tries the disk upwards from 1 and creates nothing, so two calls with no save between them return
 * the same path.
 */
#include "Screenshots.h"

#include <filesystem>

namespace engine {

std::string NextScreenshotPath(const std::string& folder) {
    std::filesystem::path base = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = base / ("screenshot" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(candidate, ec)) return candidate.string();
    }
}

}  // namespace engine
