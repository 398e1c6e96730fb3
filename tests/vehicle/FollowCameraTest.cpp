// The follow camera behind the machine tagged "Player", and its re-target.
#include <gtest/gtest.h>

#include "platform/vehicle/FollowCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::FollowCamera;

class FollowCameraTest : public testing_support::TestWorld {
protected:
    // Heading turns about y: 0 faces +z and 90 faces +x, which decides the side that counts as
    // behind in each test.
    engine::SceneObject& Machine(const char* name, const glm::vec3& at, float headingDegrees, const char* tag) {
        auto& o = world().CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles({0, headingDegrees, 0});
        o.tag = tag;
        return o;
    }
    FollowCamera* MakeCamera() {
        auto& cam = world().CreateObject("Camera");
        auto* c = cam.AddComponent<FollowCamera>();
        // The expected positions below follow from these two values: 8 units back along the
        // machine's facing and 3 units up.
        c->distance = 8.0f;
        c->height = 3.0f;
        return c;
    }
};

TEST_F(FollowCameraTest, StartsBehindAndAboveThePlayerLookingAtIt) {
    auto& truck = Machine("Truck", {10, 0, 10}, 90.0f, "Player");  // facing +x
    auto* cam = MakeCamera();
    StepFrames(1);
    glm::vec3 p = cam->transform().Position();
    // Facing +x from x = 10, behind is 10 − 8 = 2, while z stays on the machine's own line.
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    // The aim point is one unit above the machine's origin; a dot product above 0.999 allows under
    // 3 degrees of error.
    glm::vec3 toTarget = glm::normalize(truck.transform().Position() + glm::vec3(0, 1, 0) - p);
    EXPECT_GT(glm::dot(cam->transform().Forward(), toTarget), 0.999f);
}

TEST_F(FollowCameraTest, CatchesUpSmoothlyWhenThePlayerMoves) {
    auto& truck = Machine("Truck", {0, 0, 0}, 0.0f, "Player");
    auto* cam = MakeCamera();
    StepFrames(1);
    truck.transform().SetPosition({0, 0, 20});
    StepFrames(1);
    // The camera starts at z = −8 and its new resting place is 20 − 8 = 12, so one frame must land
    // between the two ends.
    float z = cam->transform().Position().z;
    EXPECT_GT(z, -8.0f);  // on its way
    EXPECT_LT(z, 0.0f);   // but not there in one frame
    StepSeconds(3.0f);
    EXPECT_NEAR(cam->transform().Position().z, 12.0f, 0.05f);
}

TEST_F(FollowCameraTest, RetargetJumpsOntoTheNewlyTaggedMachine) {
    auto& excavator = Machine("Excavator", {0, 0, 0}, 0.0f, "Player");
    auto* cam = MakeCamera();
    StepFrames(2);
    ASSERT_EQ(cam->Target(), &excavator);

    excavator.tag = "Untagged";
    auto& dumper = Machine("Dumper", {50, 0, 30}, 180.0f, "Player");  // facing −z
    StepFrames(2);
    EXPECT_EQ(cam->Target(), &excavator);  // nothing changes without a re-target

    cam->Retarget();
    // No frame is stepped after the call, so both the new target and the jump must be complete
    // when Retarget returns.
    EXPECT_EQ(cam->Target(), &dumper);
    glm::vec3 p = cam->transform().Position();
    EXPECT_NEAR(p.x, 50.0f, 1e-3f);
    EXPECT_NEAR(p.z, 38.0f, 1e-3f);  // behind it, so on its +z side
    EXPECT_NEAR(p.y, 3.0f, 1e-3f);
}

TEST_F(FollowCameraTest, TargetDestroyedLeavesTheCameraWhereItIs) {
    auto& truck = Machine("Truck", {0, 0, 0}, 0.0f, "Player");
    auto* cam = MakeCamera();
    StepFrames(2);
    glm::vec3 before = cam->transform().Position();
    world().Destroy(truck);
    StepFrames(3);
    EXPECT_EQ(cam->Target(), nullptr);
    // Exact equality holds because the truck never moved: the camera was already at rest, and
    // losing the target must not shift it.
    EXPECT_EQ(cam->transform().Position(), before);
}

}  // namespace
