#pragma once
// The executable's flags.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // stop after this much frame time (real, unscaled)
    bool summary = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> lang;  // "zh" or "en"
    std::string host = "desktop";
    std::optional<std::string> hostConfig;
    unsigned long long seed = 1;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
