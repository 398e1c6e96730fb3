// The site in the shipped gameplay scene: loose bricks stay solid, land on machines, puff dust
// and thud; machines sound like machines; a tipped load leaves a heap; level 6's wall needs more
// than one hit.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "gameplay/GameMangere.h"
#include "machines/MachineSounds.h"
#include "machines/SandPile.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Finger.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "terrain/DWGDestroyer.h"
#include "terrain/DebrisEffects.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

using engine::SceneObject;

class SiteAtWork : public testing_support::TestGame {
protected:
    void Start(int level) {
        testing_support::EnterShippedLevel(world(), level);
        StepSeconds(1.5f);  // the machine placed and settled
        machine = world().FindWithTag("Player");
        ASSERT_NE(machine, nullptr);
    }
    // Inactive bricks are left out. The order is that of FindAllComponents, so a test that takes
    // the first two must not expect them to be neighbours.
    std::vector<SceneObject*> Bricks() {
        std::vector<SceneObject*> out;
        for (auto* body : world().FindAllComponents<engine::RigidBody>()) {
            if (body->sceneObject().name == "Brick" && body->sceneObject().ActiveInHierarchy()) out.push_back(&body->sceneObject());
        }
        return out;
    }
    // Frees a brick as a blast does and drops it from a height.
    void Drop(SceneObject& brick, glm::vec3 at) {
        auto* body = brick.GetComponent<engine::RigidBody>();
        brick.transform().SetPosition(at);
        // Once it is no longer kinematic the body is moved by the physics, so the brick falls from
        // the place just set.
        body->SetKinematic(false);
        body->SetMass(1.0f);
        // With the tag replaced, a search by the brick's former tag no longer finds it.
        brick.tag = "Untagged";
    }
    // A finger held on a HUD button, as a player holds it.
    void Hold(const std::string& button, bool down) {
        SceneObject* b = world().Find(button);
        ASSERT_NE(b, nullptr) << button;
        auto& finger = fingers[button];
        if (down) {
            finger = world().Part<engine::Finger>().NewId();
            std::string whyNot;
            ASSERT_TRUE(world().Part<engine::Finger>().Press(*b, finger, &whyNot)) << button << ": " << whyNot;
        } else {
            world().Part<engine::Finger>().Lift(finger);
        }
    }
    // Finger ids are kept by button name, so several buttons can be held at once and a release
    // lifts the finger that pressed that button. A release must follow a press of the same name,
    // or the lookup creates an entry with id 0 and lifts that.
    std::map<std::string, int> fingers;
    // Gives the volume of the loudest voice playing the clip. With no such voice the result is 0,
    // so a check for 0 accepts both a muted voice and a missing one.
    float Heard(const std::string& clip) {
        float loudest = 0.0f;
        for (const auto& v : world().Part<engine::Audio>().Voices()) {
            if (v.clip == clip) loudest = std::max(loudest, v.volume);
        }
        return loudest;
    }
    SceneObject* machine = nullptr;
};

TEST_F(SiteAtWork, LooseBricksLandOnTheBulldozerAndTheGroundStaySolidPuffDustAndThud) {
    Start(1);
    auto bricks = Bricks();
    ASSERT_GE(bricks.size(), 2u);
    glm::vec3 dozer = machine->transform().Position();
    // Six units to the side of where the brick stood, worked out before it is moved, so that it
    // comes down clear of the wall.
    glm::vec3 wallSide = bricks[1]->transform().Position() + glm::vec3(6.0f, 0, 0);
    Drop(*bricks[0], dozer + glm::vec3(0, 5.0f, -0.7f));  // onto the cab
    Drop(*bricks[1], wallSide + glm::vec3(0, 3.0f, 0));   // onto the ground beside the wall
    game::DebrisEffects* effects = game::DebrisEffects::instance.In(world());
    ASSERT_NE(effects, nullptr);
    // A free fall of 5 m takes about one second at ordinary gravity, which leaves the higher brick
    // half a second to land and settle.
    StepSeconds(1.5f);
    EXPECT_GT(bricks[0]->transform().Position().y, dozer.y + 2.5f) << "the brick fell through the cab";
    EXPECT_NEAR(bricks[1]->transform().Position().y, 0.25f, 0.3f) << "the brick lies on the ground";
    for (SceneObject* b : {bricks[0], bricks[1]}) EXPECT_TRUE(b->GetComponent<engine::Collider>()->Enabled());
    EXPECT_GE(effects->Puffs(), 2);
    EXPECT_GE(effects->Thuds(), 1);
}

