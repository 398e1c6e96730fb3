// A four-wheeled machine on wheel colliders, driven through the vehicle controller.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::VehicleController;

class VehicleControllerTest : public testing_support::TestWorld {
protected:
    SceneObject* car = nullptr;
    VehicleController* drive = nullptr;
    engine::RigidBody* body = nullptr;

    // The box is 1 thick and centred at -0.5, so on level ground its top is y = 0, the height from
    // which the tests below measure. On a slope it turns about its own centre.
    void Ground(float slopeDegrees = 0.0f) {
        auto& g = world().CreateObject("Ground");
        g.transform().SetEulerAngles({slopeDegrees, 0, 0});
        g.transform().SetPosition({0, -0.5f, 0});
        g.AddComponent<engine::BoxCollider>(glm::vec3(400, 1, 400));
    }

    // 1.2 t, 2 m × 4 m, wheels of 0.4 m radius at the corners; front wheels steer, rear drive.
    void BuildCar(const glm::vec3& at) {
        // Call this after the ground exists: the last step runs the physics for a second, and
        // without ground the car would fall all that time.
        car = &world().CreateObject("Car");
        car->transform().SetPosition(at);
        // Raised so that the underside is 0.2 above the car's origin, which leaves room for the
        // wheels to carry it.
        car->AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 0.6f, 4.0f))->SetCenter({0, 0.5f, 0});
        body = car->AddComponent<engine::RigidBody>();
        body->SetMass(1200.0f);
        body->SetCenterOfMass({0, 0.2f, 0});
        drive = car->AddComponent<VehicleController>();
        // The order matters to the tests that index the wheels: 0 and 1 are front left and right,
        // 2 and 3 rear left and right.
        for (int i = 0; i < 4; ++i) {
            bool front = i < 2;
            auto& w = world().CreateObject(front ? "Front" : "Rear", &car->transform());
            w.transform().SetLocalPosition({i % 2 ? 0.9f : -0.9f, 0.3f, front ? 1.4f : -1.4f});
            auto* wc = w.AddComponent<engine::WheelCollider>();
            wc->radius = 0.4f;
            // Created without a parent, so it does not ride along with the car; the controller has
            // to place it at its wheel.
            auto& visual = world().CreateObject("Tyre");
            // The last two values say whether the wheel is driven and whether it steers, in that
            // order.
            drive->wheels.push_back({wc, &visual, !front, front});
        }
        StepSeconds(1.0f);  // settle on the springs
    }

    float Heading() const {  // degrees, positive to the right of +z
        glm::vec3 f = car->transform().Forward();
        // With x as the first argument, +z gives 0 and +x gives 90. The result wraps at 180, so a
        // test that compares it needs a turn of less than half a circle.
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(VehicleControllerTest, CarRestsOnItsSuspension) {
    Ground();
    BuildCar({0, 0.6f, 0});
    StepSeconds(2.0f);
    float y = car->transform().Position().y;
    // If the box lay on the ground, its underside at 0.2 above the origin would put the origin at
    // -0.2.
    EXPECT_GT(y, 0.2f);  // held up by the springs, not by its box
    EXPECT_LT(y, 0.6f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 0.05f);
    for (auto& w : drive->wheels) EXPECT_TRUE(w.collider->IsGrounded());
    // The tyres' visuals sit on the ground under their wheels.
    EXPECT_NEAR(drive->wheels[0].visual->transform().Position().y, 0.4f, 0.05f);
}

TEST_F(VehicleControllerTest, GasAcceleratesForwardAndTheBrakeStopsIt) {
    Ground();
    BuildCar({0, 0.6f, 0});
    // A pedal stays down until it is told otherwise, so one call lasts through the three seconds.
    drive->PressGas(true);
    StepSeconds(3.0f);
    float speed = drive->ForwardSpeed();
    EXPECT_GT(speed, 4.0f);
    EXPECT_GT(car->transform().Position().z, 5.0f);
    EXPECT_NEAR(car->transform().Position().x, 0.0f, 0.3f);  // straight on
    // Wheel 2 is a rear one and therefore driven.
    EXPECT_GT(drive->wheels[2].collider->Rpm(), 0.0f);      // rolling forward
    EXPECT_FALSE(drive->Braking());

    drive->PressGas(false);
    drive->PressBrake(true);
    StepSeconds(3.0f);
    EXPECT_TRUE(drive->Braking()) << "what the brake lights show";
    EXPECT_NEAR(drive->ForwardSpeed(), 0.0f, 0.05f);
    float stoppedAt = car->transform().Position().z;
    // The brake is still pressed: it must hold the stopped car in place and not start to back it
    // up.
    StepSeconds(1.0f);
    EXPECT_NEAR(car->transform().Position().z, stoppedAt, 0.02f);
}

TEST_F(VehicleControllerTest, SpeedLevelsOffAtTheMachinesTopSpeed) {
    Ground();
    BuildCar({0, 0.6f, 0});
    // Set after BuildCar, because the controller does not exist before it. The check below allows
    // 10 percent either way.
    drive->tuning.topSpeed = 6.0f;
    drive->PressGas(true);
    StepSeconds(10.0f);
    EXPECT_NEAR(drive->ForwardSpeed(), 6.0f, 0.6f);
}

TEST_F(VehicleControllerTest, ReverseDrivesBackwards) {
    Ground();
    BuildCar({0, 0.6f, 0});
    drive->PressReverse(true);
    StepSeconds(3.0f);
    EXPECT_LT(drive->ForwardSpeed(), -2.0f);
    EXPECT_LT(car->transform().Position().z, -2.0f);
}

TEST_F(VehicleControllerTest, SteeringRightTurnsTheCarRight) {
    Ground();
    BuildCar({0, 0.6f, 0});
    drive->PressGas(true);
    drive->PressRight(true);
    StepSeconds(3.0f);
    EXPECT_GT(Heading(), 30.0f);
    EXPECT_GT(car->transform().Position().x, 1.0f);
    EXPECT_GT(drive->wheels[0].collider->steerAngle, 10.0f);
    EXPECT_EQ(drive->wheels[2].collider->steerAngle, 0.0f);  // rear wheels do not steer
}

TEST_F(VehicleControllerTest, KeyboardDrivesAndSteersLeft) {
    Ground();
    BuildCar({0, 0.6f, 0});
    // The keys that are not named stay false, so this means forward and left only.
    drive->SetKeys({.forward = true, .left = true});
    StepSeconds(3.0f);
    EXPECT_LT(Heading(), -30.0f);
}

TEST_F(VehicleControllerTest, SteeringWheelSettingSteersFromTheAnalogueInputNotTheButtons) {
    // The settings belong to the world and not to the car, so they can be chosen before the car is
    // built.
    world().Part<engine::VehicleSettings>().SetSteering(engine::SteeringInput::SteeringWheel);
    Ground();
    BuildCar({0, 0.6f, 0});
    drive->PressGas(true);
    // Pressed against the analogue input on purpose: if the button still counted, the car could
    // not be relied on to end up well to the right.
    drive->PressLeft(true);  // hidden in this mode; ignored
    drive->SetSteer(1.0f);
    StepSeconds(3.0f);
    EXPECT_GT(Heading(), 30.0f);
}

TEST_F(VehicleControllerTest, SwitchedOffMachineHoldsStillOnASlopeEvenWithTheGasHeld) {
    Ground(-8.0f);  // the ground falls away towards +z
    BuildCar({0, 0.6f, 0});
    drive->SetEnabled(false);
    EXPECT_TRUE(drive->Braking()) << "off holds the brakes";
    // Taken after switching off, so any rolling while the car settled on the slope is not counted.
    glm::vec3 start = car->transform().Position();
    // At 9.81 m/s², a free-rolling car on 8 degrees would gain about 1.4 m/s each second and cover
    // some 11 m in four seconds, so staying within 0.05 m needs the brakes to hold.
    drive->PressGas(true);
    StepSeconds(4.0f);
    EXPECT_LT(glm::length(car->transform().Position() - start), 0.05f);
    for (auto& w : drive->wheels) {
        EXPECT_EQ(w.collider->motorTorque, 0.0f);
        EXPECT_EQ(w.collider->brakeTorque, drive->tuning.brakeTorque);
    }

    // The gas was pressed while the machine was off and has not been let go, so it must take
    // effect now without a new press.
    drive->SetEnabled(true);  // back on, it drives again
    StepSeconds(2.0f);
    EXPECT_GT(drive->ForwardSpeed(), 1.0f);
}

TEST_F(VehicleControllerTest, DrivesAcrossTheTerrain) {
    auto data = std::make_shared<engine::TerrainData>(129, 129, glm::vec3(128, 10, 128));
    engine::HeightBlock hills(129, 129);
    for (int r = 0; r < 129; ++r) {
        // Heights are fractions of the terrain's 10 m: 0.3 plus or minus 0.05 gives ground between
        // 2.5 and 3.5 m, with a wave about every 31 rows.
        for (int c = 0; c < 129; ++c) hills.At(r, c) = 0.3f + 0.05f * std::sin(static_cast<float>(r) * 0.2f);
    }
    data->WriteHeights(0, 0, hills);
    auto& g = world().CreateObject("Terrain");
    // Puts the middle of the 128 m square at the origin, so the car starts there with 64 m of
    // ground ahead.
    g.transform().SetPosition({-64, 0, -64});
    g.AddComponent<engine::Terrain>(data);
    g.AddComponent<engine::TerrainCollider>();
    // Starts at 4 m, above the highest ground at 3.5 m, so that no part begins inside a hill.
    BuildCar({0, 4.0f, 0});
    drive->PressGas(true);
    StepSeconds(6.0f);
    EXPECT_GT(car->transform().Position().z, 15.0f);
    // A value of 0.9 corresponds to a tilt of about 26 degrees.
    EXPECT_GT(car->transform().Up().y, 0.9f);  // still on its wheels
}

}  // namespace
