// The showcase excavator in its shipped scene: the arm opens boom, stick, bucket in turn and
// stays open; the screen buttons, pressed as a finger does, move it on its treads; F swings
// the cab door, Tab stops the driving.
#include <string>

#include <gtest/gtest.h>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "content/ShowcaseScene.h"
#include "machines/ExcavatorScript.h"
#include "platform/core/Scenes.h"
#include "platform/input/Input.h"
#include "platform/ui/Finger.h"
#include "tests/machines/ShippedLevel.h"

namespace {

using game::ExcavatorScript;

class Showcase : public machines_test::ShippedLevel {
protected:
    ExcavatorScript& Excavator() { return *ExcavatorScript::instance.Get(); }
    engine::Animator& Anim() { return *Excavator().anim.Get(); }
    void Open() {
        content::RegisterScenes(content::LevelData::LoadDefault());
        engine::SceneManager::LoadNow(content::kShowcaseSceneName);
        StepFrames(2);
        ASSERT_TRUE(ExcavatorScript::instance.Get());
    }
    void Hold(const std::string& button, float seconds) {
        int finger = engine::Finger::NewId();
        std::string why;
        ASSERT_TRUE(engine::Finger::Press(*Find(button), finger, &why)) << why;
        StepSeconds(seconds);
        engine::Finger::Lift(finger);
        StepFrames(2);
    }
    void Key(const char* key) {
        engine::Input::KeyDown(key);
        StepFrames(1);
        engine::Input::KeyUp(key);
        StepFrames(1);
    }
    glm::vec3 Forward() { return Excavator().transform().Rotation() * glm::vec3(0, 0, 1); }
};

TEST_F(Showcase, TheArmOpensBoomThenStickThenBucketAndHoldsEachWhereItsClipEnds) {
    Open();
    EXPECT_EQ(Anim().CurrentState(0), "BigOpen");
    EXPECT_EQ(Anim().CurrentState(1), "SmallFolded") << "the stick waits for the boom";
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
    EXPECT_NEAR(glm::distance(Excavator().transform().Position(), start), 0.0f, 1e-4f);
    glm::vec3 heading = Forward();
    Hold("ReverseButton", 1.0f);
    glm::vec3 moved = Excavator().transform().Position() - start;
    EXPECT_LT(glm::dot(moved, heading), -0.02f) << "it backs";
    EXPECT_NEAR(glm::dot(Forward(), heading), 1.0f, 1e-4f) << "without turning";
    EXPECT_LT(Excavator().offsetL, 0.0f) << "the treads scroll backwards";
    EXPECT_EQ(Excavator().matL->textureOffset, glm::vec2(0.0f, Excavator().offsetL));

    heading = Forward();
    Hold("LeftTurnButton", 1.0f);
    glm::vec3 now = Forward();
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

    Hold("ThrottleButton", 1.0f);
    Key("tab");
    EXPECT_FALSE(Excavator().InDriveMode);
    glm::vec3 start = Excavator().transform().Position();
    Hold("ReverseButton", 0.5f);
    EXPECT_EQ(Excavator().transform().Position(), start);
    int finger = engine::Finger::NewId();
    ASSERT_TRUE(engine::Finger::Tap(*Find("DriveToggleButton"), finger));
    StepFrames(3);
    EXPECT_TRUE(Excavator().InDriveMode);
}

}  // namespace
