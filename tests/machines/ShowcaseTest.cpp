// The showcase excavator in its shipped scene: the arm opens boom, stick, bucket in turn and
// stays open; the screen buttons, pressed as a finger does, move it on its treads; F swings
// the cab door, Tab stops the driving.
#include <string>

#include <gtest/gtest.h>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "content/ShowcaseScene.h"
#include "machines/CarController.h"
#include "machines/ExcavatorScript.h"
#include "machines/TrailerController.h"
#include "platform/core/Scenes.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Finger.h"
#include "tests/machines/ShippedLevel.h"

namespace {

using game::ExcavatorScript;

// Excavator() and Anim() dereference what the world's instance handle gives, so a test has to call
// Open() before either of them. Both look the object up again on each call instead of keeping a
// pointer.
class Showcase : public machines_test::ShippedLevel {
protected:
    ExcavatorScript& Excavator() { return *ExcavatorScript::instance.In(world()); }
    engine::Animator& Anim() { return *Excavator().anim.Get(); }
    // The scenes have to be registered before LoadNow can find one by its name. Two frames are
    // stepped before the instance is checked, so no test reads state from the moment of loading.
    void Open() {
        content::RegisterScenes(world(), content::LevelData::LoadDefault(world()));
        world().Part<engine::Scenes>().LoadNow(content::kShowcaseSceneName);
        StepFrames(2);
        ASSERT_TRUE(ExcavatorScript::instance.In(world()));
    }
    // Presses the named button with a new finger id, keeps it down for the given game time and
    // lifts the same id. A refused press fails with the reason written to why.
    void Hold(const std::string& button, float seconds) {
        int finger = world().Part<engine::Finger>().NewId();
        std::string why;
        ASSERT_TRUE(world().Part<engine::Finger>().Press(*Find(button), finger, &why)) << why;
        StepSeconds(seconds);
        world().Part<engine::Finger>().Lift(finger);
        StepFrames(2);
    }
    // The key is down for one frame and up for the next, so two calls in a row count as two
    // separate presses. The door test needs this to open and then close.
    void Key(const char* key) {
        world().Part<engine::Input>().KeyDown(key);
        StepFrames(1);
        world().Part<engine::Input>().KeyUp(key);
        StepFrames(1);
    }
    glm::vec3 Forward() { return Excavator().transform().Rotation() * glm::vec3(0, 0, 1); }
};

TEST_F(Showcase, TheArmOpensBoomThenStickThenBucketAndHoldsEachWhereItsClipEnds) {
    Open();
    EXPECT_EQ(Anim().CurrentState(0), "BigOpen");
    EXPECT_EQ(Anim().CurrentState(1), "SmallFolded") << "the stick waits for the boom";
    // By 2.2 s the boom must be done: position 1, speed 0, and layer 1 gone from SmallFolded to
    // SmallOpen. Stick and bucket are checked together 3 s later.
    StepSeconds(2.2f);
    EXPECT_EQ(Anim().GetInteger("BigArmPosition"), 1);
    EXPECT_EQ(Anim().GetFloat("BigArmSpeed"), 0.0f);
    EXPECT_EQ(Anim().CurrentState(1), "SmallOpen");
    StepSeconds(3.0f);
    EXPECT_EQ(Anim().GetInteger("SmallArmPosition"), 1);
    EXPECT_EQ(Anim().GetInteger("ShovelPosition"), 1);
    EXPECT_EQ(Anim().GetFloat("ShovelSpeed"), 0.0f);
    glm::quat bucket = Find("BucketHinge")->transform().LocalRotation();
    StepSeconds(1.0f);
    EXPECT_EQ(Find("BucketHinge")->transform().LocalRotation(), bucket) << "held where it ended";
}

TEST_F(Showcase, ThrottleOnlyBuildsSpeedThenReverseBacksAndTheTurnsTurnWithoutMovingOff) {
    Open();
    glm::vec3 start = Excavator().transform().Position();
    Hold("LeftTurnButton", 0.5f);
    EXPECT_EQ(Excavator().transform().Position(), start) << "with no speed built up nothing moves";
    Hold("ThrottleButton", 1.0f);
    EXPECT_NEAR(Excavator().rotSpeed, 2.0f, 0.1f);
    // Throttle raises rotSpeed but must not shift the machine; the reverse press that follows
    // turns the built-up speed into movement.
    EXPECT_NEAR(glm::distance(Excavator().transform().Position(), start), 0.0f, 1e-4f);
    glm::vec3 heading = Forward();
    Hold("ReverseButton", 1.0f);
    glm::vec3 moved = Excavator().transform().Position() - start;
    // The displacement is projected on the heading taken before the press, so a negative value
    // means backwards whichever way the machine faces in the scene.
    EXPECT_LT(glm::dot(moved, heading), -0.02f) << "it backs";
    EXPECT_NEAR(glm::dot(Forward(), heading), 1.0f, 1e-4f) << "without turning";
    EXPECT_LT(Excavator().offsetL, 0.0f) << "the treads scroll backwards";
    EXPECT_EQ(Excavator().matL->textureOffset, glm::vec2(0.0f, Excavator().offsetL));

    heading = Forward();
    Hold("LeftTurnButton", 1.0f);
    glm::vec3 now = Forward();
    // The y of the cross product gives the side of the turn. From heading (0,0,1) to (s,0,c) it is
    // 1*s - 0*c = s, so a swing towards +x is positive and one towards -x negative.
    EXPECT_GT(glm::cross(heading, now).y, 0.01f) << "a left turn swings the nose to the machine's left (+x)";
    heading = now;
    Hold("RightTurnButton", 1.0f);
    EXPECT_LT(glm::cross(heading, Forward()).y, -0.01f);
}

TEST_F(Showcase, FSwingsTheDoorAndTabOrTheSwitchStopsTheDriving) {
    Open();
    Key("f");
    EXPECT_TRUE(Excavator().opened);
    EXPECT_TRUE(Anim().GetBool("DoorOpen"));
    StepSeconds(1.0f);
    EXPECT_EQ(Anim().CurrentState(3), "DoorOpening");
    Key("f");
    StepFrames(2);
    EXPECT_EQ(Anim().CurrentState(3), "DoorClosing");

    // Speed is built up before Tab, because without it the machine might stand still anyway and
    // the later position check would prove nothing. start is read after Tab, so only the reverse
    // press is measured.
    Hold("ThrottleButton", 1.0f);
    Key("tab");
    EXPECT_FALSE(Excavator().InDriveMode);
    glm::vec3 start = Excavator().transform().Position();
    Hold("ReverseButton", 0.5f);
    EXPECT_EQ(Excavator().transform().Position(), start);
    int finger = world().Part<engine::Finger>().NewId();
    ASSERT_TRUE(world().Part<engine::Finger>().Tap(*Find("DriveToggleButton"), finger));
    StepFrames(3);
    EXPECT_TRUE(Excavator().InDriveMode);
}

TEST_F(Showcase, TheTrailerFollowsOnItsHitchAndBrakesWithTheExcavator) {
    Open();
    auto* trailer = Find("ExcavatorTrailer")->GetComponent<game::TrailerController>();
    ASSERT_TRUE(trailer);
    game::CarController& car = *game::CarController::instance.In(world());
    ASSERT_EQ(trailer->tractor.Get(), &car.sceneObject());
    EXPECT_EQ(trailer->axleNo, 2.0f);
    // Distance in world space between the joint's anchor on the trailer and a fixed point 2 units
    // behind the car's origin. The w of 1 makes the matrices apply their translation as well as
    // their rotation.
    auto hitchGap = [&] {
        glm::vec3 eye = trailer->transform().LocalToWorld() * glm::vec4(trailer->joint->anchor, 1.0f);
        glm::vec3 hitch = car.transform().LocalToWorld() * glm::vec4(0.0f, 0.62f, -2.0f, 1.0f);
        return glm::distance(eye, hitch);
    };
    glm::vec3 start = trailer->transform().Position();
    // Up stays down while left is pressed, so the trailer is pulled through a bend before the gap
    // is measured.
    world().Part<engine::Input>().KeyDown("up");
    StepSeconds(3.0f);
    world().Part<engine::Input>().KeyDown("left");
    StepSeconds(1.5f);
    world().Part<engine::Input>().KeyUp("left");
    EXPECT_TRUE(trailer->joint->IsHolding());
    EXPECT_GT(glm::distance(trailer->transform().Position(), start), 2.0f) << "towed along";
    EXPECT_LT(hitchGap(), 0.15f) << "its eye stays on the hitch";
    engine::WheelCollider* wheel = trailer->trailerAxleInfos[0].leftWheel.collider.Get();
    EXPECT_EQ(wheel->brakeTorque, 0.0f);
    EXPECT_EQ(wheel->motorTorque, 5.0f) << "rolling free with a touch of torque";
    // Up is let go before space goes down, so the brake does not work against the throttle.
    world().Part<engine::Input>().KeyUp("up");
    world().Part<engine::Input>().KeyDown("space");
    StepFrames(3);
    EXPECT_TRUE(car.brake);
    // 100000 / 2 = 50000 on this wheel; the divisor equals the axleNo checked at the start.
    EXPECT_EQ(wheel->brakeTorque, 100000.0f / 2.0f) << "its share of the trailer's brake";
    StepSeconds(3.0f);
    EXPECT_LT(glm::length(trailer->GetComponent<engine::RigidBody>()->Velocity()), 0.3f) << "and the pair stops";
    world().Part<engine::Input>().KeyUp("space");
}

}  // namespace
