// Where the game's data is found: from the executable's place, never the working folder.
#include <gtest/gtest.h>

#include "platform/core/Assets.h"

namespace {

// One row of the parameterised test. The name becomes part of the test's own name, so it must be
// unique and hold only letters, digits or underscores.
struct Layout {
    const char* name;
    const char* executableFolder;
    // The whole answer in order. Vectors are compared entire, so a missing, extra or swapped
    // folder fails.
    std::vector<std::string> searched;
};

class AssetFolders : public ::testing::TestWithParam<Layout> {};

TEST_P(AssetFolders, AreLookedForBesideTheExecutableThenInTheInstallLayoutThenAbove) {
    EXPECT_EQ(engine::Assets::Candidates(GetParam().executableFolder), GetParam().searched);
}

// For /usr/local/bin the list goes: the folder itself, share/yellow-iron beside it, then each
// parent up to the root. A trailing slash must not add an empty step.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolders,
    ::testing::Values(
        Layout{"Installed", "/usr/local/bin",
               {"/usr/local/bin/assets", "/usr/local/share/yellow-iron/assets", "/usr/local/assets", "/usr/assets",
                "/assets"}},
        Layout{"BuildTree", "/src/yi/build/release/app",
               {"/src/yi/build/release/app/assets", "/src/yi/build/release/share/yellow-iron/assets",
                "/src/yi/build/release/assets", "/src/yi/build/assets", "/src/yi/assets", "/src/assets", "/assets"}},
        Layout{"TrailingSlash", "/opt/yi/bin/",
               {"/opt/yi/bin/assets", "/opt/yi/share/yellow-iron/assets", "/opt/yi/assets", "/opt/assets", "/assets"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
