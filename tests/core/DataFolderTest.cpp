// Where progress and the log are kept: the per-user data folder, never the working folder.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Application.h"

namespace {

// Sets (or with no value unsets) an environment variable for one test and puts it back after.
class Env {
public:
    Env(const char* name, std::optional<std::string> value) : name_(name) {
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
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    const char* name;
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
    for (std::optional<std::string> home : {std::optional<std::string>{}, std::optional<std::string>{"."}}) {
        Env xdg("XDG_DATA_HOME", std::nullopt);
        Env h("HOME", home);
        std::string folder = engine::Application::DefaultDataFolder();
        if (!folder.empty()) {
            EXPECT_EQ(folder.front(), '/') << folder;
            EXPECT_NE(folder.find("/.local/share/yellow-iron"), std::string::npos) << folder;
        }
    }
}

}  // namespace
