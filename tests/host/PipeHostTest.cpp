/*
 * Drives a PipeHost in memory, with no second process: requests made through Call are read back
 * from a string stream, and answer lines handed to HandleLine must either reach the recorder on
 * the "Bridge" object or come back on that same stream as an error. A frame is stepped before the
 * recorder is checked.
 */
#include "host/PipeHost.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/platform/host/AnswerRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using nlohmann::json;

class PipeHostTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        receiver = world().CreateObject("Bridge").AddComponent<testing_support::AnswerRecorder>();
    }
    std::ostringstream out;
    // Declared after out, since members are built in order and the host is given that stream.
    game::PipeHost host{world(), "Bridge", {"callMsg", "callChannel"}, out};
    testing_support::AnswerRecorder* receiver = nullptr;
};

TEST_F(PipeHostTest, RequestsGoOutAsOneJsonLineEach) {
    host.Call("ADShowNative", "101");
    // The line break must leave escaped, or getline would split this request in two and the count
    // of 3 would fail.
    host.Call("ADShowAlert", "引号\"和\n换行");
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on such text by
    // default.
    host.Call("PlaySound", std::string("bad \xff utf-8"));
    std::istringstream lines(out.str());
    std::string line;
    std::vector<json> got;
    while (std::getline(lines, line)) got.push_back(json::parse(line));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (json{{"request", "ADShowNative"}, {"arg", "101"}}));
    EXPECT_EQ(got[1]["arg"], "引号\"和\n换行");
    EXPECT_EQ(got[2]["request"], "PlaySound") << "bad bytes are replaced, never thrown on";
}

TEST_F(PipeHostTest, OnlyAnswerMethodsPassAndEverythingElseGetsAnErrorLine) {
    struct Case {
        std::string line;
        const char* error;  // "" when the answer passes
    };
    const Case cases[] = {
        {R"({"answer": "callMsg", "arg": "success"})", ""},
        {R"({"answer": "callChannel"})", ""},
        {"{\"answer\": \"callMsg\", \"arg\": \"x\"}\r", ""},
        {"", ""},
        {R"({"answer": "Quit", "arg": ""})", "unknown answer method Quit"},
        {R"({"answer": 5})", "no \"answer\" text"},
        {R"({"arg": "x"})", "no \"answer\" text"},
        {R"({"answer": "callMsg", "arg": 1})", "\"arg\" is not a text"},
        {R"(["callMsg", "x"])", "not a JSON object"},
        {"callMsg success", "not a JSON object"},
        {"{\"answer\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "refused: it is nested deeper than 64 levels"},
    };
    size_t passed = 0;
    for (const Case& c : cases) {
        // Cut short because the nested case is over 200,000 characters long.
        SCOPED_TRACE(c.line.substr(0, 80));
        // Emptied for each case, so the parse below sees one error line and not those of earlier
        // cases as well.
        out.str("");
        host.HandleLine(c.line);
        if (*c.error) {
            json error = json::parse(out.str());
            EXPECT_EQ(error["error"], c.error);
        } else {
            EXPECT_EQ(out.str(), "");
            // An empty line gives no error but no answer either, so it is left out: three of the
            // four silent cases count.
            if (!c.line.empty()) ++passed;
        }
    }
    StepFrames(1);
    ASSERT_EQ(receiver->answers.size(), passed);
    EXPECT_EQ(receiver->answers[0].method, "callMsg");
    EXPECT_EQ(receiver->answers[0].text, "success");
    EXPECT_EQ(receiver->answers[1].text, "") << "a missing arg is the empty text";
}

}  // namespace
