/*
 * Checks how command-line flags and input scripts are taken in: good input must come out field by
 * field, and bad input must be refused with an error. Flags go through ParseCommandLine in memory,
 * while scripts go through SaveScript, LoadScript and ParseScript, with the messages read from the
 * test world's log. The two tests that write files each make their own temporary folder, so they
 * share none.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>

namespace {

TEST(CommandLine, FlagsAreReadAndBadValuesAreRefused) {
    auto ok = app::ParseCommandLine({"--headless", "--level", "7", "--replay", "a.json", "--record", "b.json",
                                     "--stop-on-result", "--seconds", "2.5", "--lang", "zh", "--summary", "--window",
                                     "960x720"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.level, 7);
    EXPECT_EQ(ok.options.replay, "a.json");
    EXPECT_EQ(ok.options.record, "b.json");
    EXPECT_TRUE(ok.options.stopOnResult);
    EXPECT_EQ(ok.options.seconds, 2.5);
    EXPECT_EQ(ok.options.lang, "zh");
    EXPECT_EQ(ok.options.window, std::make_pair(960, 720));
    // An entry is one whole command line, so a flag standing alone, such as --replay, is a flag
    // whose value was left out.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--level", "0"}, {"--level", "11"}, {"--level", "x"}, {"--seconds", "-1"}, {"--lang", "fr"},
             {"--host", "phone"}, {"--replay"}, {"--what"},
             // a value that is not a finite, non-negative number would make a run endless or meaningless
             {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-inf"}, {"--seconds", "1e999"},
             {"--seconds", ""}, {"--seconds", "2s"}, {"--seconds", "-0.5"}, {"--screenshot-at", "nan", "a.png"},
             {"--screenshot-at", "-1", "a.png"}, {"--seed", "-1"}, {"--seed", "1.5"}, {"--level", "3.0"},
             {"--window", "960"}, {"--window", "960x"}, {"--window", "0x0"}, {"--window", "-960x720"},
             {"--window", "99999x720"}}) {
        EXPECT_NE(app::ParseCommandLine(bad).error, "") << bad[0];
    }
}

class InputScripts : public testing_support::TestWorld {};

TEST_F(InputScripts, ASavedScriptLoadsBackInTimeOrderAndBrokenOnesAreRefused) {
    testing_support::TempDir dir;
    std::vector<app::ScriptEvent> events = {{2.0, "release", "GasButton", 0},
                                            {1.0, "press", "GasButton", 0},
                                            {1.5, "slider", "BladeSlider", 12.5f}};
    // The events are saved out of order, at 2.0, 1.0 and 1.5. Loading sorts them by time into
    // press, slider, release, which the checks below read at indexes 0, 1 and 2.
    ASSERT_TRUE(app::SaveScript(dir.File("s.json"), {events}));
    auto loaded = app::LoadScript(dir.File("s.json"));
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->events.size(), 3u);
    EXPECT_EQ(loaded->events[0].action, "press");
    EXPECT_EQ(loaded->events[1].value, 12.5f);
    EXPECT_EQ(loaded->events[2].t, 2.0);
    // A script made from events alone carries no frame times.
    EXPECT_TRUE(loaded->frameMicros.empty());

    for (const char* text : {"{}", "[{\"t\": 1}]", "[{\"t\": 1, \"action\": \"jump\", \"name\": \"x\"}]", "not json"}) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before LoadScript opens the file.
        std::ofstream(dir.File("bad.json")) << text;
        EXPECT_FALSE(app::LoadScript(dir.File("bad.json")).has_value()) << text;
    }
    EXPECT_FALSE(app::LoadScript(dir.File("missing.json")).has_value());

    // A value beyond a float is an error and reads 0, never an out-of-range conversion.
    auto big = app::ParseScript(R"([{"t": 1, "action": "axis", "name": "Vertical1", "value": 1e300}])", "big.json");
    // 1e300 is far beyond the largest float, about 3.4e38. The script is still accepted and the
    // event kept; just its value falls back to 0.
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->events[0].value, 0.0f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "does not fit"));
}

TEST_F(InputScripts, AnUnusableScriptIsRefusedWithItsReasonLoggedShort) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.File("folder.json"));
    // 100,000 levels against a limit of 64: the loader has to give up by depth, since following
    // such a text by recursion could exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* what;
        std::string text;  // "folder": the path is a folder
        const char* logged;
    };
    const Case cases[] = {
        {"a folder", "folder", "is a folder"},
        {"missing", "", "does not exist"},
        {"an event nested 100,000 deep", R"([{"t": 1, "action": "tap", "name": )" + deep + "}]", "nested deeper than 64"},
        {"a list nested 100,000 deep", deep, "nested deeper than 64"},
        {"a huge malformed event", R"([{"t": 1, "action": "tap", "name": [")" + std::string(100000, 'x') + R"("]}])",
         "malformed event"},
        {"a huge unknown action", R"([{"t": 1, "name": "x", "action": ")" + std::string(100000, 'x') + R"("}])",
         "unknown action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        std::string path = c.text == "folder" ? dir.File("folder.json") : dir.File("script.json");
        // Clears away the script.json of the case before, so the missing file is really missing
        // wherever that case stands in the list.
        std::filesystem::remove(dir.File("script.json"));
        if (!c.text.empty() && c.text != "folder") std::ofstream(path) << c.text;
        EXPECT_FALSE(app::LoadScript(path).has_value());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        // The log was cleared for this case, so the limit covers just its own lines. A message
        // that quoted the 100,000-character name in full would break it.
        for (const auto& line : log->lines) EXPECT_LT(line.text.size(), 400u) << "the script is logged cut short";
    }
}

TEST_F(InputScripts, AnEventForAControlThatIsNotThereWarnsAndChangesNothing) {
    app::ScriptPlayer player(world(), app::InputScript{});
    EXPECT_FALSE(player.Apply({0, "press", "Nowhere", 0}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Nowhere"));
}

}  // namespace
