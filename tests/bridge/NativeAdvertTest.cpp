/*
 * Sends native advert records through the host bridge and checks the two views that show them, the
 * full advert and the icon. Record builds the JSON, AnswerHost hands it to the receiver under a
 * method name, the matching view turns its objects on or off, and its reports come back as host
 * calls that Requests reads. A test works with one pair of views throughout, so cases that follow
 * each other hide the advert and clear the calls first.
 */
#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "bridge/ADCanvasIconInfo.h"
#include "bridge/ADCanvasInfo.h"
#include "content/bridge/AdvertCanvases.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"

namespace {

using nlohmann::json;

// Builds a valid record with one advert, "ad-7", and an icon of type 0 at the left top. Tests
// change just the part they are about, through the arguments or by editing the result.
json Record(int code, int creativeType, json urls, json config = json::object()) {
    json c = {{"closeBgBtn", false}, {"isTest", false}, {"isTextBtn", false}, {"closeBtnWidth", 60},
              {"closeBtnHeight", 60}, {"closePosX", 0},  {"closePosY", 0}};
    // Keys given by the caller replace the defaults and the rest stay: passing closeBtnWidth 80
    // still leaves closeBtnHeight at 60.
    c.update(config);
    return {{"code", code},
            {"adList",
             {{{"adId", "ad-7"}, {"title", "Dig faster"}, {"source", "Site Co."}, {"clickBtnTxt", "Get"},
               {"creativeType", creativeType}, {"imgUrlList", urls}}}},
            {"config", c},
            {"icon", {{"type", 0}, {"horizontal", "left"}, {"vertical", "top"}, {"horizontal_num", 10}, {"vertical_num", 20}}}};
}

class NativeAdvert : public bridge_test::BridgeGame {
protected:
    // The canvases are created after the receiver and get a frame before the views are looked up.
    void SetUp() override {
        BridgeGame::SetUp();
        content::CreateAdvertCanvases(world());
        StepFrames(1);
        view = world().FindComponent<game::ADCanvasInfo>(true);
        icon = world().FindComponent<game::ADCanvasIconInfo>(true);
    }
    // False for an empty reference, and also for an object that is active itself but sits under a
    // hidden parent.
    bool Showing(const engine::Ref<engine::SceneObject>& o) { return o && o.Get()->ActiveInHierarchy(); }

