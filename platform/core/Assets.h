#pragma once
// The folder the game's files live in (Sounds/, UI/ pictures, models/, levels.json). Found from
// where the executable is, never from the working folder, so the game plays the same started
// from anywhere. Each world looks once, on first use, and keeps what it found.
#include <string>
#include <vector>

namespace engine {

class Assets {
public:
    // The set root, else the first of Candidates() that is a folder holding "levels.json";
    // when none is, the first candidate (with an error line: built-in levels, no sounds).
    const std::string& Root();
    // A phone host or a test points it elsewhere; "" goes back to the search.
    void SetRoot(const std::string& path) { root_ = path; }
    // Root() + "/" + relative.
    std::string Path(const std::string& relative) { return Root() + "/" + relative; }

    // Where the data may be for an executable in that folder, in the order searched: beside it
    // ("assets"), the install layout (bin/ beside share/yellow-iron/assets), then "assets" in
    // each folder above it (a build tree inside the source tree).
    static std::vector<std::string> Candidates(const std::string& executableFolder);
    static constexpr const char* kInstallFolder = "share/yellow-iron/assets";

private:
    std::string root_;   // as set
    std::string found_;  // what the search found; empty until it ran
};

}  // namespace engine
