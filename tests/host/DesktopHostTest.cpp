/*
 * Checks how the desktop host answers the game's platform requests. A test sends a request with
 * host.Call, steps frames so that the answer reaches the AnswerRecorder on the "Bridge" object,
 * and compares the method and text received. Videos, interstitials, toasts and the policy viewer
 * are watched through HostOverlay, and their buttons are pressed with a simulated finger. Answers
 * pile up in the recorder, so it has to be cleared between requests whose answers are counted.
 * Answer texts come from built-in records unless LoadConfig has replaced them.
 */
#include "host/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "tests/platform/host/AnswerRecorder.h"
#include "host/HostOverlay.h"
#include "platform/core/World.h"
#include "platform/ui/Finger.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DesktopHost;
using nlohmann::json;

class DesktopHostTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        receiver = world().CreateObject("Bridge").AddComponent<testing_support::AnswerRecorder>();
    }
    std::string WriteConfig(const std::string& text) {
        std::string path = dir.File("host.json");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a caller loads it. Each call overwrites the same host.json.
        std::ofstream(path) << text;
        return path;
    }
    // The one answer that reached the receiver in the next frame.
    testing_support::ReceivedAnswer AnswerTo(const std::string& method, const std::string& argument = "") {
        // The recorder must be empty on entry, because the check below counts every answer held,
        // not just the new one.
        host.Call(method, argument);
        StepFrames(1);
        EXPECT_EQ(receiver->answers.size(), 1u) << method;
        // An empty answer stands for none, since back() on an empty vector is undefined; the
        // failed count above has already been reported by then.
        return receiver->answers.empty() ? testing_support::ReceivedAnswer{} : receiver->answers.back();
    }

    game::HostOverlay& Overlay() { return game::HostOverlay::Get(world()); }
    // A finger on the named control, as a player presses it.
    void Tap(const std::string& name) {
        // ASSERT_NE leaves only this helper, so the calling test carries on after a control that
        // was not found.
        engine::SceneObject* o = world().Find(name);
        ASSERT_NE(o, nullptr) << name << " is not showing";
        std::string whyNot;
        EXPECT_TRUE(world().Part<engine::Finger>().Tap(*o, world().Part<engine::Finger>().NewId(), &whyNot)) << whyNot;
        StepFrames(2);
    }

    testing_support::TempDir dir;
    // Built with the fixture, before SetUp creates the object, so the host is given the receiver's
    // name while no such object exists yet.
    DesktopHost host{world(), "Bridge"};
    testing_support::AnswerRecorder* receiver = nullptr;
};

TEST_F(DesktopHostTest, AnswersTheChannelRequestWithTheRecordFromTheConfigFile) {
    // Only four fields, against fifteen in the built-in record, so the equality below also shows
    // that the file's record is sent as it stands and not merged with the built-in one.
    json record = {{"channelName", "oppo"}, {"showExit", false}, {"safeSize", 40}, {"entrance", "true_false"}};
    std::string path = WriteConfig(json{{"channel", record}}.dump());

    EXPECT_TRUE(host.LoadConfig(path));
    auto answer = AnswerTo("onChannelInfo");

    EXPECT_EQ(answer.method, "callChannel");
    EXPECT_EQ(json::parse(answer.text), record);
    EXPECT_TRUE(log->Contains("desktop host: channel record from " + path));
}

TEST_F(DesktopHostTest, AnUnusableConfigGivesTheBuiltInRecordAndSaysWhy) {
    // Brackets that match, so the text is well-formed JSON and is refused for its depth alone.
    const std::string deep = "{\"channel\": {\"mail\": " + std::string(100000, '[') + std::string(100000, ']') + "}}";
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: no file at all
        const char* logged;
    };
    // The first two rows fail on the path, the next two on the text, and the last three parse but
    // lack a usable channel object.
    const Case cases[] = {
        {"missing file", std::nullopt, "cannot read host config"},
        {"a folder", "folder", "is a folder"},
        {"not JSON", "{\"channel\": {\"showExit\": tru", "is not JSON"},
        {"nested 100,000 deep", deep, "is nested deeper than 64 levels"},
        {"no channel", "{\"channels\": {}}", "has no \"channel\" object"},
        {"channel not an object", "{\"channel\": \"oppo\"}", "has no \"channel\" object"},
        {"not an object", "[1, 2]", "has no \"channel\" object"},
    };
    // A directory with a file's name: the path exists but holds no text to read.
    std::filesystem::create_directory(dir.File("folder.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and answers are emptied for each row, or a warning from the row before could satisfy
        // the check and AnswerTo would count two answers.
        log->Clear();
        receiver->answers.clear();
        std::string path = !c.text ? dir.File("absent.json") : *c.text == "folder" ? dir.File("folder.json") : WriteConfig(*c.text);

        EXPECT_FALSE(host.LoadConfig(path));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_TRUE(log->Contains(path));
        // A refused file still leaves the host able to answer, with the built-in record.
        EXPECT_EQ(json::parse(AnswerTo("onChannelInfo").text), DesktopHost::DefaultChannel());
    }
}

