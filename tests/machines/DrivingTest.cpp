// The excavator's own drivetrain: the torque split, the power table, the gearbox, the five drive
// buttons and the fuel tank, the last ones in the shipped level scene.
#include <gtest/gtest.h>

#include "gameplay/GameMangere.h"
#include "machines/CarController.h"
#include "machines/GameButton.h"
#include "machines/GameController.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "ShippedLevel.h"

namespace {

using game::CarController;

// Pins down how the excavator turns driver input into motion, from single formulas up to the whole
// machine. The first tests call the torque split, the power table and the gearbox directly, with
// no scene behind them. The rest load a shipped level, set the inputs through the on-screen
// buttons or straight on the controller, step time and read back speed, gear, heading or fuel. A
// level must be loaded before the controller or a button is looked up, because both are found in
// the current world on each call.
struct SplitCase {
    const char* name;
    std::vector<bool> enabled;
    std::vector<float> rpm;
    std::vector<float> shares;  // of T = 100
};

TEST(TorqueSplit, GivesTheSlowerEntryTheLargerShareAndSplitsEvenlyWhenOneStands) {
    // With two entries each gets the torque times the other's part of the summed rpm: 100 and 300
    // sum to 400, so the slower gets 100 * 300 / 400 = 75. An entry under 1 rpm switches to an
    // even split, and disabled entries get 0.
    const SplitCase cases[] = {
        {"100 and 300 rpm", {true, true}, {100, 300}, {75, 25}},
        {"signs do not count", {true, true}, {-100, 300}, {75, 25}},
        {"one below 1 rpm", {true, true}, {0.5f, 300}, {50, 50}},
        {"one enabled gets all", {false, true}, {100, 300}, {0, 100}},
        {"none enabled", {false, false}, {100, 300}, {0, 0}},
        {"three, one standing", {true, true, true}, {0, 200, 600}, {100.0f / 3, 100.0f / 3, 100.0f / 3}},
        {"empty", {}, {}, {}},
    };
    for (const SplitCase& c : cases) {
        // A copy, because the call changes the list it is given; the loop at the end checks that
        // change on the copy.
        std::vector<float> rpm = c.rpm;
        std::vector<float> got = CarController::TorqueSplit(c.enabled, rpm, 100.0f);
        ASSERT_EQ(got.size(), c.shares.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.shares[i], 1e-3f) << c.name << " entry " << i;
        for (float r : rpm) EXPECT_GE(r, 0.0f) << c.name << ": the caller's rpm are made absolute";
    }
}

TEST(PowerTable, AddsTheNextEntryScaledInsteadOfInterpolating) {
    game::Engine engine;  // 0, 30, 60, 80, 95, 105, 100 kW
    struct Case {
        float rpm, kw;
    };
    // Entries lie 1000 rpm apart, and the fraction past an entry scales the whole next entry. At
    // 1500 rpm that is 30 + 0.5 * 60 = 60 kW, where interpolation would give 45. 6000 rpm lands on
    // the last entry, which has no next one to add.
    for (Case c : {Case{0, 0}, Case{1000, 30}, Case{1500, 30 + 0.5f * 60}, Case{700, 0.7f * 30}, Case{4200, 95 + 0.2f * 105},
                   Case{6000, 100}}) {
        EXPECT_NEAR(engine.getPowerAtRpm(c.rpm), c.kw, 1e-3f) << c.rpm << " rpm";
    }
}

// The gearbox alone, on a controller with no wheels (the wheels read 0 rpm).
struct GearCase {
    const char* name;
    int gear;
    float direction;
    float velocity;
    // Gear 0 is reverse, 1 is neutral and 2 upwards are the forward gears.
    int expected;
};

TEST(Gearbox, ChoosesTheGearFromTheDriversDirectionAndTheRolling) {
    // From a forward gear, reverse waits until the roll is slow: 0.3 goes to gear 0 while 0.5
    // keeps gear 3. From neutral the same 0.5 does not hold it back. Going from reverse to forward
    // passes through neutral, so that case expects 1 and not 2.
    const GearCase cases[] = {
        {"reverse held while rolling forward slowly", 3, -1, 0.3f, 0},
        {"reverse held while still rolling at 0.5", 3, -1, 0.5f, 3},
        {"rolling back with no input falls to neutral", 3, 0, -1.0f, 1},
        {"neutral and reverse held", 1, -1, 0.5f, 0},
        {"neutral and forward held", 1, 1, 0.0f, 2},
        {"reverse and forward held", 0, 1, 0.0f, 1},
        {"standing in a forward gear with no input", 4, 0, 0.0f, 1},
    };
    for (const GearCase& c : cases) {
        CarController car;
        car.transmission.gear = c.gear;
        car.inputs.direction = c.direction;
        car.velocity = c.velocity;
        // Nothing updates the controller here, so the unsigned speed is set by hand to agree with
        // the signed velocity.
        car.speed = std::abs(c.velocity);
        // One call per case, so the expected gear is the result of a single decision.
        car.transmission.Main(car);
        EXPECT_EQ(car.transmission.gear, c.expected) << c.name;
    }
}

TEST(Gearbox, RefusesToShiftWhileShiftingOrDisabledAndStaysWithinItsGears) {
    game::Transmission t;
    t.gear = 2;
    // The two blocking flags are raised one at a time, from a gear that could otherwise shift up,
    // so each refusal has just one cause.
    t.isShifting = true;
    EXPECT_FALSE(t.ShiftUp());
    t.isShifting = false;
    t.isDisabled = true;
    EXPECT_FALSE(t.ShiftUp());
    t.isDisabled = false;
    EXPECT_FALSE(t.ShiftDown()) << "never below the first forward gear";
    t.gear = 6;
    EXPECT_FALSE(t.ShiftUp()) << "the top gear";
    EXPECT_TRUE(t.ShiftDown());
    EXPECT_EQ(t.gear, 5);
}

class Excavator : public machines_test::ShippedLevel {
protected:
    CarController& Car() { return *CarController::instance.In(world()); }
    game::GameButton& Button(const std::string& name) { return *Find(name)->GetComponent<game::GameButton>(); }
    // Goes through the button's own pointer handlers, so the tests cover the way from a press to
    // the controller's inputs as well.
    void Hold(const std::string& name, bool down) {
        game::GameButton& b = Button(name);
        if (down) {
            b.OnPointerPress({});
        } else {
            b.OnPointerRelease({});
        }
    }
};

TEST_F(Excavator, RaceThenReverseLeavesReverseAndReleasingEitherStops) {
    Load(7);
    // Drops the host calls made while loading, so that the advert count below covers the presses
    // alone.
    host->ClearCalls();
    Hold("RaceButton", true);
    EXPECT_EQ(Car().inputs.yAxis, 1.0f);
    // The later press wins although the first button is still down.
    Hold("ReverseButton", true);
    EXPECT_EQ(Car().inputs.yAxis, -1.0f);
    // Letting go of either button zeroes the drive axis, even while the other one is held; the
    // axis does not fall back to the held button's value.
    Hold("RaceButton", false);
    EXPECT_EQ(Car().inputs.yAxis, 0.0f);
    Hold("LeftTurnButton", true);
    EXPECT_EQ(Car().inputs.xAxis, -1.0f);
    Hold("LeftTurnButton", false);
    EXPECT_EQ(Car().inputs.xAxis, 0.0f);
    auto adverts = host->CallsOf("ADShowNative");
    // Race, reverse and left turn were pressed once each, and the three releases add no call.
    ASSERT_EQ(adverts.size(), 3u) << "each press asks for the in-game advert";
    EXPECT_EQ(adverts[0].argument, "108");
}

TEST_F(Excavator, DrivesOffOnItsOwnControllerAndHoldingReverseBrakesThenBacks) {
    Load(7);
    Hold("RaceButton", true);
    StepSeconds(3.0f);
    EXPECT_GT(Car().velocity, 1.0f) << "the excavator drives forward";
    EXPECT_GE(Car().transmission.gear, 2);
    Hold("RaceButton", false);
    Hold("ReverseButton", true);
    // A few frames are enough for the input to reach the brake while the machine still rolls
    // forward; waiting longer would let it slow down and change into reverse.
    StepFrames(3);
    EXPECT_TRUE(Car().brake) << "pushing against the rolling brakes";
    EXPECT_EQ(Car().brakeTorque, Car().maxBrakeTorque);
    StepSeconds(6.0f);
    EXPECT_EQ(Car().transmission.gear, 0) << "below 0.4 m/s it drops into reverse";
    EXPECT_LT(Car().velocity, -0.3f) << "and backs";
}

// Level 2's excavator in its shipped scene: its wall stands 14 m ahead of it.
TEST_F(Excavator, TurnsOnTheSpotOnItsTracksWhenOnlySteered) {
    Load(2);
    glm::vec3 start = Car().transform().Position();
    Car().inputs.xAxis = 1.0f;
    StepSeconds(3.0f);
    Car().inputs.xAxis = 0.0f;
    StepSeconds(1.0f);
    float yaw = Car().transform().EulerAngles().y;
    EXPECT_GT(yaw, 45.0f) << "a right turn of a tracked machine";
    EXPECT_LT(yaw, 120.0f);
    glm::vec3 moved = Car().transform().Position() - start;
    // Height is left out of the distance, so settling on the ground does not count as moving off
    // the spot.
    EXPECT_LT(glm::length(glm::vec2(moved.x, moved.z)), 0.3f) << "on the spot";
    Car().inputs.xAxis = -1.0f;
    StepSeconds(2.0f);
    EXPECT_LT(Car().transform().EulerAngles().y, yaw - 30.0f) << "and back to the left";
}

TEST_F(Excavator, KeepsATrackedPaceAndStopsSoonAfterTheDriveIsLetGo) {
    Load(2);
    Car().inputs.xAxis = -1.0f;  // away from the wall first
    StepSeconds(2.0f);
    Car().inputs.xAxis = 0.0f;
    Car().inputs.yAxis = 1.0f;
    float fastest = 0.0f;
    for (int i = 0; i < 5 * 60; ++i) {
        StepFrames(1);
        // Sampled after each frame, because the peak could fall between two readings taken further
        // apart.
        fastest = std::max(fastest, Car().speed);
    }
    EXPECT_GT(fastest, 2.5f);
    EXPECT_LT(fastest, 4.0f) << "a tracked machine's pace, not a car's";
    Car().inputs.yAxis = 0.0f;
    glm::vec3 letGo = Car().transform().Position();
    StepSeconds(2.0f);
    EXPECT_LT(Car().speed, 0.1f) << "the tracks hold it";
    // Two seconds at the pace reached before would carry it at least 5 m if that pace were kept,
    // so 2 m leaves room for a short stop and no free roll.
    EXPECT_LT(glm::length(Car().transform().Position() - letGo), 2.0f) << "no coasting on";
}

TEST_F(Excavator, DrivenIntoTheWallItIsStoppedThereAndOnlyTheArmsSwingKnocksBricksLoose) {
    Load(2);
    auto bricksHeld = [this] {
        int held = 0;
        // A brick counts as held while it is a child of the wall and still carries the tag; losing
        // either one makes it loose.
        for (engine::Transform* b : Find("Wall0")->transform().Children()) held += b->sceneObject().HasTag("Destructible");
        return held;
    };
    const int all = bricksHeld();
    // Guards the comparisons that follow, which would prove little on a wall with few bricks or
    // none.
    ASSERT_GT(all, 10);
    Car().inputs.yAxis = 1.0f;
    StepSeconds(9.0f);
    EXPECT_EQ(bricksHeld(), all) << "driving into the wall knocks nothing loose";
    float wallZ = Find("Wall0")->transform().Position().z;
    EXPECT_LT(Car().transform().Position().z, wallZ - 2.0f) << "the wall stops the machine in front of it";
    EXPECT_LT(Car().speed, 0.2f);
    Car().inputs.yAxis = 0.0f;
    game::GameMangere::instance.In(world())->ExxcavatorControlChange();
    StepSeconds(1.0f);
    EXPECT_EQ(bricksHeld(), all) << "nor does switching to the arm";
    // The bucket rests against the wall: swung either way, even the way that takes it off the
    // wall at once, its blow knocks bricks loose.
    for (float way : {1.0f, -1.0f}) {
        // Each direction needs an intact wall, otherwise bricks loosened by the first swing would
        // let the second pass.
        FreshWorld();
        Load(2);
        StepSeconds(1.0f);
        Car().inputs.yAxis = 1.0f;
        StepSeconds(5.0f);
        Car().inputs.yAxis = 0.0f;
        StepSeconds(0.3f);
        game::GameMangere::instance.In(world())->ExxcavatorControlChange();
        StepSeconds(1.5f);
        // Confirms in the new world that driving up and switching modes loosened nothing, so a
        // lower count afterwards comes from the swing.
        ASSERT_EQ(bricksHeld(), all);
        world().Part<engine::Input>().SetAxis("Horizontal1", "test", way);
        StepSeconds(1.5f);
        world().Part<engine::Input>().SetAxis("Horizontal1", "test", 0.0f);
        EXPECT_LT(bricksHeld(), all) << "the bucket's blow does, swung " << way;
    }
}

TEST_F(Excavator, BrakedAsTheCheckpointDoesItStaysBrakedUntilTheBrakeButtonIsPressedAndReleased) {
    Load(7);
    game::GameController::instance.In(world())->BreakPressed();  // as the zone does when the excavator arrives
    // The gas stays held to the end of the test, so the machine moves off by itself once the brake
    // is cleared.
    Hold("RaceButton", true);
    StepSeconds(2.0f);
    EXPECT_TRUE(Car().inputs.BreakPress);
    EXPECT_LT(Car().speed, 0.3f) << "the gas does not drive it off";
    Hold("BreakButton", true);
    // The earlier brake was set without the button, so it takes a full press and release to clear
    // it.
    Hold("BreakButton", false);
    EXPECT_FALSE(Car().inputs.BreakPress);
    StepSeconds(2.0f);
    EXPECT_GT(Car().speed, 1.0f);
}

TEST_F(Excavator, EveryWheelWorksInTwentySlicesOfAStepAtAnySpeed) {
    Load(7);
    // With no axles the loops below would pass without checking anything.
    ASSERT_FALSE(Car().axleInfos.empty());
    for (const game::AxleInfo& a : Car().axleInfos) {
        for (const game::WheelInfo* w : {&a.leftWheel, &a.rightWheel}) {
            ASSERT_TRUE(w->collider.Get());
            // The three speeds run from standing to well above the excavator's own pace, to show
            // that the number of slices does not depend on speed.
            EXPECT_EQ(w->collider.Get()->SubstepsAt(0.0f), 20);
            EXPECT_EQ(w->collider.Get()->SubstepsAt(4.9f), 20);
            EXPECT_EQ(w->collider.Get()->SubstepsAt(12.0f), 20);
        }
    }
}

TEST_F(Excavator, StandsStillInToolModeAndDrivesAgainInDriveMode) {
    Load(7);
    auto* body = Car().GetComponent<engine::RigidBody>();
    // The same call switches both ways: the first one enters tool mode and the second returns to
    // driving.
    game::GameMangere::instance.In(world())->ExxcavatorControlChange();
    StepFrames(2);
    // A kinematic body is not moved by forces, which is what holds the machine still while the arm
    // works.
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(Find("RaceButton")) << "the drive buttons are hidden in tool mode";
    EXPECT_TRUE(Find("ArmJoystick1"));
    game::GameMangere::instance.In(world())->ExxcavatorControlChange();
    StepFrames(2);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(Find("RaceButton"));
}

TEST_F(Excavator, TheLevelTwoTankRunsDryAfter50SecondsInEitherModeAndTheRefillLasts300) {
    for (bool toolMode : {false, true}) {
        FreshWorld();
        Load(2);
        if (toolMode) game::GameMangere::instance.In(world())->ExxcavatorControlChange();
        // The tank holds 50 and loses 1 a second. At 49 s about 1 is left and the game still runs;
        // the next 1.5 s pass the empty mark. The coarse 0.05 s frames keep the long wait cheap.
        StepSeconds(49.0f, 0.05f);
        game::GameMangere& m = *game::GameMangere::instance.In(world());
        EXPECT_FALSE(m.GamePause) << toolMode;
        EXPECT_FALSE(Find("MsgPanel(Clone)")) << toolMode;
        StepSeconds(1.5f, 0.05f);
        EXPECT_TRUE(Car().onetimerun) << toolMode;
        EXPECT_TRUE(m.GamePause) << toolMode;
        ASSERT_TRUE(Find("MsgPanel(Clone)")) << toolMode << ": the message is up";
    }
    // Works on the world left by the loop's last pass, an empty tank in tool mode. The refill sets
    // both the tank and the gauge's maximum to 300, and two seconds of drain then leave 298.
    Car().PlayerHealth(300.0f);
    StepSeconds(2.0f, 0.05f);
    EXPECT_NEAR(Car().Health, 298.0f, 0.05f);
    EXPECT_EQ(Car().PlayerSlider->maxValue, 300.0f);
    EXPECT_NEAR(Car().PlayerSlider->Value(), 298.0f, 0.05f) << "the gauge follows the tank";
}

TEST_F(Excavator, TheTankNeverDrainsOutsideLevelTwo) {
    Load(7);
    // Longer than the 50 s that empty the same tank in level 2, so a drain at that rate would have
    // shown.
    StepSeconds(55.0f, 0.05f);
    EXPECT_EQ(Car().Health, 50.0f);
    EXPECT_FALSE(Car().onetimerun);
}

}  // namespace
