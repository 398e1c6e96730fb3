// What a physics step leaves alone and what it must still see: bodies that did not move,
// piles that sleep, and a scene that has to play the same after a world reset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;
using engine::RigidBody;
using engine::SceneObject;

class StepTest : public testing_support::TestWorld {
protected:
    std::vector<std::string> log;

    bool HitsAt(const glm::vec3& top, const std::string& name) {
        engine::RaycastHit hit;
        return world().Part<engine::Physics>().Raycast(top, {0, -1, 0}, hit, 10.0f) && hit.sceneObject().name == name;
    }
};

// Gives each arrival a kick that depends on how many came before it, as a zone that counts
// machines in would: the result depends on the order the arrivals are told in.
class ArrivalKicker : public engine::Component {
public:
    explicit ArrivalKicker(std::vector<std::string>& sink) : log(sink) {}
    void OnTriggerEnter(engine::Collider& c) override {
        ++arrivals;
        log.push_back(c.Name());
        if (RigidBody* body = c.AttachedRigidBody()) body->SetVelocity({static_cast<float>(arrivals), 4.0f, 0.0f});
    }
    std::vector<std::string>& log;
    int arrivals = 0;
};

TEST_F(StepTest, ASceneReplayedAfterAWorldResetTellsTheSameOrderAndEndsInTheSamePoses) {
    struct Run {
        std::vector<std::string> arrivals;
        std::vector<glm::vec3> positions;
        std::vector<glm::quat> rotations;
    };
    auto play = [this] {
        Run run;
        StaticBox(world(), "Ground", {0, -0.5f, 0}, {40, 1, 40});
        StaticBox(world(), "Zone", {0, 1, 0}, {10, 2, 10}, true).AddComponent<ArrivalKicker>(run.arrivals);
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 6; ++i) {
            glm::vec3 at(static_cast<float>(i) - 2.5f, 3.0f, 0.0f);
            balls.push_back(&BodyBox(world(), "Box" + std::to_string(i), at, glm::vec3(0.5f)));
        }
        StepSeconds(3.0f);
        for (SceneObject* b : balls) {
            run.positions.push_back(b->transform().Position());
            run.rotations.push_back(b->transform().Rotation());
        }
        return run;
    };
    Run first = play();
    ASSERT_GE(first.arrivals.size(), 6u);  // every box came in (some more than once)
    // A reset frees the objects' handle slots, and the next scene takes them in another order.
    for (int again = 0; again < 2; ++again) {
        FreshWorld();
        Run next = play();
        EXPECT_EQ(next.arrivals, first.arrivals);
        EXPECT_EQ(next.positions, first.positions);  // exactly: bit for bit
        EXPECT_EQ(next.rotations, first.rotations);
    }
}

TEST_F(StepTest, ASleepingPileKeepsItsContactsAndABoxLiftedOffHitsAgainWhenItLands) {
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& bottom = BodyBox(world(), "Bottom", {0, 0.5f, 0});
    auto& top = BodyBox(world(), "Top", {0, 1.5f, 0});
    top.AddComponent<Recorder>(log);
    bottom.AddComponent<Recorder>(log);
    StepSeconds(4.0f);
    ASSERT_TRUE(top.GetComponent<RigidBody>()->IsSleeping());
    ASSERT_TRUE(bottom.GetComponent<RigidBody>()->IsSleeping());
    EXPECT_EQ(CountOf(log, "Top hit Bottom"), 1u);
    EXPECT_EQ(CountOf(log, "Bottom hit Ground"), 1u);
    log.clear();

    // Asleep, then woken where they lie: the contacts were there all along.
    StepSeconds(1.0f);
    top.GetComponent<RigidBody>()->WakeUp();
    bottom.GetComponent<RigidBody>()->WakeUp();
    StepSeconds(0.5f);
    EXPECT_TRUE(log.empty());

    // Put back to sleep, then lifted off by the game: it falls and lands anew.
    StepSeconds(4.0f);
    ASSERT_TRUE(top.GetComponent<RigidBody>()->IsSleeping());
    top.transform().SetPosition({0, 3.0f, 0});
    StepSeconds(1.5f);
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("Top hit Bottom", "Bottom hit Top"));
    EXPECT_NEAR(top.transform().Position().y, 1.5f, 0.05f);
}

TEST_F(StepTest, ABodyAsleepInsideAZoneStillGetsAStayEveryStep) {
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    StaticBox(world(), "Zone", {0, 1, 0}, {4, 2, 4}, true).AddComponent<Recorder>(log);
    auto& box = BodyBox(world(), "Box", {0, 0.5f, 0});
    StepSeconds(4.0f);
    ASSERT_TRUE(box.GetComponent<RigidBody>()->IsSleeping());
    log.clear();

    StepFrames(50, engine::Time::kPhysicsStep);  // one step a frame

    EXPECT_EQ(CountOf(log, "Zone stay Box"), 50u);
    EXPECT_EQ(log.size(), 50u);
}

// Bodies whose own transform is untouched still follow what moves above them.
struct ChainCase {
    const char* name;
    void (*move)(SceneObject& holder, SceneObject& arm);
};

class ChainTest : public StepTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, KinematicBodyAndItsPartsFollowMovesMadeAboveThem) {
    // holder (plain object) > body (kinematic) > arm (plain object) > Bucket (the part)
    auto& holder = world().CreateObject("Holder");
    auto& body = world().CreateObject("Body", &holder.transform());
    body.AddComponent<RigidBody>()->SetKinematic(true);
    auto& arm = world().CreateObject("Arm", &body.transform());
    auto& bucket = world().CreateObject("Bucket", &arm.transform());
    bucket.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    StepSeconds(3.0f);  // long enough to fall asleep
    ASSERT_TRUE(HitsAt({0, 5, 0}, "Bucket"));

    GetParam().move(holder, arm);
    StepFrames(1, engine::Time::kPhysicsStep);

    EXPECT_FALSE(HitsAt({0, 5, 0}, "Bucket"));
    EXPECT_TRUE(HitsAt({6, 5, 0}, "Bucket"));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ChainTest,
    ::testing::Values(
        ChainCase{"HolderMoved", [](SceneObject& h, SceneObject&) { h.transform().SetLocalPosition({6, 0, 0}); }},
        ChainCase{"ArmMovedOnTheBody", [](SceneObject&, SceneObject& a) { a.transform().SetLocalPosition({6, 0, 0}); }},
        ChainCase{"HolderSwungAboutAPoint",
                  [](SceneObject& h, SceneObject&) { h.transform().RotateAround({3, 0, 0}, {0, 1, 0}, 180); }},
        ChainCase{"ArmReparentedOntoAMovedObject",
                  [](SceneObject&, SceneObject& a) {
                      auto& elsewhere = a.world().CreateObject("Elsewhere", a.transform().Parent());
                      elsewhere.transform().SetLocalPosition({6, 0, 0});
                      a.transform().SetParent(&elsewhere.transform(), false);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
