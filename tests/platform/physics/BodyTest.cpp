// Rigid bodies: kinematic switching, the explosion force, sleep, layers.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;
using engine::ForceMode;
using engine::RigidBody;

class BodyTest : public testing_support::TestWorld {
protected:
    // Recorder holds a reference to this list, so recorders on several bodies write into one
    // shared sequence.
    std::vector<std::string> log;
};

TEST_F(BodyTest, FallingBodyMadeKinematicStopsAndStays) {
    auto& box = BodyBox(world(), "Box", {0, 10, 0});
    auto* body = box.GetComponent<RigidBody>();
    StepSeconds(0.5f);
    float y = box.transform().Position().y;
    // Half a second of fall is about 1.2 m, which puts the box near 8.8; this makes sure it was
    // really moving before the switch.
    ASSERT_LT(y, 9.0f);

    body->SetKinematic(true);
    StepSeconds(2.0f);

    EXPECT_FLOAT_EQ(box.transform().Position().y, y);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
}

TEST_F(BodyTest, KinematicBodyPushesWhileMovedAndStaysPutOnceItStops) {
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& pusher = BodyBox(world(), "Pusher", {-2, 0.5f, 0}, glm::vec3(1.0f), true);
    auto& crate = BodyBox(world(), "Crate", {0, 0.5f, 0});
    for (int i = 0; i < 120; ++i) {  // 1 m/s for two seconds; they meet after one
        pusher.transform().Translate({1.0f / 60.0f, 0, 0}, engine::Space::World);
        StepFrames(1);
    }
    // The pusher ends with its centre at 0 and its front face at 0.5, so a crate pushed all the
    // way has its centre near 1.0; 0.7 leaves some slack.
    EXPECT_GT(crate.transform().Position().x, 0.7f);  // it was shoved along
    glm::vec3 stopped = pusher.transform().Position();

    StepSeconds(2.0f);

    EXPECT_EQ(pusher.transform().Position(), stopped);
    EXPECT_NEAR(glm::length(pusher.GetComponent<RigidBody>()->Velocity()), 0.0f, 1e-4f);
}

struct BlastCase {
    const char* name;
    glm::vec3 bodyAt;
    ForceMode mode;
    float upwards;
    glm::vec3 expectedVelocity;  // strength 50 at the origin, radius 2, mass 1
};

class BlastTest : public BodyTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastTest, PushesAwayFromTheCentreFallingToNothingAtTheRadius) {
    world().Part<engine::Physics>().SetGravity(glm::vec3(0.0f));
    auto& brick = BodyBox(world(), "Brick", GetParam().bodyAt, glm::vec3(0.2f));
    auto* body = brick.GetComponent<RigidBody>();
    body->AddBlastImpulse(50.0f, glm::vec3(0.0f), 2.0f, GetParam().upwards, GetParam().mode);
    // A frame exactly one physics step long makes one step run, as the next line asserts. The
    // Force case depends on it: its push is spread over the step, so a second step or none would
    // spoil the expected speed.
    StepFrames(1, engine::Time::kPhysicsStep);
    ASSERT_EQ(world().physicsStepsLastFrame, 1);

    glm::vec3 v = body->Velocity();
    glm::vec3 e = GetParam().expectedVelocity;
    // The tolerance grows with the expected value: 0.001 around 0, but 0.026 around 25.
    EXPECT_NEAR(v.x, e.x, 1e-3f * (1 + std::abs(e.x)));
    EXPECT_NEAR(v.y, e.y, 1e-3f * (1 + std::abs(e.y)));
    EXPECT_NEAR(v.z, e.z, 1e-3f * (1 + std::abs(e.z)));
}

