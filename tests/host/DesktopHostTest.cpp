#include "host/DesktopHost.h"

#include <fstream>

#include <gtest/gtest.h>

#include "AnswerRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DesktopHost;
using nlohmann::json;

class DesktopHostTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::HostMessages::Clear();
        receiver = world().CreateObject("Bridge").AddComponent<testing_support::AnswerRecorder>();
    }
    std::string WriteConfig(const std::string& text) {
        std::string path = dir.File("host.json");
        std::ofstream(path) << text;
        return path;
    }
    // The one answer that reached the receiver in the next frame.
    testing_support::ReceivedAnswer AnswerTo(const std::string& method, const std::string& argument = "") {
        host.Call(method, argument);
        StepFrames(1);
        EXPECT_EQ(receiver->answers.size(), 1u) << method;
        return receiver->answers.empty() ? testing_support::ReceivedAnswer{} : receiver->answers.back();
    }

    testing_support::TempDir dir;
    DesktopHost host{"Bridge"};
    testing_support::AnswerRecorder* receiver = nullptr;
};

TEST_F(DesktopHostTest, AnswersTheChannelRequestWithTheRecordFromTheConfigFile) {
    json record = {{"channelName", "oppo"}, {"showExit", false}, {"safeSize", 40}, {"entrance", "true_false"}};
    std::string path = WriteConfig(json{{"channel", record}}.dump());

    EXPECT_TRUE(host.LoadConfig(path));
    auto answer = AnswerTo("onChannelInfo");

    EXPECT_EQ(answer.method, "callChannel");
    EXPECT_EQ(json::parse(answer.text), record);
    EXPECT_TRUE(log->Contains("desktop host: channel record from " + path));
}

TEST_F(DesktopHostTest, AnUnusableConfigGivesTheBuiltInRecordAndSaysWhy) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        const char* logged;
    };
    const Case cases[] = {
        {"missing file", nullptr, "cannot open host config"},
        {"not JSON", "{\"channel\": {\"showExit\": tru", "is not JSON"},
        {"no channel", "{\"channels\": {}}", "has no \"channel\" object"},
        {"channel not an object", "{\"channel\": \"oppo\"}", "has no \"channel\" object"},
        {"not an object", "[1, 2]", "has no \"channel\" object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        receiver->answers.clear();
        std::string path = c.text ? WriteConfig(c.text) : dir.File("absent.json");

        EXPECT_FALSE(host.LoadConfig(path));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_TRUE(log->Contains(path));
        EXPECT_EQ(json::parse(AnswerTo("onChannelInfo").text), DesktopHost::DefaultChannel());
    }
}

TEST_F(DesktopHostTest, TheBuiltInRecordCarriesEveryChannelFieldWithItsType) {
    json record = DesktopHost::DefaultChannel();
    for (const char* text : {"channelName", "platform", "mail", "entrance", "SCIauthor", "SCInumber"}) {
        EXPECT_TRUE(record.contains(text) && record[text].is_string()) << text;
    }
    for (const char* flag : {"moreGames", "ysclBtn", "showMail", "showAdIcon", "showExit", "showLogout", "showSideCard"}) {
        EXPECT_TRUE(record.contains(flag) && record[flag].is_boolean()) << flag;
    }
    for (const char* number : {"safeSize", "AGE"}) {
        EXPECT_TRUE(record.contains(number) && record[number].is_number_integer()) << number;
    }
    EXPECT_EQ(record.size(), 15u);
}

TEST_F(DesktopHostTest, EveryRewardedVideoSucceeds) {
    for (const char* request : {"ADShowVideo", "TestADShowVideo"}) {
        receiver->answers.clear();
        auto answer = AnswerTo(request, "Coins");
        EXPECT_EQ(answer.method, "callMsg") << request;
        EXPECT_FALSE(answer.text.empty()) << request;  // an empty success text would not reach the listener
    }
}

TEST_F(DesktopHostTest, APictureRequestIsAnsweredWithNoPictureForItsIndex) {
    auto answer = AnswerTo("CustomizeImg", "2");
    EXPECT_EQ(answer.method, "callImgArr");
    EXPECT_EQ(answer.text, "2_QVD_");
}

TEST_F(DesktopHostTest, OtherRequestsAreLoggedAndNotAnswered) {
    host.Call("ADShowNative", "101");
    host.Call("onVibrateShort", "");
    StepFrames(2);

    EXPECT_TRUE(receiver->answers.empty());
    EXPECT_TRUE(log->Contains("desktop host: ADShowNative \"101\" (no answer)"));
    EXPECT_TRUE(log->Contains("desktop host: onVibrateShort \"\" (no answer)"));
}

}  // namespace