TEST_F(SiteAtWork, TheBulldozersEngineRisesWithSpeedItsPumpWhinesWithTheBladeItBeepsBackingAndStopsWhenPaused) {
    Start(3);  // open ground: no wall to end the level under the test
    auto* sounds = machine->GetComponent<game::MachineSounds>();
    ASSERT_NE(sounds, nullptr);
    auto* vehicle = machine->GetComponent<engine::VehicleController>();
    EXPECT_GT(Heard("Sounds/EngineIdle"), Heard("Sounds/EngineHigh")) << "idling";
    Hold("GasButton", true);
    StepSeconds(4.0f);
    EXPECT_GT(sounds->EngineSpeed(), 0.5f);
    // The two upper clips are added together, so the check holds whichever of them carries more of
    // the sound at this speed.
    EXPECT_GT(Heard("Sounds/EngineHigh") + Heard("Sounds/EngineMid"), Heard("Sounds/EngineIdle")) << "at speed";
    // This has to be asked before the slider loop below, which is what sets the blade moving.
    EXPECT_EQ(Heard("Sounds/Hydraulic"), 0.0f) << "the blade has not moved";
    Hold("GasButton", false);
    auto* slider = world().FindWithTag("Slider")->GetComponent<engine::Slider>();
    // The slider moves one step a frame, from its minimum to 95 % of its range: with limits 0 and
    // 1 the last value is 19 / 20 = 0.95. The checks follow without another frame, while the blade
    // is still on its way.
    for (int i = 0; i < 20; ++i) {
        slider->SetValue(slider->minValue + (slider->maxValue - slider->minValue) * static_cast<float>(i) / 20.0f);
        StepFrames(1);
    }
    EXPECT_TRUE(sounds->ToolMoving());
    EXPECT_GT(Heard("Sounds/Hydraulic"), 0.1f);
    EXPECT_EQ(Heard("Sounds/ReverseBeep"), 0.0f);
    // The machine may still be rolling forward after the gas is let go, so it is braked for two
    // seconds before it is asked to go backwards. ForwardSpeed is negative when it does.
    Hold("BrakeButton", true);
    StepSeconds(2.0f);
    Hold("BrakeButton", false);
    Hold("ReverseButton", true);
    StepSeconds(2.5f);
    EXPECT_LT(vehicle->ForwardSpeed(), -0.3f);
    EXPECT_GT(Heard("Sounds/ReverseBeep"), 0.0f);
    // The reverse button is still held here, so the beep must fall silent because of the pause and
    // not because of a release.
    game::GameMangere::instance.In(world())->Pause_function();
    StepFrames(2);
    for (const char* clip : {"Sounds/EngineIdle", "Sounds/EngineMid", "Sounds/EngineHigh", "Sounds/ReverseBeep"}) {
        EXPECT_EQ(Heard(clip), 0.0f) << clip << " while paused";
    }
}

TEST_F(SiteAtWork, TippingTheLoadedTruckLeavesAHeapOnTheGroundBehindItAndTheSandRushes) {
    Start(8);
    auto* pile = machine->GetComponent<game::SandPile>();
    ASSERT_NE(pile, nullptr);
    // Nothing may lie there before the bed is raised, or the heap found later would prove nothing.
    EXPECT_EQ(pile->Pile(), nullptr);
    game::GameMangere::instance.In(world())->DumperControlUp(true);
    bool rushed = false;
    for (int i = 0; i < 180; ++i) {
        StepFrames(1);
        // The sound is sampled after each of the 180 frames and remembered, because it lasts only
        // while the sand runs and is expected to be over by the end of the test.
        rushed = rushed || Heard("Sounds/SandPour") > 0.0f;
    }
    game::GameMangere::instance.In(world())->DumperControlUp(false);
    StepSeconds(1.0f);
    ASSERT_NE(pile->Pile(), nullptr);
    EXPECT_TRUE(rushed);
    EXPECT_FLOAT_EQ(pile->Grown(), 1.0f);
    glm::vec3 heap = pile->Pile()->transform().Position();
    glm::vec3 truck = machine->transform().Position();
    EXPECT_NEAR(heap.y, 0.0f, 0.05f) << "on the ground";
    // The dot product measures the heap's offset along the truck's forward direction, negative
    // behind it. For a truck at z = 10 facing +z, a heap at z = 7 gives -3 and passes, while one
    // at z = 9 gives -1 and fails.
    EXPECT_LT(glm::dot(heap - truck, machine->transform().Forward()), -1.5f) << "behind the truck";
    EXPECT_EQ(Heard("Sounds/SandPour"), 0.0f) << "quiet once the bed is empty";
}

TEST_F(SiteAtWork, LevelSixsWallNeedsMoreThanOneHit) {
    Start(6);
    // The level must contain at least one DWGDestroyer, since front() on an empty list is
    // undefined.
    auto* blast = world().FindAllComponents<game::DWGDestroyer>().front();
    size_t before = world().FindAllWithTag("Destructible").size();
    ASSERT_GT(before, 0u);
    // The blade at the nearest brick, as the machine's first strike puts it.
    SceneObject* nearest = nullptr;
    glm::vec3 from = machine->transform().Position();
    for (SceneObject* b : world().FindAllWithTag("Destructible")) {
        // The first brick is taken unconditionally, and a later one replaces it only when strictly
        // nearer, so nearest is set as long as the count checked above is not zero.
        if (!nearest || glm::distance(b->transform().Position(), from) < glm::distance(nearest->transform().Position(), from)) nearest = b;
    }
    blast->transform().SetPosition(nearest->transform().Position());
    blast->ExplodeForce();
    // No frame is stepped between the strike and this count, so the difference is the work of that
    // single call.
    size_t after = world().FindAllWithTag("Destructible").size();
    EXPECT_LT(after, before) << "the strike frees bricks";
    // The division is on whole numbers: of 100 bricks at least 34 must remain, since 100 / 3 gives
    // 33, and the check before it allows at most 99.
    EXPECT_GT(after, before / 3) << "but most of the wall still stands for the next hits";
}

}  // namespace