// At distance 1 the impulse is 50 × (1 − 1/2) = 25, and as a force over 0.02 s it gives 0.5. The
// lifted case keeps the strength of 25, since the distance is still measured from the real centre,
// and only turns the direction: 25 / √2 = 17.6777 on each axis.
INSTANTIATE_TEST_SUITE_P(
    Blasts, BlastTest,
    ::testing::Values(
        // impulse: 50 × (1 − d / 2) at once
        BlastCase{"ImpulseHalfwayOut", {1, 0, 0}, ForceMode::Impulse, 0, {25, 0, 0}},
        BlastCase{"ImpulseNearTheEdge", {0, 0, -1.5f}, ForceMode::Impulse, 0, {0, 0, -12.5f}},
        // force: the same spread over one step of 0.02 s
        BlastCase{"ForceHalfwayOut", {1, 0, 0}, ForceMode::Force, 0, {0.5f, 0, 0}},
        BlastCase{"AtTheRadius", {2, 0, 0}, ForceMode::Impulse, 0, {0, 0, 0}},
        BlastCase{"BeyondTheRadius", {3, 0, 0}, ForceMode::Impulse, 0, {0, 0, 0}},
        // lifted: the push comes from 1 m below the centre, so at 45° upwards
        BlastCase{"LiftedByTheModifier", {1, 0, 0}, ForceMode::Impulse, 1, {17.6777f, 17.6777f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, RestingBodySleepsAndABlastWakesIt) {
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    // The box's underside starts 0.05 above the floor, so it has a short drop to settle from and
    // is still awake at the first check.
    auto& box = BodyBox(world(), "Box", {0, 0.55f, 0});
    auto* body = box.GetComponent<RigidBody>();
    StepSeconds(0.5f);
    EXPECT_FALSE(body->IsSleeping());
    StepSeconds(4.0f);
    ASSERT_TRUE(body->IsSleeping());

    // The blast sits 1 m straight below the box's centre, so it pushes upwards; the body has to be
    // woken by the impulse itself, as nothing else touches it.
    body->AddBlastImpulse(50.0f, {0, -0.5f, 0}, 3.0f, 0.0f, ForceMode::Impulse);
    StepSeconds(0.1f);

    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(box.transform().Position().y, 0.6f);
}

TEST_F(BodyTest, CollisionWithLayerEightIsReportedAndMatrixKeepsOtherLayersApart) {
    world().Part<engine::Physics>().SetLayersCollide(9, 0, false);
    auto& floor8 = StaticBox(world(), "Floor8", {0, -0.5f, 0}, {2, 1, 2});
    floor8.layer = 8;
    auto& floor9 = StaticBox(world(), "Floor9", {5, -0.5f, 0}, {2, 1, 2});
    floor9.layer = 9;
    auto& onEight = BodyBox(world(), "OnEight", {0, 1, 0});
    onEight.AddComponent<Recorder>(log);
    auto& onNine = BodyBox(world(), "OnNine", {5, 1, 0});
    onNine.AddComponent<Recorder>(log);

    StepSeconds(1.0f);

    // The whole log is compared, so this also proves that OnNine reported nothing and that resting
    // on the floor did not repeat the hit.
    EXPECT_EQ(log, (std::vector<std::string>{"OnEight hit Floor8"}));
    auto* recorder = onEight.GetComponent<Recorder>();
    EXPECT_EQ(recorder->lastCollision.sceneObject().layer, 8);
    EXPECT_NEAR(recorder->lastCollision.normal.y, 1.0f, 1e-3f);  // from the floor towards the body
    EXPECT_GT(recorder->lastCollision.relativeVelocity.y, 1.0f);  // the floor comes up at the falling body
    EXPECT_NEAR(onEight.transform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(onNine.transform().Position().y, -1.0f);  // fell through
}

TEST_F(BodyTest, LayerChangedAtRunTimeIsFilteredFromTheNextStep) {
    world().Part<engine::Physics>().SetLayersCollide(9, 0, false);
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& box = BodyBox(world(), "Box", {0, 0.5f, 0});
    StepSeconds(0.5f);
    ASSERT_NEAR(box.transform().Position().y, 0.5f, 0.05f);

    // The box is already resting on the ground here, so the change has to undo an existing
    // contact, not just prevent a new one.
    box.layer = 9;
    StepSeconds(1.0f);

    // The slab reaches from 0 down to −1, so a centre below −1 means the box went into and through
    // it.
    EXPECT_LT(box.transform().Position().y, -1.0f);
}

// A held stack moved by the game and then freed all at once: the freed bricks must find the
// ground and each other (their pairs were refused while they were held) and must not leave
// with a speed from their held moves.
TEST_F(BodyTest, HeldBricksFreedTogetherStackUpAndAreNotLaunched) {
    // Freeing at once would show speed left over from the last move; 150 frames, or 2.5 seconds,
    // show what a long hold leaves behind.
    for (int heldFramesAfterTheMove : {0, 1, 150}) {
        SCOPED_TRACE(heldFramesAfterTheMove);
        world().Reset();
        StaticBox(world(), "Ground", {0, -0.5f, 0}, {20, 1, 20});
        std::vector<engine::SceneObject*> bricks;
        // Half-metre cubes centred at 0.25, 0.75 and 1.25 stand exactly on the ground and on each
        // other, so a correct release leaves them where they are.
        for (int i = 0; i < 3; ++i) bricks.push_back(&BodyBox(world(), "Brick", {-1, 0.25f + 0.5f * i, 0}, glm::vec3(0.5f), true));
        StepFrames(2);
        for (int f = 0; f < 10; ++f) {
            // Ten moves of 0.1 bring the stack from x = −1 to 0. At 60 frames a second that is 6
            // m/s, far above the 0.5 allowed after the release.
            for (auto* b : bricks) b->transform().Translate({0.1f, 0, 0}, engine::Space::World);
            StepFrames(1);
        }
        StepFrames(heldFramesAfterTheMove);
        for (auto* b : bricks) b->GetComponent<RigidBody>()->SetKinematic(false);
        StepFrames(1);
        for (auto* b : bricks) EXPECT_LT(glm::length(b->GetComponent<RigidBody>()->Velocity()), 0.5f);
        StepSeconds(1.0f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(bricks[i]->transform().Position().y, 0.25f + 0.5f * i, 0.05f) << "brick " << i;
            EXPECT_NEAR(bricks[i]->transform().Position().x, 0.0f, 0.05f) << "brick " << i;
        }
    }
}

TEST_F(BodyTest, AFloorsLayerChangedAtRunTimeLetsWhatRestsOnItFallThrough) {
    world().Part<engine::Physics>().SetLayersCollide(9, 0, false);
    auto& ground = StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& box = BodyBox(world(), "Box", {0, 0.5f, 0});
    StepSeconds(0.5f);
    ASSERT_NEAR(box.transform().Position().y, 0.5f, 0.05f);

    ground.layer = 9;
    // The change was made on the floor's side, and a sleeping body is not moved by the simulation,
    // so the box is woken to be sure that it can fall.
    box.GetComponent<RigidBody>()->WakeUp();
    StepSeconds(1.0f);

    EXPECT_LT(box.transform().Position().y, -1.0f);
}

TEST_F(BodyTest, DragSlowsAsSpeedTimesOneMinusDragTimesStep) {
    world().Part<engine::Physics>().SetGravity(glm::vec3(0.0f));
    auto* body = BodyBox(world(), "Box", {0, 0, 0}).GetComponent<RigidBody>();
    body->SetDrag(2.0f);
    body->SetVelocity({10, 0, 0});
    StepSeconds(0.5f);  // 25 steps
    // This is 10 × 0.96^25, about 3.60. Smooth exponential decay would give about 3.68, which the
    // tolerance of 0.05 tells apart.
    float expected = 10.0f * std::pow(1.0f - 2.0f * 0.02f, 25.0f);
    EXPECT_NEAR(body->Velocity().x, expected, 0.05f);
}

}  // namespace