    // Both point into objects the world owns. The last test destroys those objects, so the
    // pointers must not be used after that.
    game::ADCanvasInfo* view = nullptr;
    game::ADCanvasIconInfo* icon = nullptr;
};

// The report has to go with the showing: a record that is refused must not be reported to the host
// as seen.
TEST_F(NativeAdvert, ARecordIsShownByItsCreativeTypeAndReportedOnlyWhenShown) {
    struct Case {
        const char* what;
        json record;
        bool shown;
        const char* group;  // the picture group that shows, or ""
    };
    // Whether a picture is needed depends on the type. The same list with one empty URL shows an
    // advert of type 7 but not one of type 2, while types 5 and 77 show with no URLs and no
    // picture group.
    const Case cases[] = {
        {"code 0", Record(0, 7, {""}), false, ""},
        {"small picture, empty URL", Record(200, 7, {""}), true, "AdSmallGroup"},
        {"big picture, empty URL", Record(200, 2, {""}), false, ""},
        {"video, no URL at all", Record(200, 106, json::array()), false, ""},
        {"three pictures, empty list", Record(200, 8, json::array()), false, ""},
        {"three pictures", Record(200, 108, {"", ""}), true, "AdThreeGroup"},
        {"text only", Record(200, 5, json::array()), true, ""},
        {"an unknown type", Record(200, 77, json::array()), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides first and clears second, so each case starts from a closed advert and any call
        // made by hiding isn't counted.
        AnswerHost("hideNavite", "");
        host->ClearCalls();
        AnswerHost("callNaviteData", c.record.dump());
        EXPECT_EQ(Showing(view->NativeAd), c.shown);
        EXPECT_EQ(Requests("reportAdShow"), c.shown ? std::vector<std::string>{"ad-7"} : std::vector<std::string>{});
        // All four groups are checked in each case, so a group left on by an earlier record fails
        // too.
        for (const char* group : {"AdImageGroup", "AdSmallGroup", "AdThreeGroup", "AdVideoGroup"}) {
            EXPECT_EQ(world().Find(group) != nullptr, c.shown && std::string(group) == c.group) << group;
        }
    }
    EXPECT_TRUE(log->Contains("接受到调用命令================>"));
}

TEST_F(NativeAdvert, TheShownAdvertCarriesTheRecordsTextsAndAHiddenCloseArea) {
    // Width and position are given and the height keeps its default, hence a size of 80 by 60. The
    // record's vertical position counts downwards and the screen's upwards, so closePosY 12
    // becomes an offset of -12, while closePosX -30 is kept as it is.
    AnswerHost("callNaviteData", Record(200, 7, {""}, {{"closeBtnWidth", 80}, {"closePosX", -30}, {"closePosY", 12}}).dump());
    EXPECT_EQ(view->AdTitle->text, "Dig faster");
    EXPECT_EQ(view->AdSourceText->text, "Site Co.");
    EXPECT_EQ(view->AdBtnText->text, "Get");
    auto& close = engine::UiRect::Of(*view->AdCloseBtn.Get());
    EXPECT_EQ(close.size, (glm::vec2{80, 60}));
    EXPECT_EQ(close.offset, (glm::vec2{-30, -12}));
    EXPECT_EQ(view->AdCloseBtn->GetComponent<engine::Picture>()->color.a, 0.0f) << "invisible outside test mode";
    AnswerHost("callNaviteData", Record(200, 7, {""}, {{"isTest", true}}).dump());
    // In test mode the area is drawn with alpha 120 of 255, about 0.47, so that it can be seen.
    EXPECT_NEAR(view->AdCloseBtn->GetComponent<engine::Picture>()->color.a, 120.0f / 255.0f, 1e-6);
}

// The close area and the close icon are different controls: with closeBgBtn on, the area around
// the icon reports a click and leaves the advert open, and the icon closes it and reports that.
TEST_F(NativeAdvert, TapsAreReportedAsThePlayerMakesThem) {
    AnswerHost("callNaviteData", Record(200, 7, {""}, {{"closeBgBtn", true}, {"isTextBtn", true}}).dump());
    ASSERT_TRUE(Tap("AdCloseBtn"));  // the area around the close button
    EXPECT_EQ(Requests("reportAdClick"), (std::vector<std::string>{"ad-7"})) << "closeBgBtn: the close area is a click";
    EXPECT_TRUE(Showing(view->NativeAd)) << "and the advert stays open";
    EXPECT_TRUE(Tap("AdTextGroup"));
    EXPECT_TRUE(Tap("AdBtn"));
    // Still two clicks after three taps: the close area and the text count one each, and the
    // download button sends startDownload instead.
    EXPECT_EQ(Requests("reportAdClick").size(), 2u) << "isTextBtn: the text is a click";
    EXPECT_EQ(Requests("startDownload"), (std::vector<std::string>{"ad-7"}));
    EXPECT_TRUE(Tap("AdCloseIcon"));
    EXPECT_FALSE(Showing(view->NativeAd));
    EXPECT_EQ(Requests("reportAdclose"), (std::vector<std::string>{"ad-7"}));
    EXPECT_TRUE(log->Contains("点击关闭") && log->Contains("点击文字") && log->Contains("点击下载按钮") && log->Contains("关闭广告"));

    host->ClearCalls();
    AnswerHost("callNaviteData", Record(200, 7, {""}).dump());
    // The results needn't be read, as Tap itself fails the test when it can't reach a control. The
    // second tap therefore also shows that the first one left the advert open.
    Tap("AdCloseBtn");
    Tap("AdTextGroup");
    EXPECT_TRUE(Requests("reportAdClick").empty()) << "without the switches neither counts";
    AnswerHost("hideNavite", "");
    EXPECT_FALSE(Showing(view->NativeAd));
    EXPECT_TRUE(Requests("reportAdclose").empty()) << "the host's own hide is not reported";
}

// Calls positionAssay directly on a plain 200 by 100 rectangle, so the expected positions can be
// worked out by hand.
TEST_F(NativeAdvert, TheIconIsPlacedByItsAnchorAndKeptOnTheScreen) {
    engine::SceneObject& probe = world().CreateObject("Probe");
    auto& rect = engine::UiRect::Of(probe);
    rect.size = {200, 100};
    struct Case {
        const char* h;
        const char* v;
        int hn, vn;
        glm::vec2 anchor, position;
    };
    // The offset is from the anchor to the rectangle's middle, so half the size is added: left 10
    // gives 10 + 100 = 110 and top 20 gives -(20 + 50) = -70. Right and bottom turn the signs
    // round, and the middle takes 5 and -7 as they are. Distances of 100000 stop where the
    // rectangle still touches the far edge from inside, at 1280 - 100 and 720 - 50.
    const Case cases[] = {
        {"left", "top", 10, 20, {0, 1}, {110, -70}},
        {"right", "bottom", 10, 20, {1, 0}, {-110, 70}},
        {"middle", "centre", 5, -7, {0.5f, 0.5f}, {5, -7}},
        {"left", "top", 100000, 100000, {0, 1}, {1280 - 100, -(720 - 50)}},
        {"right", "bottom", 100000, 100000, {1, 0}, {-(1280 - 100), 720 - 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + " " + c.v + " " + std::to_string(c.hn));
        game::QVDIconAd ad;
        ad.horizontal = c.h;
        ad.vertical = c.v;
        ad.horizontal_num = c.hn;
        ad.vertical_num = c.vn;
        icon->positionAssay(rect, ad);
        // Both anchors are set to the same point, so the rectangle keeps its own size instead of
        // stretching.
        EXPECT_EQ(rect.anchorMin, c.anchor);
        EXPECT_EQ(rect.anchorMax, c.anchor);
        EXPECT_EQ(rect.offset, c.position);
    }
}

TEST_F(NativeAdvert, TheIconViewShowsTheMiniIconOrTheCardAndAnswersItsSwitches) {
    json mini = Record(200, 7, {""});
    // Type 2 asks for the mini icon; the type 0 that Record gives by default asks for the card, as
    // used further down.
    mini["icon"]["type"] = 2;
    AnswerHost("callIconNaviteData", mini.dump());
    EXPECT_TRUE(Showing(icon->Icon_miniAD));
    EXPECT_FALSE(Showing(icon->Icon_NativeAd));
    EXPECT_EQ(Requests("icon_reportAdShow"), (std::vector<std::string>{"ad-7"}));
    EXPECT_TRUE(Tap("Icon_miniAD"));
    EXPECT_EQ(Requests("icon_reportAdClick"), (std::vector<std::string>{"ad-7"}));
    // The switch hides the whole group and brings the same icon back without a new record.
    AnswerHost("IconSetActive", "false");
    EXPECT_FALSE(Showing(icon->Icon_NativeGroup));
    AnswerHost("IconSetActive", "true");
    EXPECT_TRUE(Showing(icon->Icon_miniAD));

    // A new record replaces what is showing, so the mini icon has to go when the card comes.
    AnswerHost("callIconNaviteData", Record(200, 7, {""}).dump());
    EXPECT_TRUE(Showing(icon->Icon_NativeAd));
    EXPECT_FALSE(Showing(icon->Icon_miniAD));
    EXPECT_TRUE(Tap("Icon_AdCloseIcon"));
    EXPECT_FALSE(Showing(icon->Icon_NativeGroup));
    EXPECT_EQ(Requests("icon_reportAdclose"), (std::vector<std::string>{"ad-7"}));
}

// A record that fails as a whole shows nothing, but one with a wrong field goes on with that
// field's default, so an advert can still appear and be reported once.
TEST_F(NativeAdvert, BrokenRecordsAndMissingViewsAreLoggedAndChangeNothing) {
    struct Case {
        const char* method;
        std::string text;
        const char* logged;
        bool shown;  // wrong fields read as their defaults: a text-only advert
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string longText(100000, 'x');
    // The size case is blank space before a valid empty object, so it is refused for its length,
    // 2097152 spaces and two brackets, and not for its content. In the number cases 1e10 is too
    // big for creativeType and the advert still shows, while 1e99 as the code doesn't count as 200
    // and shows nothing.
    const Case cases[] = {
        {"callNaviteData", "{not json", "原生加载失败", false},
        {"callNaviteData", R"({"code":200,"adList":)" + deep + "}", "is nested deeper than 64 levels", false},
        {"callIconNaviteData", R"({"code":200,"adList":[)" + deep + "]}", "is nested deeper than 64 levels", false},
        {"callNaviteData", R"({"code":200,"adList":[{"title":[")" + longText + R"("]}]})", "is not a text", true},
        {"callNaviteData", std::string(2 << 20, ' ') + "{}", "is larger than", false},
        {"callNaviteData", "[1,2]", "原生加载失败", false},
        {"callIconNaviteData", "", "原生ICON加载失败", false},
        {"callNaviteData", R"({"code":200,"adList":[{"adId":7,"creativeType":1e10}],"config":{"closeBtnWidth":-1e300}})",
         "is not a whole number that fits", true},
        {"callNaviteData", R"({"code":200,"adList":"none"})", "is not a list", false},
        {"callNaviteData", R"({"code":1e99,"adList":[{}]})", "is not a whole number that fits", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        AnswerHost("hideNavite", "");
        host->ClearCalls();
        // Cleared after the hide, which logs too, so the expected message must come from the
        // record under test.
        log->Clear();
        AnswerHost(c.method, c.text);
        EXPECT_TRUE(log->Contains(c.logged));
        for (const auto& line : log->lines) EXPECT_LT(line.text.size(), 2100u) << "outside text is logged cut short";
        EXPECT_EQ(Showing(view->NativeAd), c.shown);
        EXPECT_EQ(Requests("reportAdShow").size(), c.shown ? 1u : 0u);
    }
    // With both views gone, the five methods have to log which prefab is missing instead of using
    // a view. The frame lets the destruction finish before the first answer arrives.
    world().Destroy(view->sceneObject());
    world().Destroy(icon->sceneObject());
    StepFrames(1);
    const std::pair<const char*, const char*> missing[] = {{"callNaviteData", "请添加广告预制体"},
                                                           {"hideNavite", "请添加广告预制体"},
                                                           {"callIconNaviteData", "请添加ICON广告预制体"},
                                                           {"hideIconNavite", "请添加ICON广告预制体"},
                                                           {"IconSetActive", "请添加ICON广告预制体"}};
    for (auto [method, logged] : missing) {
        log->Clear();
        // The record is a valid one, so the logged message can't come from a parsing failure.
        AnswerHost(method, Record(200, 7, {""}).dump());
        EXPECT_TRUE(log->Contains(logged)) << method;
    }
}

}  // namespace
