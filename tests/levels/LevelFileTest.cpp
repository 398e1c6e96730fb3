/*
 * Feeds the loaders of level, help and task data input they must refuse, and checks that each
 * falls back to its built-in content and logs an error naming the cause. One test parses JSON text
 * holding numbers too large or too small for their fields; the other loads real paths in a
 * temporary folder. Both clear the log before each case, so a line left by an earlier case cannot
 * satisfy a later check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/LevelData.h"
#include "content/site/TaskTexts.h"
#include "content/ui/hud/HelpTexts.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

class LevelFile : public testing_support::TestWorld {};

// Numbers that do not fit the field they land in are errors and keep the built-in value; a
// cast of 1e10 to int was undefined behaviour.
TEST_F(LevelFile, NumbersThatDoNotFitKeepTheBuiltInValueWithAnErrorLine) {
    const content::LevelData builtIn;
    struct Case {
        const char* text;
        const char* logged;
    };
    // The values sit just past or far past a type's range: -9223372036854775809 is one below the
    // smallest signed 64-bit integer, 18446744073709551615 is the largest unsigned one, and 1e39
    // exceeds a float's maximum of about 3.4e38.
    const Case cases[] = {
        {R"({"levels": [{"minutes": 1e10}]})", "minutes is not a number that fits"},
        {R"({"levels": [{"minutes": -9223372036854775809}]})", "minutes is not a number that fits"},
        {R"({"levels": [{"spawn": {"yaw": 1e39}}]})", "yaw is not a number that fits"},
        {R"({"levels": [{"spawn": {"position": [1e300, 0, 0]}}]})", "position is not three numbers"},
        {R"({"levels": [{"walls": [{"columns": 1e20, "rows": 18446744073709551615}]}]})", "columns is not a number that fits"},
        {R"({"terrain": {"resolution": 3e9, "groundHeight": -1e40}})", "resolution is not a number that fits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log->Clear();
        content::LevelData data = content::LevelData::Parse(c.text, "test.json");
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        // Every case compares all these fields, so a refused number must not disturb its
        // neighbours either.
        EXPECT_EQ(data.levels[0].minutes, builtIn.levels[0].minutes);
        EXPECT_EQ(data.levels[0].spawn.position, builtIn.levels[0].spawn.position);
        EXPECT_EQ(data.levels[0].spawn.yaw, builtIn.levels[0].spawn.yaw);
        EXPECT_EQ(data.terrain.resolution, builtIn.terrain.resolution);
        for (const auto& wall : data.levels[0].walls) {
            // Walls are compared with a default WallDef, since the columns case brings a wall of
            // its own. A level without walls checks nothing here.
            EXPECT_EQ(wall.columns, content::WallDef{}.columns);
            EXPECT_EQ(wall.rows, content::WallDef{}.rows);
        }
    }
}

// A data file that is a folder, or nested too deep to read, gives the built-in texts and
// levels with a line that says why; an exception from a stream used to end the game.
TEST_F(LevelFile, DataFilesThatCannotBeReadGiveTheBuiltInOnesAndSayWhy) {
    testing_support::TempDir dir;
    // The brackets balance, so depth is the only thing wrong with the text.
    const std::string deep = "{\"levels\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const content::LevelData builtIn;
    for (const char* name : {"levels.json", "help.json", "tasks.json"}) {
        for (bool folder : {true, false}) {
            SCOPED_TRACE(std::string(name) + (folder ? " as a folder" : " nested deep"));
            log->Clear();
            std::string path = dir.File(name);
            // The second pass finds the first pass's folder at this path, and a stream cannot open
            // a folder for writing.
            std::filesystem::remove_all(path);
            if (folder) {
                std::filesystem::create_directory(path);
            } else {
                // The temporary stream closes at the end of this statement, so the text is on disk
                // before the load.
                std::ofstream(path) << deep;
            }
            if (std::string(name) == "levels.json") {
                EXPECT_EQ(content::LevelData::Load(path).levels[0].minutes, builtIn.levels[0].minutes);
            } else if (std::string(name) == "help.json") {
                EXPECT_TRUE(content::HelpTexts::Load(path).chinese.empty());
            } else {
                EXPECT_EQ(content::TaskTexts::Load(path).levels[0].en, "Finish the task of level 1");
            }
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, folder ? "is a folder" : "nested deeper than 64"));
        }
    }
}

}  // namespace
