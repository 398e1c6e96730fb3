/*
 * Checks where rectangles end up on the screen and in which order and colour their graphics are
 * drawn. Tests build a small tree of rectangles, change the screen, anchors, offsets or
 * transforms, and compare the resulting corners in pixels with sums done by hand. Results are read
 * straight after a change with no frame stepped between, so layout has to be up to date whenever
 * it is asked for. Corners run from the lower left (0) through the upper left (1) to the upper
 * right (2), with y upwards.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TransparencyGroup.h"

namespace {

using engine::UiRect;
using engine::UserInterface;

class LayoutTest : public ui_test::UiTest {};

// Compares both coordinates within a thousandth of a pixel, since scaling and turning leave small
// rounding errors; the text tells which rectangle and case failed.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(LayoutTest, TheHeadlessScreenIsTheReferenceResolution) {
    EXPECT_EQ(ui().ScreenSize(), glm::vec2(1280, 720));
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
}

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenByWidthOrHeight) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;  // canvas units to pixels
    };
    // Match 0 scales by width and match 1 by height, against 1280 by 720. In between, the two
    // ratios are blended as powers: 1920 by 720 gives 1.5 and 1, and a match of 0.5 gives the
    // square root of 1.5, not their average of 1.25.
    const Case cases[] = {
        {{1280, 720}, 0, 1},   {{2560, 1440}, 0, 2},   {{2560, 1440}, 1, 2},
        {{1920, 720}, 0, 1.5f}, {{1920, 720}, 1, 1},    {{1920, 720}, 0.5f, std::sqrt(1.5f)},
    };
    auto& centred = Rect("centred", {0.5f, 0.5f}, {100, 50}, {200, 100});
    auto& corner = Rect("corner", {1, 1}, {-10, -10}, {50, 50});
    corner.pivot = {1, 1};
    auto& stretched = Rect("stretched", {0, 0}, {0, 0}, {0, 0});
    stretched.anchorMax = {1, 1};
    stretched.SetOffsetMin({10, 20});
    stretched.SetOffsetMax({-30, -40});

    for (const Case& c : cases) {
        // The rectangles are built once and kept through all the cases, so each must follow the
        // new screen and match without being set again.
        ui().SetScreenSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        std::string what = std::to_string(c.screen.x) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << what;

        auto a = centred.Space().Corners();
        // The offset (100, 50) is exactly half the size, so the lower left corner falls on the
        // middle of the screen at any scale.
        ExpectNear(a[0], c.screen / 2.0f + c.scale * glm::vec2(0, 0), what + " centred lower-left");
        ExpectNear(a[2], c.screen / 2.0f + c.scale * glm::vec2(200, 100), what + " centred upper-right");

        auto b = corner.Space().Corners();
        // The pivot is the upper right corner, held 10 units in from the screen's; the size of 50
        // puts the opposite corner 60 in.
        ExpectNear(b[2], c.screen - c.scale * glm::vec2(10, 10), what + " corner upper-right");
        ExpectNear(b[0], c.screen - c.scale * glm::vec2(60, 60), what + " corner lower-left");

        auto s = stretched.Space().Corners();
        // The minimum offset counts from the screen's lower left and the maximum from its upper
        // right, so negative maximum values are insets.
        ExpectNear(s[0], c.scale * glm::vec2(10, 20), what + " stretched lower-left");
        ExpectNear(s[2], c.screen - c.scale * glm::vec2(30, 40), what + " stretched upper-right");
    }
}

TEST_F(LayoutTest, SettingOneOffsetKeepsTheOther) {
    auto& form = Rect("form", {0, 0}, {0, 0}, {0, 0});
    form.anchorMax = {1, 1};
    // Both setters work on the same rectangle: moving the lower left afterwards must leave the
    // right edge where this call put it.
    form.SetOffsetMax({-40, 0});
    form.SetOffsetMin({40, 0});
    EXPECT_EQ(form.OffsetMax(), glm::vec2(-40, 0));
    EXPECT_EQ(form.OffsetMin(), glm::vec2(40, 0));
    EXPECT_NEAR(form.Size().x, 1280 - 80, 1e-3f) << "inset by 40 on the left and on the right";
    EXPECT_NEAR(form.Size().y, 720, 1e-3f);
}

TEST_F(LayoutTest, ScaleRotationAndLocalPositionCarryToChildren) {
    auto& parent = Rect("parent", {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto& child = Rect("child", {1, 1}, {0, 0}, {100, 100}, &parent.sceneObject());
    child.pivot = {1, 1};

    parent.transform().SetLocalScale(glm::vec3(0.5f));
    auto c = child.Space().Corners();
    // Half of 400 by 200 reaches 100 and 50 from the middle at this scale. The child's pivot sits
    // on that corner, and its 100 by 100 shrinks to 50 by 50.
    ExpectNear(c[2], glm::vec2(640 + 100, 360 + 50), "the child sits in the scaled parent's corner");
    ExpectNear(c[0], glm::vec2(640 + 50, 360), "and is scaled with it");

    parent.transform().SetLocalScale(glm::vec3(1.0f));
    // The anchors are at the middle of the screen, so a local y of -1100 lands the centre that far
    // below it.
    parent.transform().SetLocalPosition({0, -1100, 0});
    ExpectNear(parent.Space().Center(), glm::vec2(640, 360 - 1100), "local position moves it off its anchors");

    parent.transform().SetLocalPosition({0, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    // The corner (200, 100) from the pivot turns anticlockwise to (-100, 200).
    ExpectNear(child.Space().Corners()[2], glm::vec2(640 - 100, 360 + 200), "turned a quarter about the pivot");
}

TEST_F(LayoutTest, SettingThePivotsScreenPositionMovesTheRectangleThere) {
    auto& parent = Rect("parent", {0, 0}, {200, 100}, {300, 300});
    // The parent's scale and place must be undone to turn a screen point into the child's own
    // offset; with a scale of 1 a missing division would go unnoticed.
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    auto& child = Rect("child", {0, 1}, {0, 0}, {20, 20}, &parent.sceneObject());
    child.SetPivotScreenPosition({700, 500});
    ExpectNear(child.PivotScreenPosition(), glm::vec2(700, 500), "pivot");
}

TEST_F(LayoutTest, TransparencyGroupsMultiplyTheAlphaOfTheirSubtree) {
    root->AddComponent<engine::TransparencyGroup>()->alpha = 0.5f;
    auto& panel = Rect("panel", {0.5f, 0.5f}, {0, 0}, {300, 300});
    panel.sceneObject().AddComponent<engine::TransparencyGroup>()->alpha = 0.5f;
    auto& picture = PictureAt("picture", {0, 0}, {10, 10}, &panel.sceneObject());
    picture.color = {1, 0, 0, 0.8f};
    auto& outside = PictureAt("outside", {0, 0}, {10, 10});

    // The root's 0.5, the panel's 0.5 and the picture's own 0.8 multiply to 0.2; the picture
    // outside the panel gets only the root's 0.5.
    EXPECT_FLOAT_EQ(picture.FinalColor().a, 0.2f);
    EXPECT_FLOAT_EQ(outside.FinalColor().a, 0.5f);
    auto items = ui().DrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, &picture);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
    // Groups fade the alpha alone, so the red stays at full strength.
    EXPECT_EQ(items[0].color.r, 1.0f);
}

TEST_F(LayoutTest, TheDrawListIsDepthFirstInChildOrderAndCanvasesBySortOrder) {
    auto& overlay = world().CreateObject("Overlay");
    // This canvas is made before the pictures on the other one, so only its higher sort order can
    // put its picture last.
    overlay.AddComponent<engine::Canvas>()->sortOrder = 5;
    auto& onTop = PictureAt("onTop", {0, 0}, {10, 10}, &overlay);
    auto& a = PictureAt("a", {0, 0}, {10, 10});
    auto& aChild = PictureAt("aChild", {0, 0}, {10, 10}, &a.sceneObject());
    auto& b = PictureAt("b", {0, 0}, {10, 10});
    // The label shares its object with the picture b and was added after it, so it is drawn
    // straight after b.
    auto* caption = b.sceneObject().AddComponent<engine::TextLabel>();
    auto& hidden = PictureAt("hidden", {0, 0}, {10, 10});
    hidden.sceneObject().SetActive(false);

    std::vector<engine::Graphic*> order;
    for (auto& item : ui().DrawList()) order.push_back(item.graphic);
    EXPECT_EQ(order, (std::vector<engine::Graphic*>{&a, &aChild, &b, caption, &onTop}));
}

TEST_F(LayoutTest, SizeToPictureComesFromTheSprite) {
    world().resources().Register<engine::Sprite>("UI/coin", std::make_shared<engine::Sprite>(
                                                               engine::Sprite{"UI/coin", {64, 32}, {}}));
    auto& picture = PictureAt("coin", {0, 0}, {10, 10});
    picture.SetSprite("UI/coin");
    picture.SizeToPicture();
    EXPECT_EQ(UiRect::Of(picture.sceneObject()).size, glm::vec2(64, 32));

    // An unregistered path still yields a sprite that remembers the path but has no size to offer.
    picture.SetSprite("UI/unknown");
    ASSERT_TRUE(picture.sprite);
    EXPECT_EQ(picture.sprite->path, "UI/unknown");
    picture.SizeToPicture();
    EXPECT_EQ(UiRect::Of(picture.sceneObject()).size, glm::vec2(64, 32)) << "no size known: kept";
}

}  // namespace