TEST_F(DesktopHostTest, TheBuiltInRecordCarriesEveryChannelFieldWithItsType) {
    json record = DesktopHost::DefaultChannel();
    for (const char* text : {"channelName", "platform", "mail", "entrance", "SCIauthor", "SCInumber"}) {
        // contains comes first because operator[] on a json object that is not const adds a
        // missing key as null, which would upset the size check at the end.
        EXPECT_TRUE(record.contains(text) && record[text].is_string()) << text;
    }
    for (const char* flag : {"moreGames", "ysclBtn", "showMail", "showAdIcon", "showExit", "showLogout", "showSideCard"}) {
        EXPECT_TRUE(record.contains(flag) && record[flag].is_boolean()) << flag;
    }
    for (const char* number : {"safeSize", "AGE"}) {
        EXPECT_TRUE(record.contains(number) && record[number].is_number_integer()) << number;
    }
    // Six texts, seven flags and two numbers make fifteen, so a field added to the record has to
    // be added to a list here as well.
    EXPECT_EQ(record.size(), 15u);
}

TEST_F(DesktopHostTest, ARewardedVideoSucceedsWhenItsCountdownRunsOutAndFailsWhenSkipped) {
    for (const char* request : {"ADShowVideo", "TestADShowVideo"}) {
        SCOPED_TRACE(request);
        receiver->answers.clear();
        host.Call(request, "Coins");
        // Stops half a second before the end; the next full second lands half a second after it.
        StepSeconds(DesktopHost::kVideoSeconds - 0.5f);
        EXPECT_TRUE(receiver->answers.empty()) << "no answer while the video runs";
        EXPECT_TRUE(Overlay().VideoShowing());
        StepSeconds(1.0f);
        ASSERT_EQ(receiver->answers.size(), 1u);
        EXPECT_EQ(receiver->answers[0].method, "callMsg");
        EXPECT_FALSE(receiver->answers[0].text.empty());  // an empty success text would not reach the listener
        EXPECT_FALSE(Overlay().VideoShowing());
    }
    receiver->answers.clear();
    host.Call("ADShowVideo", "Energy");
    StepFrames(1);
    Tap("HostVideoSkip");
    // Waits past the video's full length, so a countdown still running after the skip would show
    // up as a second answer.
    StepSeconds(DesktopHost::kVideoSeconds + 1);
    ASSERT_EQ(receiver->answers.size(), 1u) << "a skipped video is answered once";
    EXPECT_EQ(receiver->answers[0].method, "callFail");
}

TEST_F(DesktopHostTest, TheVideoRunsOnRealTimeWhileTheGameIsFrozen) {
    // At speed 0 game time stands still, so a countdown on game time would never finish and no
    // answer would come.
    world().time().SetGameSpeed(0);
    host.Call("ADShowVideo", "");
    StepSeconds(DesktopHost::kVideoSeconds + 0.5f);
    world().time().SetGameSpeed(1);
    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].method, "callMsg");
}

TEST_F(DesktopHostTest, TheVideoCoversTheGameSoNothingUnderItCanBePressed) {
    host.Call("ADShowVideo", "");
    StepFrames(1);
    // Casts at the middle of the screen and expects the video's own object to be the one hit.
    engine::SceneObject* hit = world().Part<engine::UserInterface>().Raycast(world().Part<engine::UserInterface>().ScreenSize() * 0.5f);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "HostVideo");
}

TEST_F(DesktopHostTest, InterstitialsAndToastsAreShortOverlays) {
    host.Call("TestADInterstitial", "");
    host.Call("ADShowAlert", "视频未看完");
    StepFrames(1);
    EXPECT_TRUE(Overlay().InterstitialShowing());
    EXPECT_EQ(Overlay().ToastText(), "视频未看完");
    // Both overlays have to be gone once the toast's time is over, so this also bounds how long an
    // interstitial stays.
    StepSeconds(DesktopHost::kToastSeconds + 0.1f);
    EXPECT_FALSE(Overlay().InterstitialShowing());
    EXPECT_EQ(Overlay().ToastText(), "");

    host.Call("TestADInterstitial", "");
    StepFrames(1);
    Tap("HostInterstitialClose");
    EXPECT_FALSE(Overlay().InterstitialShowing()) << "closed by its button before its time";
    // Neither the interstitials nor the toast send an answer, whether they time out or are closed.
    EXPECT_TRUE(receiver->answers.empty());
}

TEST_F(DesktopHostTest, ThePolicyIsShownInAViewerAndSentAsText) {
    host.Call("YinSiZhengCe", "");
    StepFrames(1);
    EXPECT_TRUE(Overlay().PolicyShowing());
    Tap("HostPolicyClose");
    EXPECT_FALSE(Overlay().PolicyShowing());

    // The recorder has not been cleared since the test began, so the count of one inside AnswerTo
    // also shows that opening the viewer sent no answer.
    auto text = AnswerTo("YinSiZhengCeVal");
    EXPECT_EQ(text.method, "callYSVal");
    EXPECT_EQ(text.text, DesktopHost::DefaultPolicy(false));
    host.SetChinese(true);
    receiver->answers.clear();
    EXPECT_EQ(AnswerTo("YinSiZhengCeVal").text, DesktopHost::DefaultPolicy(true));
}

