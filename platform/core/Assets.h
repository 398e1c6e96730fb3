#pragma once
// The folder the game's files live in (Sounds/, UI/ pictures, levels.json).
#include <string>

namespace engine {

class Assets {
public:
    // The set root, else the first "assets" folder beside the executable or in a folder above
    // it (so build trees inside the repository find the repository's assets), else "assets"
    // in the working folder.
    static std::string Root();
    // A phone host or a test points it elsewhere; "" goes back to the search.
    static void SetRoot(const std::string& path);
    // Root() + "/" + relative.
    static std::string Path(const std::string& relative);
};

}  // namespace engine
