/*
 * Finds the game data by looking outward from the folder of the running executable, as
 * /proc/self/exe gives it. A root that was set wins; otherwise the first Root() call searches and
 * its answer is kept, even after a failed search, so later calls do not look again.
 */
#include "Assets.h"

#include <filesystem>
#include <system_error>

#include "Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string FoundRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        Log::Error("cannot tell where the executable is (" + ec.message() + "): no game data");
        return "assets";
    }
    auto candidates = Assets::Candidates(exe.parent_path().string());
    for (const std::string& c : candidates) {
        if (fs::is_regular_file(fs::path(c) / "levels.json", ec)) return c;
    }
    Log::Error("no game data beside " + exe.parent_path().string() + " (looked for assets/ and " +
               Assets::kInstallFolder + "): built-in levels, no sounds");
    return candidates.front();
}

}  // namespace

std::vector<std::string> Assets::Candidates(const std::string& executableFolder) {
    fs::path here = fs::path(executableFolder).lexically_normal();
    if (!here.has_filename() && here != here.root_path()) here = here.parent_path();  // "bin/" is "bin"
    std::vector<std::string> out = {(here / "assets").string()};
    if (here.has_parent_path()) out.push_back((here.parent_path() / kInstallFolder).lexically_normal().string());
    // For /src/build/bin this loop adds /src/build/assets, /src/assets and /assets, after the two
    // entries above. The root folder is its own parent, so without the break the loop would not
    // end.
    for (fs::path dir = here.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        out.push_back((dir / "assets").string());
        if (dir == dir.root_path()) break;
    }
    return out;
}

const std::string& Assets::Root() {
    if (!root_.empty()) return root_;
    if (found_.empty()) found_ = FoundRoot();
    return found_;
}

}  // namespace engine