TEST_F(DesktopHostTest, ShortcutsAnswerAsAPhoneWithoutOneUntilItIsInstalled) {
    struct Step {
        const char* request;
        const char* answer;
    };
    // The order matters: the last row repeats the first request, and its answer has changed to
    // "true" because of the install between them.
    const Step steps[] = {{"onHasShortcutInstalled", "false"},
                          {"isStartupByShortcut", "false"},
                          {"onInstallShortcut", "true"},
                          {"onHasShortcutInstalled", "true"}};
    for (const Step& step : steps) {
        receiver->answers.clear();
        auto answer = AnswerTo(step.request);
        EXPECT_EQ(answer.method, "callBool") << step.request;
        EXPECT_EQ(answer.text, step.answer) << step.request;
    }
}

TEST_F(DesktopHostTest, QuitAndLogoutEndTheRun) {
    for (const char* request : {"ADShowQuit", "onLogout"}) {
        // Cleared before each request, or the quit asked for by the first would satisfy the check
        // for the second.
        world().application().ResetQuit();
        host.Call(request, "");
        EXPECT_TRUE(world().application().QuitRequested()) << request;
    }
    world().application().ResetQuit();
}

TEST_F(DesktopHostTest, NativeAdvertRequestsGetTheRecordUnlessSwitchedOff) {
    auto answer = AnswerTo("ADShowNative", "101");
    EXPECT_EQ(answer.method, "callNaviteData");
    EXPECT_EQ(json::parse(answer.text), DesktopHost::DefaultNative());
    receiver->answers.clear();
    answer = AnswerTo("showIconNavtive", "0_100");
    EXPECT_EQ(answer.method, "callIconNaviteData");
    EXPECT_EQ(json::parse(answer.text)["icon"]["type"], 2);

    receiver->answers.clear();
    host.SetNativeAdverts(false);
    // Uses Call and not AnswerTo, which would fail the test for want of an answer.
    host.Call("ADShowNative", "101");
    StepFrames(2);
    EXPECT_TRUE(receiver->answers.empty());
    EXPECT_TRUE(log->Contains("desktop host: no native advert for placement \"101\""));
}

TEST_F(DesktopHostTest, TheConfigReplacesAdvertsPolicyAndVideoLengthAndRefusesWrongValues) {
    json icon = {{"code", 0}};
    // The channel object has to be there even when empty, since a file without one is refused as a
    // whole. The two advert settings are separate: "native" is null here, yet the icon request
    // still gets its record.
    std::string path = WriteConfig(json{{"channel", json::object()}, {"native", nullptr}, {"iconNative", icon},
                                        {"policy", "P"}, {"videoSeconds", 1}}
                                       .dump());
    ASSERT_TRUE(host.LoadConfig(path));
    host.Call("ADShowNative", "101");
    StepFrames(1);
    EXPECT_TRUE(receiver->answers.empty()) << "native null: no native adverts";
    EXPECT_EQ(json::parse(AnswerTo("showIconNavtive").text), icon);
    receiver->answers.clear();
    EXPECT_EQ(AnswerTo("YinSiZhengCeVal").text, "P");
    EXPECT_FLOAT_EQ(host.VideoSeconds(), 1.0f);

    // Each row has a valid channel and one wrong value: too large, negative, a text for a number,
    // a list for a record, a number for a text. The load therefore succeeds and only that value
    // falls back.
    for (const char* bad : {R"({"channel":{},"videoSeconds":1e300})", R"({"channel":{},"videoSeconds":-2})",
                            R"({"channel":{},"videoSeconds":"3"})", R"({"channel":{},"native":[1]})",
                            R"({"channel":{},"policy":7})"}) {
        SCOPED_TRACE(bad);
        log->Clear();
        EXPECT_TRUE(host.LoadConfig(WriteConfig(bad)));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "using the built-in one") ||
                    log->Contains(engine::LogLevel::Warning, "using 3"));
        // The first load set one second, so the first row shows that a refused length returns to
        // the built-in one and does not keep the earlier setting.
        EXPECT_FLOAT_EQ(host.VideoSeconds(), DesktopHost::kVideoSeconds);
    }
}

TEST_F(DesktopHostTest, EveryRequestIsLoggedAndVibrationIsALogLine) {
    host.Call("onVibrateShort", "");
    host.Call("onReqOperate", "1");
    // Gives an answer time to arrive, so the empty recorder shows that neither request is
    // answered.
    StepFrames(2);
    EXPECT_TRUE(receiver->answers.empty());
    EXPECT_TRUE(log->Contains("desktop host: onVibrateShort \"\""));
    EXPECT_TRUE(log->Contains("desktop host: *vibrates briefly*"));
    EXPECT_TRUE(log->Contains("desktop host: onReqOperate \"1\""));
}

}  // namespace
