// The first scene of a run, loaded before the bridge's receiver had its first frame, is fitted
// to the screen's shape as every later scene is.
#include "ShippedGame.h"
#include "bridge/ADCanvasInfo.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayLevel.h"

namespace {

struct Shape {
    const char* what;
    glm::vec2 screen;
    float match;  // narrower than 16:9 keeps the width, wider the height
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.what; }
};

class FirstScene : public bridge_test::ShippedGame, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        screen = GetParam().screen;
        ShippedGame::SetUp();
    }
    void ExpectFitted() {
        auto canvases = world().FindAllComponents<engine::Canvas>(true);
        ASSERT_FALSE(canvases.empty());
        for (engine::Canvas* canvas : canvases) {
            // The native advert's canvas keeps its own rule (its reference follows the screen).
            if (canvas->sceneObject().GetComponent<game::ADCanvasInfo>()) continue;
            EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, GetParam().match) << canvas->sceneObject().name;
        }
    }
};

TEST_P(FirstScene, ThePrivacyScreenOfARunIsFittedToTheScreen) {
    Enter(content::FirstScene());
    ExpectFitted();
}

TEST_P(FirstScene, ALevelStartedStraightFromTheCommandLineIsFittedToTheScreen) {
    game::SetPlayLevel(world(), 1);
    Enter("gameplay");
    ExpectFitted();
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScene,
                         ::testing::Values(Shape{"FourByThree", {1024, 768}, 0.0f}, Shape{"Phone19x9", {2340, 1080}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
