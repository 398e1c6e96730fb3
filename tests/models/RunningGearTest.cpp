// The running gear as a player sees it, on the shipped machines driving forward in their levels:
// the wheels the models draw turn forwards, and a tracked machine's belts scroll and its
// sprockets turn with the ground going by.
#include <functional>

#include <gtest/gtest.h>

#include "machines/TrackDrive.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/site/SiteFixture.h"

namespace {

using engine::SceneObject;

struct Gear {
    const char* name;
    int level;
    bool tracked;
};

class RunningGear : public site_test::Site, public ::testing::WithParamInterface<Gear> {
protected:
    // A part's turn about the machine's x axis, in the machine's frame.
    glm::quat Turn(const SceneObject& part) const {
        return glm::inverse(machine->transform().Rotation()) * part.transform().Rotation();
    }
};

TEST_P(RunningGear, DrivingForwardTurnsTheWheelsAndRunsTheBelts) {
    Start(GetParam().level);
    Place(centre + glm::vec3(-40, 0.3f, -60), 0.0f);  // open ground ahead
    StepSeconds(0.5f);
    auto* vehicle = machine->GetComponent<engine::VehicleController>();
    ASSERT_TRUE(vehicle);
    // What turns: the wheels the controller poses, or on tracks the sprockets and idlers.
    std::vector<SceneObject*> turning;
    std::vector<float> radius;  // the rolling radius each turns with
    auto* tracks = machine->GetComponent<game::TrackDrive>();
    ASSERT_EQ(tracks != nullptr, GetParam().tracked);
    if (tracks) {
        for (const auto* side : {&tracks->left, &tracks->right}) {
            ASSERT_TRUE(side->tread) << "a belt without its tread";
            for (const auto& s : side->spinners) {
                turning.push_back(s.Get());
                radius.push_back(side->spinnerRadius);
            }
        }
    } else {
        for (const engine::VehicleWheel& w : vehicle->wheels) {
            turning.push_back(w.visual.Get());
            radius.push_back(w.collider->radius);
        }
    }
    ASSERT_EQ(turning.size(), 4u);
    ASSERT_EQ(radius.size(), 4u);
    for (SceneObject* part : turning) {
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->transform().Children().size() > 0) << part->name << " draws nothing";
    }
    float offsetL = tracks ? tracks->left.tread->textureOffset.y : 0.0f;
    float offsetR = tracks ? tracks->right.tread->textureOffset.y : 0.0f;
    std::vector<glm::quat> before;
    for (SceneObject* part : turning) before.push_back(Turn(*part));
    std::vector<float> turned(turning.size(), 0.0f);  // degrees forwards, summed frame by frame
    HoldGas(true);
    glm::vec3 from = Position();
    for (int frame = 0; frame < 90; ++frame) {
        StepFrames(1);
        for (size_t i = 0; i < turning.size(); ++i) {
            glm::quat now = Turn(*turning[i]);
            glm::quat step = glm::inverse(before[i]) * now;
            if (step.w < 0.0f) step = -step;  // the short way round
            // Rolling forwards turns the top of a wheel forwards: about +x.
            turned[i] += glm::degrees(2.0f * std::atan2(step.x, step.w));
            before[i] = now;
        }
    }
    HoldGas(false);
    float metres = glm::length(Position() - from);
    ASSERT_GT(metres, 1.0f);
    for (size_t i = 0; i < turning.size(); ++i) {
        // Rolling, neither skidding nor spinning: the turn the distance makes on that radius.
        EXPECT_NEAR(turned[i], glm::degrees(metres / radius[i]), 0.15f * glm::degrees(metres / radius[i]))
            << turning[i]->name << " over " << metres << " m";
    }
    if (tracks) {
        EXPECT_GT(tracks->left.travel, 0.5f * metres);
        EXPECT_GT(tracks->right.travel, 0.5f * metres);
        EXPECT_NE(tracks->left.tread->textureOffset.y, offsetL) << "the left belt stands";
        EXPECT_NE(tracks->right.tread->textureOffset.y, offsetR) << "the right belt stands";
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, RunningGear,
                         ::testing::Values(Gear{"Bulldozer", 3, true}, Gear{"DumperTruck", 5, false},
                                           Gear{"Forklift", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
