// The task texts file: what it gives, and the plain lines that stand in for what it gets wrong.
#include <fstream>

#include <gtest/gtest.h>

#include "content/site/TaskTexts.h"
#include "platform/core/World.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

struct FileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* level1En;
    // True is also what level 2 gets when the file has no usable flag, so only the Good case,
    // which expects false, shows that the file's own value is used.
    bool level2Ready;
    const char* logged;  // an error line that must be written, or "" for none
};

class TaskTextsFile : public testing_support::TestWorld, public ::testing::WithParamInterface<FileCase> {};

TEST_P(TaskTextsFile, GivesItsLinesAndPlainOnesForWhatItLacks) {
    testing_support::TempDir dir;
    std::string path = dir.File("tasks.json");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load opens the path. For nullptr no stream is made and the file does not exist.
    if (GetParam().text) std::ofstream(path) << GetParam().text;
    content::TaskTexts t = content::TaskTexts::Load(path);
    EXPECT_EQ(t.levels[0].en, GetParam().level1En);
    EXPECT_EQ(t.levels[1].ready, GetParam().level2Ready);
    EXPECT_FALSE(t.levels[9].en.empty()) << "every level has a line";
    if (*GetParam().logged) {
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, GetParam().logged));
    } else {
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "task"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TaskTextsFile,
    ::testing::Values(
        FileCase{"Good", R"({"levels": [{"zh": "推", "en": "Push", "ready": true}, {"zh": "挖", "en": "Dig", "ready": false}]})",
                 "Push", false, ""},
        FileCase{"Missing", nullptr, "Finish the task of level 1", true, "cannot read the task texts"},
        FileCase{"NotJson", "{levels: ", "Finish the task of level 1", true, "it is not JSON"},
        FileCase{"NoList", R"({"levels": 3})", "Finish the task of level 1", true, "no list of levels"},
        FileCase{"WrongTypes", R"({"levels": [{"zh": 1, "en": ""}, {"ready": "no"}]})", "Finish the task of level 1", true,
                 "level 2.ready is not true or false"},
        FileCase{"LevelNotAnObject", R"({"levels": ["Push"]})", "Finish the task of level 1", true,
                 "level 1 is not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaskTexts, TheShippedFileHasALineInBothLanguagesForEveryLevel) {
    engine::World world;
    content::TaskTexts t = content::TaskTexts::LoadDefault(world);
    for (const content::TaskText& level : t.levels) {
        EXPECT_FALSE(level.zh.empty());
        EXPECT_FALSE(level.en.empty());
        EXPECT_NE(level.en.rfind("Finish the task", 0), 0u) << "a real line, not the stand-in";
    }
}

}  // namespace

namespace {

// The menu calls a level ready; then its script must be there for the level tests to win it.
TEST(TaskTexts, EveryLevelCalledReadyHasTheScriptThatWinsIt) {
    engine::World world;
    content::TaskTexts t = content::TaskTexts::LoadDefault(world);
    for (size_t i = 0; i < t.levels.size(); ++i) {
        if (!t.levels[i].ready) continue;
        // The scripts are numbered from 1, so index 0 looks for level1.json. The path climbs out
        // of the assets folder into the tests.
        std::string script = world.assets().Path("../tests/levels/level" + std::to_string(i + 1) + ".json");
        EXPECT_TRUE(std::ifstream(script).good()) << "level " << i + 1 << " is ready but has no script " << script;
    }
}

}  // namespace
