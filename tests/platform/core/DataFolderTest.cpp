// Where progress and the log are kept: the per-user data folder, never the working folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "tests/support/TempDir.h"

namespace {

// Sets (or with no value unsets) an environment variable for one test and puts it back after.
class Env {
public:
    // The old value is copied into a string before anything is changed, because the pointer from
    // getenv may no longer hold once the environment is modified.
    Env(const char* name, std::optional<std::string> value) : name_(name) {
        // getenv gives null for an unset variable, so old_ stays empty and the destructor unsets
        // it again. A variable that was set to an empty string is kept apart from that and comes
        // back empty.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Env() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A second copy would put the old value back twice, perhaps in the middle of another test.
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    const char* name;
    // nullopt means the variable is unset, while an empty string means it is set but empty. The
    // EmptyXdg row expects both to lead to the folder under HOME.
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string folder;
};

class DataFolder : public ::testing::TestWithParam<Case> {};

TEST_P(DataFolder, FollowsTheXdgRules) {
    Env xdg("XDG_DATA_HOME", GetParam().xdg);
    Env home("HOME", GetParam().home);
    EXPECT_EQ(engine::Application::DefaultDataFolder(), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolder,
    ::testing::Values(Case{"XdgDataHome", "/data/me", "/home/me", "/data/me/yellow-iron"},
                      Case{"Home", std::nullopt, "/home/me", "/home/me/.local/share/yellow-iron"},
                      Case{"EmptyXdg", "", "/home/me", "/home/me/.local/share/yellow-iron"},
                      Case{"RelativeXdgIsIgnored", "data", "/home/me", "/home/me/.local/share/yellow-iron"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without HOME the user database gives the home; a relative HOME is no home either.
TEST(DataFolderWithoutHome, IsTheUsersOwnOrNoneButNeverUnderTheWorkingFolder) {
    // First HOME is missing altogether, then it is the relative path ".".
    for (std::optional<std::string> home : {std::optional<std::string>{}, std::optional<std::string>{"."}}) {
        Env xdg("XDG_DATA_HOME", std::nullopt);
        Env h("HOME", home);
        std::string folder = engine::Application::DefaultDataFolder();
        // An empty answer is allowed here, since there may be no home to find. Only a folder that
        // is given must be absolute and lie under the usual per-user path.
        if (!folder.empty()) {
            EXPECT_EQ(folder.front(), '/') << folder;
            EXPECT_NE(folder.find("/.local/share/yellow-iron"), std::string::npos) << folder;
        }
    }
}

}  // namespace

namespace {

// Where F9's screenshots go, from the environment and the desktop's user-dirs.dirs.
TEST(PicturesFolder, FollowsTheEnvironmentThenTheDesktopsUserDirsThenTheHome) {
    testing_support::TempDir home;
    // Declared after the folder it points to, so HOME is put back before that folder's object is
    // destroyed.
    Env homeVar("HOME", home.Path());
    // Unset so that a setting on the machine running the tests cannot lead away from the .config
    // folder made below.
    Env config("XDG_CONFIG_HOME", std::nullopt);
    std::filesystem::create_directories(home.Path() + "/.config");
    struct Case {
        const char* what;
        std::optional<std::string> variable;  // XDG_PICTURES_DIR
        std::optional<std::string> userDirs;  // the line in ~/.config/user-dirs.dirs
        std::string folder;                   // under the home
    };
    // A desktop line counts only if it names a real folder below the home: "$HOME/Bilder" gives
    // /Bilder/Yellow Iron, while a bare "$HOME/" or a relative "Bilder" falls back to
    // /Pictures/Yellow Iron.
    const Case cases[] = {
        {"nothing said", std::nullopt, std::nullopt, "/Pictures/Yellow Iron"},
        {"the desktop's folder", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/Bilder/Yellow Iron"},
        {"a folder turned off", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"", "/Pictures/Yellow Iron"},
        {"a relative one", std::nullopt, "XDG_PICTURES_DIR=\"Bilder\"", "/Pictures/Yellow Iron"},
        {"the variable first", home.Path() + "/Shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/Shots/Yellow Iron"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env variable("XDG_PICTURES_DIR", c.variable);
        // Clears what an earlier case wrote, so that a case without a desktop line finds no file
        // at all. Removing a file that does not exist is no error.
        std::filesystem::remove(home.Path() + "/.config/user-dirs.dirs");
        if (c.userDirs) {
            // The stream is a temporary, closed at the end of this statement, so the text is on
            // disk before PicturesFolder is asked. The comment and the desktop entry before the
            // line under test have to be skipped by the reader.
            std::ofstream(home.Path() + "/.config/user-dirs.dirs")
                << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" << *c.userDirs << "\n";
        }
        EXPECT_EQ(engine::Application::PicturesFolder(), home.Path() + c.folder);
    }
}

}  // namespace
