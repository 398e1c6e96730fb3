/*
 * Runs the host bridge in both directions against a recording host. Requests go out through
 * ClientIdeSystem, AdShow or the receiver itself and are read back from the host's call list;
 * answers come in by method name on the "GameBridge" object and reach the listeners that earlier
 * requests left waiting. So a test makes its request first, then answers, then looks at what its
 * callback collected. The two sides share the receiver, which holds the channel values and custom
 * pictures between answers.
 */
#include <gtest/gtest.h>

#include "audio/LanguageManager.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeMessage.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/host/HostMessages.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/Sprite.h"
#include "tests/support/TestWorld.h"

using engine::HostCall;
using game::ClientIdeMessage;
using game::ClientIdeSystem;

namespace {

class Bridge : public testing_support::TestWorld {
protected:
    // The recording host goes in before the receiver, because adding the receiver sends onReady at
    // once. ClearCalls then drops that call, so the tests can compare the whole call list with
    // just their own requests.
    void SetUp() override {
        TestWorld::SetUp();
        host = std::make_shared<engine::RecordingHost>(world());
        world().Part<engine::HostLink>().Install(host);
        receiver = world().CreateObject("GameBridge").AddComponent<ClientIdeMessage>();
        host->ClearCalls();
    }
    // Delivers text to the named method of the "GameBridge" object, so the object's name in SetUp
    // has to match, and steps one frame before the caller checks the outcome.
    void Answer(const std::string& method, const std::string& text) {
        host->Answer("GameBridge", method, text);
        StepFrames(1);
    }
    std::shared_ptr<engine::RecordingHost> host;
    // Belongs to the world's object, not to the fixture; tests read the stored channel values and
    // set pictures through it.
    ClientIdeMessage* receiver = nullptr;
};

// A second host is installed over the first before another receiver is added, so the new
// receiver's announcement has to land in the second list.
TEST_F(Bridge, TheReceiverAnnouncesItselfAndSurvivesSceneLoads) {
    EXPECT_TRUE(log->Contains("赋值自身instance"));
    EXPECT_EQ(ClientIdeMessage::Instance.In(world()), receiver);
    EXPECT_TRUE(receiver->sceneObject().KeptAcrossScenes());
    auto second = std::make_shared<engine::RecordingHost>(world());
    world().Part<engine::HostLink>().Install(second);
    world().CreateObject("Other").AddComponent<ClientIdeMessage>();
    // No frame is stepped after AddComponent, so this also holds the receiver to announcing itself
    // while it is being added, exactly once and with an empty argument.
    EXPECT_EQ(second->Calls(), (std::vector<HostCall>{{"onReady", ""}}));
}

// Covers three forms of Request. The true flag puts "Test" before the host method's name, the
// number 108 arrives as the text "108", and the policy request sends an empty argument although
// its log line shows a text.
TEST_F(Bridge, RequestsAreLoggedThenSentWithTheTestPrefixWhenAsked) {
    ClientIdeSystem::Request(world(), game::ClientIde::Native, "103", true);
    ClientIdeSystem::Request(world(), game::ClientIde::Native, 108);
    ClientIdeSystem::Request(world(), game::ClientIde::YsclVal, game::TextListener([](const std::string&) {}));
    EXPECT_EQ(host->Calls(), (std::vector<HostCall>{
                                 {"TestADShowNative", "103"}, {"ADShowNative", "108"}, {"YinSiZhengCeVal", ""}}));
    EXPECT_TRUE(log->Contains("<color=#005aff> ============== Cell: TestADShowNative , parame: 103 ============ </color>"));
    EXPECT_TRUE(log->Contains("<color=#fbff00> ============== Cell: YinSiZhengCeVal , parame: 隐私政策内容 ============ </color>"));
}

// Video keeps one pending callback: the second request replaces the first, so "first ok" can't
// appear. The empty answer is logged and leaves the callback waiting, "success" then runs and uses
// it up, and the late failure finds nothing to run but is still logged.
TEST_F(Bridge, OnlyTheLatestVideoRequestIsAnsweredAndAnEmptyAnswerRunsNothing) {
    std::vector<std::string> answered;
    ClientIdeSystem::Request(world(), game::ClientIde::Video, "", false, [&](bool ok) { answered.push_back(ok ? "first ok" : "first fail"); });
    ClientIdeSystem::Request(world(), game::ClientIde::Video, "", false, [&](bool ok) { answered.push_back(ok ? "second ok" : "second fail"); });
    Answer("callMsg", "");
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(log->Contains("接收成功"));
    Answer("callMsg", "success");
    Answer("callFail", "late");
    EXPECT_EQ(answered, (std::vector<std::string>{"second ok"}));
    EXPECT_TRUE(log->Contains("err：late"));
}

// Channel listeners queue up, unlike the video callback, and one answer serves one of them. The
// first answer here comes before anyone asks, so its values are stored for the later ones to
// reset.
TEST_F(Bridge, AChannelAnswerResetsEveryMissingKeyAndServesTheOldestListener) {
    std::vector<game::ChannelObj> got;
    Answer("callChannel", R"({"channelName":"oppo","mail":"a@b","moreGames":true,"safeSize":40,"platform":"Pc"})");
    ClientIdeSystem::Request(world(), game::ClientIde::ChannelInfo, game::ChannelListener([&](const game::ChannelObj& c) { got.push_back(c); }));
    ClientIdeSystem::Request(world(), game::ClientIde::ChannelInfo, game::ChannelListener([&](const game::ChannelObj& c) { got.push_back(c); }));
    // This record carries one key, so the others fall back: moreGames goes from true to false,
    // safeSize from 40 to 0, and the channel and platform to Null. One of the two waiting
    // listeners gets the result.
    Answer("callChannel", R"({"showExit":true})");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].showExit);
    EXPECT_FALSE(got[0].moreGames);
    EXPECT_EQ(got[0].initChannel, game::Channel::Null);
    EXPECT_EQ(got[0].platform, game::Platform::Null);
    EXPECT_EQ(got[0].mail, "");
    EXPECT_EQ(got[0].safeSize, 0);
    // An empty answer is no record: nothing is reset, and the second listener is served with the
    // showExit that the previous answer stored.
    Answer("callChannel", "");
    EXPECT_TRUE(log->Contains("使用默认参数"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].showExit) << "an empty answer keeps the stored values";
}

