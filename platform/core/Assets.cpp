#include "Assets.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string& SetRootPath() {
    static std::string root;
    return root;
}

std::string FoundRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
            if (dir == dir.root_path()) break;
        }
    }
    return (fs::current_path(ec) / "assets").string();
}

}  // namespace

std::string Assets::Root() {
    if (!SetRootPath().empty()) return SetRootPath();
    static const std::string found = FoundRoot();
    return found;
}

void Assets::SetRoot(const std::string& path) { SetRootPath() = path; }

std::string Assets::Path(const std::string& relative) { return Root() + "/" + relative; }

}  // namespace engine
