/*
 * Checks how outside data is let in: a file read into bytes under a size cap, and JSON text parsed
 * under a size cap and a nesting limit. Both readers give back an empty result plus a reason when
 * they refuse, and the case tables compare that reason word for word, an empty one meaning
 * success. The last test covers how JSON values and plain texts are shortened for log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/FileRead.h"
#include "platform/json/OutsideJson.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

TEST(FileRead, GivesTheBytesOrSaysWhatIsWrong) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    // The explicit length keeps the zero byte and the "b" after it; built from the literal alone,
    // the string would end at "a". The temporary stream closes at the end of the statement, so the
    // bytes are written out before the reads below.
    std::ofstream(dir.File("file"), std::ios::binary) << std::string("a\0b", 3);
    std::ofstream(dir.File("big"), std::ios::binary) << std::string(101, 'x');
    std::ofstream(dir.File("locked")) << "x";
    std::filesystem::permissions(dir.File("locked"), std::filesystem::perms::none);
    const bool root = ::geteuid() == 0;  // root reads a file whatever its permissions
    struct Case {
        const char* name;
        const char* why;  // "" when it reads
    };
    const Case cases[] = {
        {"file", ""},
        {"folder", "is a folder"},
        {"absent", "does not exist"},
        {"big", "is larger than 100 bytes"},
        {"locked", root ? "" : "may not be read (permission denied)"},
        {"file/below", "cannot be read (Not a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto bytes = engine::ReadFileBytes(dir.File(c.name), why, 100);
        EXPECT_EQ(bytes.has_value(), !*c.why);
        EXPECT_EQ(why, c.why);
    }
    std::string why;
    EXPECT_EQ(engine::ReadFileBytes(dir.File("file"), why), std::string("a\0b", 3));
    // A pipe has no size ahead; the cap still holds while reading.
    EXPECT_FALSE(engine::ReadFileBytes("/dev/zero", why, 1 << 20).has_value());
    EXPECT_EQ(why, "is larger than 1048576 bytes");
}

std::string Nested(size_t depth, char open = '[', const std::string& inside = "1") {
    std::string text;
    // Each object level needs a key, so Nested(2, '{') gives {"a":{"a":1}}.
    for (size_t i = 0; i < depth; ++i) text += open == '[' ? "[" : "{\"a\":";
    return text + inside + std::string(depth, open == '[' ? ']' : '}');
}

TEST(OutsideJson, ValuesDeeperThanTheLimitOrLargerThanTheCapAreRefusedBeforeParsing) {
    struct Case {
        const char* what;
        std::string text;
        const char* why;  // "" when it reads
        size_t cap = engine::kMaxJsonBytes;
    };
    // 64 and 65 levels pin the limit from both sides. The unclosed text must be refused for its
    // depth, not its syntax, which holds only if depth is checked before parsing. The last text is
    // 202 characters long against a cap of 100.
    const Case cases[] = {
        {"64 deep", Nested(64), ""},
        {"65 deep", Nested(65), "is nested deeper than 64 levels"},
        {"100,000 deep", Nested(100000), "is nested deeper than 64 levels"},
        {"records 65 deep", Nested(65, '{'), "is nested deeper than 64 levels"},
        {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\\\"[[\"]", ""},
        {"not JSON", "[1,", "is not JSON"},
        {"unclosed and deep", std::string(100000, '['), "is nested deeper than 64 levels"},
        {"above the cap", "[" + std::string(200, ' ') + "]", "is larger than 100 bytes", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        auto value = engine::ReadJson(c.text, why, c.cap);
        EXPECT_EQ(value.has_value(), !*c.why);
        EXPECT_EQ(why, c.why);
    }
}

TEST(OutsideJson, AValueForALogLineIsCutShortHoweverLargeOrDeepItIs) {
    // Built in code, so no reader refused it: 100,000 lists deep and a long text at the bottom.
    json deep = json::array({std::string(100000, 'x')});
    // Moving hands the finished inner value to the new outer list; a copy would walk the whole
    // depth on each round.
    for (int i = 0; i < 100000; ++i) deep = json::array({std::move(deep)});
    std::string shown = engine::JsonShort(deep);
    EXPECT_EQ(shown, std::string(80, '[') + "...");

    EXPECT_EQ(engine::JsonShort(json{{"a", 1}, {"b", "two"}}), R"({"a":1,"b":"two"})");
    // The limit of 10 covers the opening quote and nine letters; the dots come on top of it.
    EXPECT_EQ(engine::JsonShort(json(std::string(100, 'y')), 10), "\"yyyyyyyyy...");
    EXPECT_EQ(engine::JsonShort(json("\xff")), "\"\xEF\xBF\xBD\"") << "broken UTF-8 is replaced, not thrown";
    EXPECT_EQ(engine::TextShort("short"), "short");
    // Each of these characters takes three bytes in UTF-8, so a cut at byte 4 would split the
    // second one.
    EXPECT_EQ(engine::TextShort("黄铁工地", 4), "黄...") << "cut before a character, not inside one";
}

}  // namespace
