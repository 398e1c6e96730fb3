// The camera while the excavator works its arm, in level 2's shipped scene: it holds to the
// tracks' heading as the house swings, and keeps the bucket and the wall on the open screen.
#include <cmath>

#include <gtest/gtest.h>

#include "gameplay/GameMangere.h"
#include "machines/BucketView.h"
#include "machines/CarController.h"
#include "machines/ExcavatorDiging.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "ShippedLevel.h"

namespace {

class WorkView : public machines_test::ShippedLevel {
protected:
    // Where the drawing camera shows a point on a 1280 × 720 screen, 0..1 from the bottom left.
    glm::vec3 OnScreen(const glm::vec3& point) {
        return engine::Camera::Active(world())->WorldToViewportPoint(point, 1280.0f / 720.0f);
    }
    // Inside the screen's margins and clear of the minimap in the top right corner.
    static bool OnOpenScreen(const glm::vec3& v) {
        bool inside = v.z > 0.0f && v.x > 0.08f && v.x < 0.92f && v.y > 0.08f && v.y < 0.92f;
        bool underMinimap = v.x > 0.84f && v.y > 0.62f;
        return inside && !underMinimap;
    }
    static float Heading(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }
};

TEST_F(WorkView, HoldsToTheTracksAsTheHouseSwingsAndKeepsBucketAndWallInView) {
    Load(2);
    game::CarController& car = *game::CarController::instance.In(world());
    car.inputs.yAxis = 1.0f;
    StepSeconds(6.0f);  // up to the wall, which stops it
    car.inputs.yAxis = 0.0f;
    StepSeconds(0.5f);
    game::GameMangere::instance.In(world())->ExxcavatorControlChange();
    StepSeconds(2.5f);  // the view settles
    engine::Camera* camera = engine::Camera::Active(world());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->GetComponent<game::BucketView>()->Framing());
    const glm::vec3 wall = Find("Wall0")->transform().Position() + glm::vec3(0.0f, 0.8f, 0.0f);
    const float settled = Heading(camera->transform().Forward());
    auto* bucket = game::ExcavatorDiging::insance.In(world());
    int frames = 0, wallShown = 0, bucketShown = 0;
    float widest = 0.0f;
    const float tracks = Heading(car.transform().Forward());
    // The house swings a quarter round one way and back.
    for (float way : {-1.0f, 1.0f}) {
        world().Part<engine::Input>().SetAxis("Horizontal1", "test", way);
        for (int i = 0; i < 3 * 60; ++i) {
            StepFrames(1);
            ++frames;
            widest = std::max(widest, std::abs(std::remainder(Heading(camera->transform().Forward()) - settled, 360.0f)));
            wallShown += OnOpenScreen(OnScreen(wall));
            bucketShown += OnOpenScreen(OnScreen(bucket->transform().Position()));
        }
    }
    world().Part<engine::Input>().SetAxis("Horizontal1", "test", 0.0f);
    EXPECT_NEAR(Heading(car.transform().Forward()), tracks, 0.5f) << "the tracks stand while the arm works";
    EXPECT_LT(widest, 15.0f) << "the view does not orbit with the house";
    EXPECT_EQ(wallShown, frames) << "the wall stays on the open screen";
    EXPECT_EQ(bucketShown, frames) << "and so does the bucket";
}

}  // namespace