// A record that can't be parsed must not use up the waiting listener; it stays queued through both
// bad answers and is served by the first one that parses.
TEST_F(Bridge, BrokenChannelAnswersLogAndKeepGoing) {
    int runs = 0;
    ClientIdeSystem::Request(world(), game::ClientIde::ChannelInfo, game::ChannelListener([&](const game::ChannelObj&) { ++runs; }));
    Answer("callChannel", "{not json");
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "does not parse"));
    log->Clear();
    // The brackets nest 100000 deep where 64 levels are allowed, so the answer is refused for its
    // depth. It is also far longer than the 400 characters a log line may take here.
    Answer("callChannel", R"({"mail":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is nested deeper than 64 levels"));
    for (const auto& line : log->lines) EXPECT_LT(line.text.size(), 400u) << "the answer is logged cut short";
    // Well-formed JSON with unknown values still counts as an answer. Unknown names become Null,
    // and entrance is split at the underscores: "true", "false" and "x" give true, false, false,
    // with one log line for the "x".
    Answer("callChannel", R"({"channelName":"nowhere","platform":"Mars","entrance":"true_false_x"})");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(receiver->initChannel, game::Channel::Null);
    EXPECT_EQ(receiver->platform, game::Platform::Null);
    EXPECT_EQ(receiver->entranceArr, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(log->Count("无法将字符串 'x' 转换为布尔值"), 1u);
    Answer("callChannel", R"({"showExit":true})");
    EXPECT_EQ(runs, 1) << "no listener runs twice";
}

