// The bulldozer's blade on its slider, and the decorative spinner.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "machines/BulldozerToolsWorking.h"
#include "machines/SI_Spinner.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "progress/PlayLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

using engine::SceneObject;

// Checks that two moving parts follow their inputs: a blade whose pitch copies a slider's value,
// and a fan that turns at a set rate in degrees per second. Each test builds its objects by hand
// in a bare test world, steps frames and reads local rotations back. The blade case runs once per
// level number, which has to be set before the tools component is added and stepped. The fan cases
// share a helper that adds up small turns frame by frame, so several full turns can be told from
// none.
class Blade : public testing_support::TestGame, public ::testing::WithParamInterface<int> {};

TEST_P(Blade, FollowsTheSliderInOneFrameOnlyInTheBladeLevels) {
    const int level = GetParam();
    const bool follows = level == 1 || level == 3 || level == 6 || level == 9;
    game::SetPlayLevel(world(), level);
    SceneObject& control = world().CreateObject("BladeSlider");
    control.tag = "Slider";
    auto* slider = control.AddComponent<engine::Slider>();
    slider->minValue = -20.0f;
    slider->maxValue = 35.0f;
    SceneObject& dozer = world().CreateObject("Bulldozer");
    auto* tools = dozer.AddComponent<game::BulldozerToolsWorking>();
    SceneObject& arm = world().CreateObject("Blade", &dozer.transform());
    SceneObject& shape = world().CreateObject("BladeCollider", &dozer.transform());
    tools->bigArm = &arm;
    tools->collider = &shape;

    slider->SetValue(-20.0f);
    // Settles the blade at one end of the range first, so the next frame has to cover the full 55
    // degrees in one go; a blade that eased towards the value would miss 35.
    StepFrames(1);
    slider->SetValue(35.0f);  // minimum to maximum at once
    StepFrames(1);
    for (SceneObject* part : {&arm, &shape}) {
        SCOPED_TRACE(part->name);
        glm::vec3 angles = part->transform().LocalEulerAngles();
        EXPECT_NEAR(angles.x, follows ? 35.0f : 0.0f, 1e-3f);
        EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
        EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    }
}

// The end of Range is exclusive, so levels 1 to 10 run, four that follow the slider and six that
// must stay at 0.
INSTANTIATE_TEST_SUITE_P(Levels, Blade, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class Spinner : public testing_support::TestGame {
protected:
    SceneObject& Spin(const glm::vec3& rate) {
        SceneObject& o = world().CreateObject("Fan");
        o.AddComponent<game::SI_Spinner>()->m_spin = rate;
        return o;
    }
    // Degrees turned about the axis over the time, summed frame by frame.
    float Turned(SceneObject& o, const glm::vec3& axis, float seconds) {
        // The probe must be perpendicular to the axis, because a vector along the axis does not
        // move when the object turns. Y gets z as its probe, and x and z get y.
        glm::vec3 probe = glm::abs(axis.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        float total = 0.0f;
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            glm::vec3 before = o.transform().LocalRotation() * probe;
            StepFrames(1);
            glm::vec3 after = o.transform().LocalRotation() * probe;
            // Signed angle from before to after about the axis. It is limited to half a turn,
            // which is enough for one frame (1.5 degrees at 90 a second and 60 frames), and the
            // sum can then pass 360.
            float step = glm::degrees(std::atan2(glm::dot(glm::cross(before, after), axis), glm::dot(before, after)));
            total += step;
        }
        return total;
    }
};

TEST_F(Spinner, NinetyDegreesASecondAboutYIsOneTurnEveryFourSeconds) {
    SceneObject& fan = Spin({0.0f, 90.0f, 0.0f});
    StepFrames(1);  // started
    EXPECT_NEAR(Turned(fan, {0, 1, 0}, 1.0f), 90.0f, 0.01f);
    EXPECT_NEAR(Turned(fan, {0, 1, 0}, 4.0f), 360.0f, 0.05f);
    EXPECT_NEAR(Turned(fan, {0, 1, 0}, 8.0f), 720.0f, 0.1f);
}

TEST_F(Spinner, StandsStillWhileTheGameIsStopped) {
    SceneObject& fan = Spin({0.0f, 90.0f, 0.0f});
    StepSeconds(0.5f);
    world().time().SetGameSpeed(0.0f);
    // The rotation is compared exactly afterwards, since a stopped game must add no turn at all,
    // not merely a small one.
    glm::quat held = fan.transform().LocalRotation();
    StepSeconds(2.0f);
    EXPECT_EQ(fan.transform().LocalRotation(), held);
    world().time().SetGameSpeed(1.0f);
    EXPECT_NEAR(Turned(fan, {0, 1, 0}, 1.0f), 90.0f, 0.01f);
}

TEST_F(Spinner, KeepsTurningAboutItsOwnXAndZAxesToo) {
    for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)}) {
        SCOPED_TRACE(axis.x > 0.5f ? "x" : "z");
        SceneObject& wheel = Spin(axis * 90.0f);
        StepFrames(1);
        EXPECT_NEAR(Turned(wheel, axis, 4.0f), 360.0f, 0.05f);
    }
}

}  // namespace
