// A light cart on soft, heavily damped wheels: in one slice per step the dampers kick it off
// the ground every step; cut into slices, as the wheels' sub-step setting asks, it settles.
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/WheelCollider.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;

class WheelSubstepTest : public testing_support::TestWorld {
protected:
    engine::SceneObject* cart = nullptr;
    std::vector<engine::WheelCollider*> wheels;

    // Only appends to the wheel list, so a caller that builds a second cart must empty the list
    // first.
    void BuildCart() {
        StaticBox(world(), "Ground", {0, -0.5f, 0}, {40, 1, 40});
        cart = &BodyBox(world(), "Cart", {0, 0.65f, 0}, {1.2f, 0.3f, 2.0f});
        cart->GetComponent<engine::RigidBody>()->SetMass(10.0f);
        for (float x : {-0.6f, 0.6f}) {
            for (float z : {-0.9f, 0.9f}) {
                auto& w = world().CreateObject("Wheel", &cart->transform());
                w.transform().SetLocalPosition({x, 0, z});
                auto* c = w.AddComponent<engine::WheelCollider>();
                c->radius = 0.3f;
                c->suspensionDistance = 0.3f;
                c->spring = 2000.0f;
                // Four dampers give 6000 N per m/s on a 10 kg cart. Over one 0.02 s step that is
                // 6000 x 0.02 / 10 = 12 times the speed they should brake, so the cart is thrown
                // back; in twenty slices the factor is 0.6 and the speed dies away.
                c->damper = 1500.0f;
                wheels.push_back(c);
            }
        }
    }
    // The cart's worst up-or-down speed over the second half of two seconds.
    float BounceAfterSettling() {
        // The first second lets the drop onto the wheels fade, so it does not count as bounce.
        StepSeconds(1.0f);
        float worst = 0.0f;
        for (int i = 0; i < 50; ++i) {
            StepSeconds(0.02f);
            // Sampled after every step and without sign, because kicks up and down would cancel in
            // an average.
            worst = std::max(worst, std::abs(cart->GetComponent<engine::RigidBody>()->Velocity().y));
        }
        return worst;
    }
};

TEST_F(WheelSubstepTest, SlicesChosenByTheBodysSpeedKeepALightCartSteady) {
    struct Case {
        const char* what;
        float threshold;
        int below, above;
        bool steady;
    };
    // A negative threshold means the wheels are not configured at all and keep their defaults.
    const Case cases[] = {
        {"one slice, the default", -1.0f, 1, 1, false},
        {"twenty slices below 5 m/s, the cart stands still", 5.0f, 20, 1, true},
        {"twenty slices only from 5 m/s, so one at rest", 5.0f, 1, 20, false},
        {"every speed is above a zero threshold", 0.0f, 1, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().Reset();
        // The reset takes the old wheels' objects with it, so their pointers must go before the
        // new cart adds its own.
        wheels.clear();
        BuildCart();
        if (c.threshold >= 0.0f) {
            for (auto* w : wheels) w->ConfigureVehicleSubsteps(c.threshold, c.below, c.above);
        }
        float bounce = BounceAfterSettling();
        if (c.steady) {
            EXPECT_LT(bounce, 0.05f);
            EXPECT_TRUE(wheels.front()->IsGrounded());
        } else {
            // Ten times the steady limit, so the two outcomes cannot be confused.
            EXPECT_GT(bounce, 0.5f);
        }
    }
}

TEST_F(WheelSubstepTest, NoWheelIsCutIntoFewerThanOneSlice) {
    auto& w = *world().CreateObject("Wheel").AddComponent<engine::WheelCollider>();
    EXPECT_EQ(w.SubstepsAt(0.0f), 1);
    // Zero and negative counts are both raised to one, on either side of the threshold.
    w.ConfigureVehicleSubsteps(5.0f, 0, -3);
    EXPECT_EQ(w.SubstepsAt(1.0f), 1);
    EXPECT_EQ(w.SubstepsAt(9.0f), 1);
    w.ConfigureVehicleSubsteps(5.0f, 20, 12);
    EXPECT_EQ(w.SubstepsAt(4.99f), 20);
    // The threshold itself belongs to the upper range, which is why a cart at rest counts as above
    // a threshold of zero.
    EXPECT_EQ(w.SubstepsAt(5.0f), 12);
}

}  // namespace