// The number before the separator counts from 1, so "2_QVD_" with nothing after it picks
// customizeImgArr[1], which is second.
TEST_F(Bridge, PictureAndShortcutAnswersGoToTheOldestListener) {
    auto first = std::make_shared<engine::Sprite>();
    auto second = std::make_shared<engine::Sprite>();
    receiver->customizeImgArr = {first, second};
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    ClientIdeSystem::Request(world(), game::ClientIde::Img, 2, game::PictureListener([&](auto p) { pictures.push_back(p); }));
    EXPECT_EQ(host->Calls().back(), (HostCall{"CustomizeImg", "2"}));
    Answer("callImgArr", "2_QVD_");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0], second);
    EXPECT_TRUE(log->Contains("没有自定义图片使用默认参数"));
    // The one request was served above, so this answer has no taker: it is logged as an error and
    // the list stays at one picture.
    Answer("callImgArr", "1_QVD_");
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no picture request waiting"));

    // The listener given with Native isn't queued, since that request has no yes-or-no answer. Two
    // answers are sent to prove it: had it been queued, the second "true" would have made the list
    // two long.
    std::vector<bool> shortcuts;
    ClientIdeSystem::Request(world(), game::ClientIde::hasShortcut, game::BoolListener([&](bool b) { shortcuts.push_back(b); }));
    ClientIdeSystem::Request(world(), game::ClientIde::Native, game::BoolListener([&](bool b) { shortcuts.push_back(b); }));
    Answer("callBool", "true");
    Answer("callBool", "true");
    EXPECT_EQ(shortcuts, (std::vector<bool>{true})) << "a listener on another request is dropped";
}

// The argument is text, flag and two numbers joined by underscores. An empty text leaves a leading
// underscore, as in "_true_0_0", and 1.5f is written as "1.5" without padding zeros. Command 0
// sends nothing, so two calls remain.
TEST_F(Bridge, AudioCommandsSendTheirNamesAndParameters) {
    ClientIdeSystem::Audio(world(), game::ClientIde::SetMusic, "", true, 0, 0);
    ClientIdeSystem::Audio(world(), game::ClientIde::PlaySound, "Sounds/Button", false, 1.5f, 2);
    ClientIdeSystem::Audio(world(), 0);
    EXPECT_EQ(host->Calls(), (std::vector<HostCall>{{"OpenMusic", "_true_0_0"}, {"PlaySound", "Sounds/Button_false_1.5_2"}}));
}

// One AdPause makes two host calls, the native advert and the interstitial, in that order.
TEST_F(Bridge, AdvertHelpersChooseByLanguageAndChannel) {
    world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;
    game::AdShow::AdAlert(world(), "你好", "hello");
    game::AdShow::AdPause(world());
    EXPECT_EQ(host->Calls(), (std::vector<HostCall>{
                                 {"ADShowAlert", "你好"}, {"ADShowNative", "101"}, {"TestADInterstitial", ""}}));
    world().Part<game::LanguageChoice>().mLanguage = game::Language::English;
    EXPECT_EQ(game::AdShow::AdFanYi(world(), "你好", "hello"), "hello");

    // Both helpers wait for the host before they run either callback: showExit false picks the
    // second one for quitting, and "false" picks the failure one for the desktop icon. Each
    // callback overwrites ran, so it shows the last one that ran.
    std::string ran;
    game::AdShow::AdQuitFrom(world(), [&] { ran = "confirm"; }, [&] { ran = "quit"; });
    Answer("callChannel", R"({"showExit":false})");
    EXPECT_EQ(ran, "quit");
    game::AdShow::AdDesktop(world(), [&] { ran = "ok"; }, [&] { ran = "fail"; });
    Answer("callBool", "false");
    EXPECT_EQ(ran, "fail");
    EXPECT_TRUE(log->Contains("创建桌面图标失败!"));
}

}  // namespace
