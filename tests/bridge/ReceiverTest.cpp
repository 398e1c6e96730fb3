/*
 * Plays host answers and screen sizes to the receiver and checks their effects on canvases, the
 * camera, the advert mask, scene loads, pictures and channel numbers. Most answers go in through
 * AnswerHost, which names a method as the host does; the canvas tests call AdjustCanvasScalers
 * directly, because it is not among the methods that can be reached by name. Malformed input is
 * expected to leave an error in the log and a defined result, such as a null picture or a number's
 * default.
 */
#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeMessage.h"
#include "bridge/JADMask.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/Sprite.h"
#include "tests/platform/ui/PictureBytes.h"

namespace {

using game::ClientIdeMessage;

class Receiver : public bridge_test::BridgeGame {
protected:
    void TearDown() override {
        BridgeGame::TearDown();
    }
    ClientIdeMessage& receiver() { return *ClientIdeMessage::Instance.In(world()); }
};

TEST_F(Receiver, EverySceneLoadAdaptsTheCanvasesToAWideOrANarrowScreen) {
    // A scene with an orthographic camera of size 5 and a canvas, loaded on screens of
    // several shapes; the reference is 1280 × 720 (16:9).
    world().Part<engine::Scenes>().Register("Shape", 7, [](engine::World& into) {
        // This body runs again on each load, so a case starts with a camera of size 5 and a canvas
        // at 0.5, a value that is neither of the expected results 0 and 1.
        auto* camera = into.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        into.CreateObject("Canvas").AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    });
    struct Case {
        const char* what;
        glm::vec2 screen;
        float match;
        float orthographicSize;
    };
    // On a narrow screen the camera's size grows until the width seen at 16:9 fits again. For 1024
    // x 768 that is 5 * 1.778 / 1.333, about 6.67; for 720 x 1280 it is 5 * 1.778 / 0.5625, about
    // 15.8. At 16:9 or wider the size stays 5.
    const Case cases[] = {
        {"wide 2400 x 1080", {2400, 1080}, 1, 5},               // wider than 16:9: keep the height
        {"16:9 itself", {1920, 1080}, 1, 5},
        {"narrow 1024 x 768", {1024, 768}, 0, 5 * (16.0f / 9.0f) / (4.0f / 3.0f)},  // show as much width
        {"portrait 720 x 1280", {720, 1280}, 0, 5 * (16.0f / 9.0f) / (9.0f / 16.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().Part<engine::UserInterface>().SetScreenSize(c.screen);
        log->Clear();
        world().Part<engine::Scenes>().LoadNow("Shape");
        // This has to be the size the scene came with, even where the active camera has been
        // enlarged, and not the adapted size of the previous case.
        EXPECT_FLOAT_EQ(receiver().OldorthographicSize, 5);
        EXPECT_FLOAT_EQ(world().FindComponent<engine::Canvas>()->matchWidthOrHeight, c.match);
        EXPECT_NEAR(engine::Camera::Active(world())->orthographicSize, c.orthographicSize, 1e-4);
        EXPECT_TRUE(log->Contains("Canvas ReferenceResolution:(1280.0, 720.0)"));
    }
    // A size given by the host outranks the screen's; a broken one is logged and ignored.
    world().Part<engine::UserInterface>().SetScreenSize({2400, 1080});
    // The 2400 x 1080 screen alone would give 1, so the 0 that follows can only come from the
    // host's 4:3 size.
    receiver().AdjustCanvasScalers("1024_768");
    EXPECT_FLOAT_EQ(world().FindComponent<engine::Canvas>()->matchWidthOrHeight, 0);
    // In order: no underscore, both numbers absent, the height absent, a width beyond the int
    // range, a zero size that has no ratio, and a negative width.
    for (const char* bad : {"1024x768", "_", "1024_", "99999999999_1", "0_0", "-5_10"}) {
        log->Clear();
        receiver().AdjustCanvasScalers(bad);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "")) << bad;
    }
}

TEST_F(Receiver, AScreenThatChangesItsShapeMidSceneHasTheCanvasesAdaptedAgain) {
    // A phone turned to landscape in a level, or a browser going full screen: the scene
    // loaded on one shape, the frames go on on another.
    world().Part<engine::Scenes>().Register("Turned", 8, [](engine::World& into) {
        into.CreateObject("Canvas").AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    });
    world().Part<engine::UserInterface>().SetScreenSize({720, 1280});
    world().Part<engine::Scenes>().LoadNow("Turned");
    StepFrames(1);
    auto match = [this] { return world().FindComponent<engine::Canvas>()->matchWidthOrHeight; };
    EXPECT_FLOAT_EQ(match(), 0);
    world().Part<engine::UserInterface>().SetScreenSize({2532, 1170});
    // No scene is loaded here: stepping a frame is enough for the new shape to be noticed, and
    // 2532 x 1170 is about 2.16, wider than 16:9.
    StepFrames(1);
    EXPECT_FLOAT_EQ(match(), 1);
    // The host's size holds until the screen changes again.
    receiver().AdjustCanvasScalers("1024_768");
    // Frames on an unchanged screen must not undo the host's size, so the adapting has to be
    // triggered by a change of the screen and not repeated from its size each frame.
    StepFrames(3);
    EXPECT_FLOAT_EQ(match(), 0);
    world().Part<engine::UserInterface>().SetScreenSize({1600, 720});
    StepFrames(1);
    EXPECT_FLOAT_EQ(match(), 1);
}

TEST_F(Receiver, TheAdvertMaskHidesItsViewAtStartAndWhenTheHostSaysSo) {
    engine::SceneObject& cover = world().CreateObject("Cover");
    auto* mask = world().CreateObject("Mask").AddComponent<game::JADMask>();
    // The view is set before the first frame because the mask hides it on starting.
    mask->View = &cover;
    StepFrames(1);
    EXPECT_FALSE(cover.ActiveSelf()) << "hidden when it starts";
    // Shown again so that the last check can pass only through the host's answer.
    cover.SetActive(true);
    AnswerHost("abMask", "1");
    EXPECT_FALSE(cover.ActiveSelf());
}

TEST_F(Receiver, ThePrivacyAnswersLoadThePrivacySceneOrTheStartScene) {
    std::vector<std::string> loaded;
    world().Part<engine::Scenes>().Register("JPrivacyPolicy", 0, [&](engine::World&) { loaded.push_back("JPrivacyPolicy"); });
    world().Part<engine::Scenes>().Register("Start", 1, [&](engine::World&) { loaded.push_back("Start"); });
    AnswerHost("callSHowPP", "jump");
    AnswerHost("callSHowPP", "show");
    AnswerHost("OpenPrivacyPolicy", "");
    // "jump" leads to the start scene, "show" and OpenPrivacyPolicy to the privacy scene.
    // Comparing the whole list also catches a second load for one answer.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "JPrivacyPolicy", "JPrivacyPolicy"}));
}

TEST_F(Receiver, APictureAnswerNeedsItsSeparatorAndAPngOrJpegUnderTheCap) {
    std::vector<std::shared_ptr<engine::Sprite>> got;
    auto fallback = std::make_shared<engine::Sprite>();
    // A known default picture is installed so that a failed answer quietly replaced by it would be
    // caught by the pointer comparison below.
    receiver().customizeImgArr = {fallback};
    auto ask = [&] {
        // Each request is answered once, so the loop asks anew for each case. The listener is
        // called on failure too, with null.
        game::ClientIdeSystem::Request(world(), game::ClientIde::Img, 1, game::PictureListener([&](auto p) { got.push_back(p); }));
    };
    struct Case {
        const char* what;
        std::string answer;
        bool picture;
        const char* logged;
    };
    const std::string png = ui_test::Base64(ui_test::PngBytes(4, 2));
    // Each failing case breaks one rule: the bmp is valid base64 of the wrong format, the second
    // lacks only the separator around good png data, and the third has the separator but
    // undecodable text.
    const Case cases[] = {
        {"a png", "1_QVD_" + png, true, ""},
        {"a bmp", "1_QVD_" + ui_test::Base64(ui_test::BmpBytes(2, 2)), false, "not a PNG or JPEG"},
        {"no separator", "1" + png, false, "picture answer without \"_QVD_\""},
        {"not base64", "1_QVD_%%%", false, "not base64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        log->Clear();
        ask();
        AnswerHost("callImgArr", c.answer);
        // Fatal on purpose, since the checks below read got[0].
        ASSERT_EQ(got.size(), 1u) << "the waiting listener is answered once";
        EXPECT_EQ(got[0] != nullptr, c.picture);
        EXPECT_NE(got[0], fallback) << "never silently the default picture";
        if (*c.logged) {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        }
    }
}

TEST_F(Receiver, ChannelNumbersThatDoNotFitAnIntAreErrorsAndReadAsTheirDefault) {
    struct Case {
        const char* record;
        int safeSize;
        int age;
    };
    // The first three rows leave the int range: -2147483649 is one below its minimum, and
    // 18446744073709551615 is the largest unsigned 64-bit value. A fraction is cut toward zero, so
    // 40.9 gives 40 and -1e-300 gives 0, and the text "2" reads as 2. The last row holds the two
    // int limits, which must pass unchanged. One bad field does not spoil the other: AGE is still
    // 3 beside 1e10.
    const Case cases[] = {
        {R"({"safeSize": 1e10, "AGE": 3})", 0, 3},
        {R"({"safeSize": -2147483649, "AGE": 1e300})", 0, 0},
        {R"({"safeSize": 18446744073709551615, "AGE": -1e-300})", 0, 0},
        {R"({"safeSize": 40.9, "AGE": "2"})", 40, 2},
        {R"({"safeSize": 2147483647, "AGE": -2147483648})", 2147483647, -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        AnswerHost("callChannel", c.record);
        EXPECT_EQ(receiver().safeSize, c.safeSize);
        EXPECT_EQ(receiver().AGE, c.age);
    }
    // The log is not cleared in the loop, so the first row's message is still there. Either
    // spelling of the number is accepted.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "safeSize = 1e10 is out of range, using 0") ||
                log->Contains(engine::LogLevel::Error, "safeSize = 10000000000.0 is out of range, using 0"));
}

TEST_F(Receiver, OnlyTheAnswerMethodsCanBeCalled) {
    // The count pins the list, so adding or removing an answer method means changing this number
    // as well.
    EXPECT_EQ(ClientIdeMessage::AnswerMethods().size(), 15u);
    AnswerHost("OnDestroy", "");
    AnswerHost("AdjustCanvasScalers", "1_1");
    EXPECT_EQ(log->Count("is not handled"), 2u);
    // The refused OnDestroy call must leave the receiver in place.
    EXPECT_NE(ClientIdeMessage::Instance.In(world()), nullptr);
}

}  // namespace
