// The follow camera behind the machine tagged "Player", and its re-target.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "platform/vehicle/FollowCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::FollowCamera;

class FollowCameraTest : public testing_support::TestWorld {
protected:
    // The tag is how the camera finds its machine. A heading of 0 faces +z and 90 faces +x, which
    // decides on which side "behind" lies.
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
        // Set here instead of relying on defaults, because the expected positions below are worked
        // out from 8 behind and 3 up.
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
    // Behind a machine facing +x means a smaller x: 10 - 8 = 2. The height is 0 + 3 and z is
    // unchanged. One frame is enough, so the first placement is a jump and not a glide.
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    // It looks past the truck at the ground ahead of it, so where the truck goes is in view.
    glm::vec3 ahead = truck.transform().Position() + glm::vec3(cam->lookAhead, cam->lookHeight, 0);
    // A dot product of 0.999 allows about 2.6 degrees between the view and the line to that point.
    EXPECT_GT(glm::dot(cam->transform().Forward(), glm::normalize(ahead - p)), 0.999f);
}

TEST_F(FollowCameraTest, AWallBetweenItAndTheMachinePullsItInFrontOfTheWall) {
    Machine("Truck", {0, 0, 0}, 0.0f, "Player");  // facing +z: the camera wants z = -8
    auto& wall = world().CreateObject("Wall");
    wall.transform().SetPosition({0, 2, -4});
    wall.AddComponent<engine::BoxCollider>(glm::vec3(10, 6, 0.5f));
    auto* cam = MakeCamera();
    StepSeconds(1.0f);
    // The wall is 0.5 thick round z = -4, so its near face is at -3.75. It reaches up to y = 5,
    // above the camera's height of 3, so the camera cannot simply see over it.
    EXPECT_GT(cam->transform().Position().z, -3.75f) << "not in or behind the wall";
    EXPECT_LT(cam->transform().Position().z, 0.0f) << "still behind the machine";
}

TEST_F(FollowCameraTest, ADragAcrossTheOpenScreenOrbitsItButADragOnAControlDoesNot) {
    auto& truck = Machine("Truck", {0, 0, 0}, 0.0f, "Player");
    auto& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = world().CreateObject("Button", &canvas.transform());
    auto& rect = engine::UiRect::Of(button);
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.offset = {100, 100};
    rect.size = {150, 150};
    // A picture without a Button is enough to claim the drag.
    button.AddComponent<engine::Picture>();
    auto* cam = MakeCamera();
    StepFrames(1);

    // The press gets a frame of its own before the first move, and the way is split into ten moves
    // of a frame each, as a real drag would arrive.
    auto drag = [this](glm::vec2 from, float dx) {
        world().Part<engine::Input>().PointerDown(0, from);
        StepFrames(1);
        for (int i = 1; i <= 10; ++i) {
            world().Part<engine::Input>().PointerMove(0, from + glm::vec2(dx * static_cast<float>(i) / 10.0f, 0));
            StepFrames(1);
        }
        world().Part<engine::Input>().PointerUp(0, from + glm::vec2(dx, 0));
        StepFrames(1);
    };
    drag({100, 100}, 300.0f);  // starts on the button
    // This drag ends at x = 400, well off the button, so the place where it began decides that it
    // does not orbit.
    EXPECT_FLOAT_EQ(cam->OrbitYaw(), 0.0f);
    drag({640, 400}, 300.0f);
    EXPECT_NEAR(cam->OrbitYaw(), 300.0f * cam->orbitPerPixel, 1.0f);
    StepSeconds(2.0f);
    EXPECT_GT(cam->transform().Position().x, 3.0f) << "swung round to the machine's right";

    // Driving on, the camera swings back behind once the player leaves it alone.
    for (int i = 0; i < 240; ++i) {
        // Moves 0.1 along the heading each frame, 24 in all, with no pointer down.
        truck.transform().SetPosition(truck.transform().Position() + glm::vec3(0, 0, 0.1f));
        StepFrames(1);
    }
    EXPECT_LT(std::abs(cam->OrbitYaw()), 10.0f);
}

TEST_F(FollowCameraTest, TheOrbitAxisTurnsItRoundTheMachine) {
    Machine("Truck", {0, 0, 0}, 0.0f, "Player");
    auto* cam = MakeCamera();
    StepFrames(1);
    // The axis keeps its value until it is set again, so half a second at -1 should turn the
    // camera by half of orbitAxisRate, in the negative direction.
    world().Part<engine::Input>().SetAxis(cam->orbitAxis, -1.0f);
    StepSeconds(0.5f);
    world().Part<engine::Input>().SetAxis(cam->orbitAxis, 0.0f);
    EXPECT_NEAR(cam->OrbitYaw(), -0.5f * cam->orbitAxisRate, 3.0f);
}

TEST_F(FollowCameraTest, CatchesUpSmoothlyWhenThePlayerMoves) {
    auto& truck = Machine("Truck", {0, 0, 0}, 0.0f, "Player");
    auto* cam = MakeCamera();
    StepFrames(1);
    truck.transform().SetPosition({0, 0, 20});
    StepFrames(1);
    // The camera was at -8 and its new place is 20 - 8 = 12, so a value between -8 and 0 shows
    // that it started to move but did not snap.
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

    // The target is kept by object once found, so removing its tag must not make the camera let
    // go.
    excavator.tag = "Untagged";
    auto& dumper = Machine("Dumper", {50, 0, 30}, 180.0f, "Player");  // facing −z
    StepFrames(2);
    EXPECT_EQ(cam->Target(), &excavator);  // nothing changes without a re-target

    cam->Retarget();
    // No frame is stepped after Retarget, so both the new target and the jump must be done inside
    // the call itself.
    EXPECT_EQ(cam->Target(), &dumper);
    glm::vec3 p = cam->transform().Position();
    EXPECT_NEAR(p.x, 50.0f, 1e-3f);
    // The machine faces -z, so behind it is a larger z: 30 + 8 = 38.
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
    // The camera must report no target rather than keep pointing at a destroyed object.
    EXPECT_EQ(cam->Target(), nullptr);
    // Compared exactly, since without a target the camera should not drift even slightly.
    EXPECT_EQ(cam->transform().Position(), before);
}

}  // namespace
