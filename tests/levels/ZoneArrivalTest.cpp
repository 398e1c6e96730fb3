// A machine driven into its level's checkpoint zone, in the shipped scene, counts however it
// arrives: at a walk or fast, and stopped inside.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/GameMangere.h"
#include "gameplay/LevelMangere.h"
#include "gameplay/TaskComplete.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

struct Arrival {
    int level;
    float speed;  // m/s, held until the machine is inside
};

class ZoneArrival : public testing_support::TestGame, public ::testing::WithParamInterface<Arrival> {
protected:
    void Key(const char* key, bool down) {
        auto& input = world().Part<engine::Input>();
        if (down != input.KeyHeld(key)) down ? input.KeyDown(key) : input.KeyUp(key);
    }

    // Drives the machine with the keys, as a person would: steered at the zone's centre, fast
    // until 12 m short of it, then at `speed` until it stands over the centre, then the brake
    // until it stops. Done when it stops, or when the arrival already froze the game or handed
    // the machine over; false when it never gets there.
    bool DriveInAndStop(engine::SceneObject& machine, float speed, double limit) {
        bool braking = false;
        while (world().time().RealTime() < limit) {
            game::TaskComplete* zone = game::TaskComplete::instance.In(world());
            if (!zone) return false;
            auto* body = machine.GetComponent<engine::RigidBody>();
            glm::vec3 forward = machine.transform().Forward();
            forward = glm::normalize(glm::vec3(forward.x, 0, forward.z));
            glm::vec3 to = zone->transform().Position() - machine.transform().Position();
            float ahead = glm::dot(to, forward);
            float side = glm::dot(to, glm::vec3(forward.z, 0, -forward.x));
            float moving = glm::dot(body->Velocity(), forward);
            float wanted = ahead > 12.0f ? 10.0f : speed;
            // In time to stop over the centre (a machine brakes at about 5 m/s²).
            if (!braking && ahead < 0.5f + moving * moving / 10.0f) braking = true;
            Key("w", !braking && moving < wanted);
            Key("s", !braking && moving > wanted + 1.0f);
            Key("space", braking);
            Key("a", !braking && side < -0.3f);
            Key("d", !braking && side > 0.3f);
            StepFrames(1);
            if (world().time().GameSpeed() == 0.0f || !machine.HasTag("Player")) return true;
            if (braking && std::abs(moving) < 0.05f) return true;
        }
        return false;
    }
};

TEST_P(ZoneArrival, TheMachineDrivenInAndStoppedCounts) {
    const Arrival a = GetParam();
    testing_support::EnterShippedLevel(world(), a.level);
    StepSeconds(1.0f);
    engine::SceneObject* first = world().FindWithTag("Player");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(DriveInAndStop(*first, a.speed, 60.0)) << "the machine never reached the zone";
    for (const char* key : {"w", "s", "a", "d", "space"}) Key(key, false);
    StepSeconds(2.0f);
    game::TaskComplete* zone = game::TaskComplete::instance.In(world());
    game::GameMangere* manager = game::GameMangere::instance.In(world());
    game::LevelMangere* setup = game::LevelMangere::instance.In(world());
    ASSERT_TRUE(zone && manager && setup);
    switch (a.level) {
        case 3:
            EXPECT_TRUE(first->GetComponent<engine::RigidBody>()->IsKinematic()) << "the bulldozer stops there";
            break;
        case 5:
            EXPECT_TRUE(manager->TaskComplete);
            break;
        case 7:
            EXPECT_TRUE(zone->CheckLevel) << "the dumper truck is brought";
            EXPECT_NE(world().FindWithTag("Player"), first);
            break;
        case 10:
            EXPECT_GE(setup->Number, 1) << "the next machine is brought";
            EXPECT_NE(world().FindWithTag("Player"), first);
            break;
        case 8:
            EXPECT_TRUE(zone->CheckLevel) << "the loaded truck inside shows the bed's controls";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoneArrival,
                         ::testing::Values(Arrival{3, 1}, Arrival{3, 10}, Arrival{5, 1}, Arrival{5, 10}, Arrival{7, 1},
                                           Arrival{7, 10}, Arrival{8, 1}, Arrival{8, 10}, Arrival{10, 1},
                                           Arrival{10, 10}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "At" +
                                    std::to_string(static_cast<int>(info.param.speed)) + "MetresASecond";
                         });

// What is drawn of the zone is the box that counts: a flat pad alone lets a tall machine that
// stops short look, from the camera behind and above it, as if it stood on the pad.
TEST_F(ZoneArrival, EachZoneIsDrawnAsTheBoxThatCounts) {
    for (int level : {3, 5, 7, 8, 10}) {
        FreshWorld();
        testing_support::EnterShippedLevel(world(), level);
        StepFrames(1);
        engine::SceneObject& zone = game::TaskComplete::instance.In(world())->sceneObject();
        auto* trigger = zone.GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        glm::vec3 low = zone.transform().ToWorld(trigger->Center() - trigger->Size() * 0.5f);
        glm::vec3 high = zone.transform().ToWorld(trigger->Center() + trigger->Size() * 0.5f);
        glm::vec3 drawnLow(1e9f), drawnHigh(-1e9f);
        for (auto* drawn : zone.GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!drawn->IsActiveAndEnabled()) continue;
            const engine::Transform& t = drawn->transform();
            for (glm::vec3 corner : {glm::vec3(-0.5f), glm::vec3(0.5f)}) {
                drawnLow = glm::min(drawnLow, t.ToWorld(corner));
                drawnHigh = glm::max(drawnHigh, t.ToWorld(corner));
            }
        }
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(drawnLow[a], low[a], 0.1f) << "level " << level << " axis " << a;
            EXPECT_NEAR(drawnHigh[a], high[a], 0.1f) << "level " << level << " axis " << a;
        }
    }
}

// Level 7: the excavator in, then the dumper truck the hand-over brings; the zone's marker goes
// at the second arrival, all of it, and the zone with it soon after.
TEST_F(ZoneArrival, LevelSevensZoneVanishesWithItsMarkerAfterTheSecondArrival) {
    testing_support::EnterShippedLevel(world(), 7);
    StepSeconds(1.0f);
    engine::SceneObject* excavator = world().FindWithTag("Player");
    ASSERT_TRUE(excavator && DriveInAndStop(*excavator, 3.0f, 30.0));
    StepSeconds(1.5f);
    engine::SceneObject* truck = world().FindWithTag("Player");
    ASSERT_TRUE(truck && truck != excavator);
    game::TaskComplete* zone = game::TaskComplete::instance.In(world());
    ASSERT_TRUE(DriveInAndStop(*truck, 3.0f, 60.0));
    StepFrames(2);
    ASSERT_TRUE(zone->sceneObject().ActiveInHierarchy());
    for (auto* drawn : zone->sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_FALSE(drawn->Enabled()) << drawn->Name() << " still shows";
    }
    StepSeconds(3.5f);
    EXPECT_EQ(world().FindWithTag("Player"), excavator);
    EXPECT_FALSE(zone->sceneObject().ActiveInHierarchy());
}

}  // namespace
