// How the machines handle, in the shipped level scene: they coast to a stop when the throttle
// is let go, and a tracked machine turns on the spot.
#include <gtest/gtest.h>

#include "SiteFixture.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"

namespace {

using engine::SceneObject;
using site_test::Machine;
using site_test::Site;

class LetGo : public Site, public ::testing::WithParamInterface<Machine> {};

// Every check after the run-up is relative to the speed reached or to standstill. With a cruise of
// 5 m/s the machine must still do more than 3 m/s after 0.3 s without gas, and less than 0.3 m/s
// after 4.3 s.
TEST_P(LetGo, TheMachineRollsOnABitThenComesToAStopOnItsOwn) {
    Start(GetParam().level);
    Place(centre + glm::vec3(-40, 0.3f, -60), 0.0f);  // open ground ahead
    // Place puts the machine 0.3 above the site's centre height with no velocity, so it gets half
    // a second to settle before the gas goes on.
    StepSeconds(0.5f);
    HoldGas(true);
    StepSeconds(6.0f);
    float cruising = Speed();
    // Without this floor a machine that barely crept would pass the standstill check below without
    // having coasted.
    ASSERT_GT(cruising, 3.0f);
    HoldGas(false);
    StepSeconds(0.3f);
    EXPECT_GT(Speed(), 0.6f * cruising) << "letting go is not braking: it rolls on";
    StepSeconds(4.0f);
    EXPECT_LT(Speed(), 0.3f) << "still rolling at " << Speed() << " m/s from " << cruising;
}

INSTANTIATE_TEST_SUITE_P(Machines, LetGo, ::testing::Values(Machine{"Bulldozer", 3}, Machine{"DumperTruck", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Turn {
    const char* name;
    int level;
    bool onTheSpot;  // tracked: turns standing; wheeled: must roll to turn
};

class SteerStanding : public Site, public ::testing::WithParamInterface<Turn> {};

TEST_P(SteerStanding, OnlyATrackedMachineTurnsOnTheSpot) {
    Start(GetParam().level);
    Place(centre + glm::vec3(-40, 0.3f, -60), 0.0f);
    StepSeconds(1.0f);
    glm::vec3 before = Position();
    float heading = Heading();
    // Steering uses a finger of its own, apart from the fixture's finger that HoldGas presses
    // with. The same id must be given to the release, since Hold lifts by id and not by button.
    int steer = world().Part<engine::Finger>().NewId();
    Hold("RightButton", true, steer);
    StepSeconds(3.0f);
    // Heading() jumps at ±180, so the difference is wrapped into -180 to 180: from 170 to -130 the
    // raw -300 becomes 60, a right turn. A turn of more than half a circle would come out
    // negative, so the three seconds must stay below that.
    float turned = std::remainder(Heading() - heading, 360.0f);
    glm::vec3 moved = Position() - before;
    if (GetParam().onTheSpot) {
        EXPECT_GT(turned, 45.0f) << "turning right, standing";
        EXPECT_LT(std::hypot(moved.x, moved.z), 1.0f) << "on the spot";
    } else {
        EXPECT_LT(std::abs(turned), 5.0f) << "wheels only steer while rolling";
    }
    Hold("RightButton", false, steer);
    StepSeconds(1.0f);
    EXPECT_LT(machine->GetComponent<engine::RigidBody>()->AngularVelocity().y, 0.05f) << "stops turning when let go";
}

INSTANTIATE_TEST_SUITE_P(Machines, SteerStanding,
                         ::testing::Values(Turn{"Bulldozer", 3, true}, Turn{"DumperTruck", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Site, TheSpeedGaugeReadsTheMachinesSpeedInKilometresAnHourAndFillsToItsTopSpeed) {
    Start(5);
    Place(centre + glm::vec3(-40, 0.3f, -60), 0.0f);
    StepSeconds(1.0f);
    SceneObject* gauge = world().Find("SpeedGauge");
    ASSERT_NE(gauge, nullptr);
    auto* number = gauge->transform().Find("Speed")->sceneObject().GetComponent<engine::TextLabel>();
    auto* bar = gauge->transform().Find("Track/Fill")->sceneObject().GetComponent<engine::Picture>();
    EXPECT_EQ(number->text, "0");
    EXPECT_LT(bar->fill, 0.05f);
    HoldGas(true);
    StepSeconds(6.0f);
    float kmh = Speed() * 3.6f;
    // A speed of 5 m/s is 18 km/h, so a label between 16 and 20 passes. stof throws if the label
    // does not begin with a number.
    EXPECT_NEAR(std::stof(number->text), kmh, 2.0f);
    EXPECT_GT(bar->fill, 0.8f) << "near the truck's top speed";
    EXPECT_LE(bar->fill, 1.0f);
}

}  // namespace
