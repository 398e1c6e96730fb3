#pragma once
// The executable's flags.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace app {

struct ScreenshotAt {
    double seconds = 0;  // game time
    std::string path;
};

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // stop after this much frame time (real, unscaled)
    bool summary = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> lang;  // "zh" or "en"
    std::string host = "desktop";
    std::optional<std::string> hostConfig;
    unsigned long long seed = engine::Random::kDefaultSeed;
    std::optional<std::string> font;         // overrides the system's CJK font
    std::vector<ScreenshotAt> screenshotsAt;  // window only
    std::optional<std::pair<int, int>> window;  // its size in points, to try other screen shapes
    std::optional<int> level;                 // straight into this level (1..10)
    std::optional<std::string> replay;        // play this input script
    std::optional<std::string> record;        // write the player's input as a script
    bool stopOnResult = false;                // end a moment after the first result panel
    bool showcase = false;                    // open the showcase excavator's scene
    bool help = false;
    bool version = false;
    bool verbose = false;  // every log line on the console, not only warnings and errors
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();  // the usage lines
std::string Help();   // the usage, then every flag with one line of meaning

}  // namespace app
