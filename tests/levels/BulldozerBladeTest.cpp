// Level 1's bulldozer in its shipped scene: R raises the blade and F lowers it, and wherever
// the blade is set the machine reaches its full speed (a blade that dug into the ground held it
// to a crawl, with nothing on the screen to say why).
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Slider.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

class BulldozerBlade : public testing_support::TestGame {
protected:
    engine::Slider& Blade() { return *world().FindWithTag("Slider")->GetComponent<engine::Slider>(); }
    void Hold(const char* key, float seconds) {
        world().Part<engine::Input>().KeyDown(key);
        StepSeconds(seconds);
        world().Part<engine::Input>().KeyUp(key);
        StepFrames(1);
    }
};

TEST_F(BulldozerBlade, RRaisesFLowersAndTheMachineDrivesAtFullSpeedAtEverySetting) {
    testing_support::EnterShippedLevel(world(), 1);
    StepSeconds(1.5f);
    float start = Blade().Value();
    Hold("r", 0.3f);
    EXPECT_LT(Blade().Value(), start) << "R raises: the blade's front turns up";
    Hold("f", 0.6f);
    EXPECT_GT(Blade().Value(), start);
    for (float setting : {Blade().minValue, 0.0f, Blade().maxValue}) {
        FreshWorld();
        testing_support::EnterShippedLevel(world(), 1);
        StepSeconds(1.5f);
        Blade().SetValue(setting);
        world().Part<engine::Input>().KeyDown("w");
        StepSeconds(5.0f);
        auto* body = world().FindWithTag("Player")->GetComponent<engine::RigidBody>();
        EXPECT_GT(glm::length(body->Velocity()) * 3.6f, 20.0f) << "blade at " << setting;
        world().Part<engine::Input>().KeyUp("w");
    }
}

}  // namespace
