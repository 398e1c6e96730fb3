// The destructible wall: the blast, the bricks' rest freeze and retirement, and their mesh.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayLevel.h"
#include "terrain/DWGColliderEnabler.h"
#include "terrain/DWGCreateBrick.h"
#include "terrain/DWGDestroyer.h"
#include "terrain/DWGPhysicsCheck.h"
#include "tests/support/game/TestGame.h"

namespace {

using engine::RigidBody;
using engine::SceneObject;

constexpr float kStep = engine::Time::kPhysicsStep;

class Wall : public testing_support::TestGame {
protected:
    // A held brick as the wall scenes lay them: kinematic, tagged, its collider off until it starts.
    SceneObject& Brick(const glm::vec3& at, float size = 0.2f) {
        SceneObject& brick = world().CreateObject("Brick");
        brick.tag = "Destructible";
        brick.transform().SetPosition(at);
        // The mesh and the collider added next share one size, so what is drawn and what collides
        // stay the same cube.
        game::DWGCreateBrick::CreateBrick(brick, size, size, size);
        brick.AddComponent<engine::BoxCollider>(glm::vec3(size))->SetEnabled(false);
        brick.AddComponent<RigidBody>()->SetKinematic(true);
        brick.AddComponent<game::DWGColliderEnabler>();
        brick.AddComponent<game::DWGPhysicsCheck>();
        return brick;
    }
    game::DWGDestroyer& Destroyer(const glm::vec3& at) {
        SceneObject& o = world().CreateObject("Blade");
        o.transform().SetPosition(at);
        return *o.AddComponent<game::DWGDestroyer>();
    }
    // The box is 1 unit thick and centred at y = −0.5 by default, so its top surface lies at y =
    // 0.
    SceneObject& Floor(int layer, const glm::vec3& at = {0.0f, -0.5f, 0.0f}) {
        SceneObject& floor = world().CreateObject("Floor");
        floor.layer = layer;
        floor.transform().SetPosition(at);
        floor.AddComponent<engine::BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
        return floor;
    }
    // One frame of exactly one physics step.
    void Step(int steps = 1) { StepFrames(steps, kStep); }

    static RigidBody& Body(SceneObject& o) { return *o.GetComponent<RigidBody>(); }
    // Release means both changes together: the body becomes dynamic and the tag is cleared, so a
    // brick with only one of them does not count.
    static bool Released(SceneObject& o) { return !Body(o).IsKinematic() && o.tag == "Untagged"; }
};

// What a blast should do at one play level; radius both limits which bricks are released and sets
// how fast the push falls off with distance.
struct Reach {
    int level;
    float radius;
    float force;
};

class BlastPerLevel : public Wall, public ::testing::WithParamInterface<Reach> {};

TEST_P(BlastPerLevel, ReleasesTheBricksWithinItsRadiusAndPushesThemWithItsForce) {
    const Reach& r = GetParam();
    // The level is set before the blade and the bricks exist, so anything they read from it when
    // created or started sees the right one.
    game::SetPlayLevel(world(), r.level);
    game::DWGDestroyer& blade = Destroyer({0.0f, 5.0f, 0.0f});
    SceneObject& probe = Brick({1.0f, 5.0f, 0.0f});                 // 1 unit out
    // The margin of 0.3 exceeds the brick's half size of 0.1. At radius 2 this brick spans 1.6 to
    // 1.8 and the outer one begins at 2.2, so the result is the same whether reach is measured to
    // a brick's centre or to its surface.
    SceneObject& inside = Brick({0.0f, 5.0f, r.radius - 0.3f});     // just inside the reach
    SceneObject& outside = Brick({0.0f, 5.0f, -(r.radius + 0.3f)});  // just beyond it
    // One step lets the bricks start, which is when their colliders come on; the blast is fired
    // only after that.
    Step();
    EXPECT_TRUE(probe.GetComponent<engine::Collider>()->Enabled());

    blade.ExplodeForce();
    EXPECT_TRUE(Released(probe));
    EXPECT_TRUE(Released(inside));
    EXPECT_FALSE(Released(outside));
    EXPECT_EQ(outside.tag, "Destructible");
    EXPECT_FLOAT_EQ(Body(probe).Mass(), 1.0f);
    EXPECT_FLOAT_EQ(Body(probe).Drag(), 2.0f);

    Step();
    // Pushed away from the blade by force × (1 − 1 / radius) for one step, mass 1, less some drag.
    float expected = r.force * (1.0f - 1.0f / r.radius) * kStep;
    // At radius 2 and force 50 this is 50 × (1 − 1/2) × 0.02 = 0.5, and at radius 4 and force 5 it
    // is 0.075. The tolerance is a tenth of the value, so it scales with the weak levels and
    // leaves room for the drag.
    EXPECT_NEAR(Body(probe).Velocity().x, expected, 0.1f * expected);
    // The probe sits straight out along x, so the push has no z part. Its y speed is left out
    // because gravity acts on it.
    EXPECT_NEAR(Body(probe).Velocity().z, 0.0f, 1e-4f);
    // A brick that was not released is still kinematic, so neither gravity nor the push may shift
    // it by even a rounding error.
    EXPECT_EQ(outside.transform().Position(), glm::vec3(0.0f, 5.0f, -(r.radius + 0.3f)));
}

INSTANTIATE_TEST_SUITE_P(Levels, BlastPerLevel,
                         ::testing::Values(Reach{1, 2.0f, 50.0f}, Reach{6, 4.0f, 5.0f}, Reach{9, 3.0f, 50.0f},
                                           Reach{4, 2.0f, 50.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(Wall, ASecondBlastMovesNoBrickTheFirstReleased) {
    game::SetPlayLevel(world(), 1);
    // Two like walls far apart; the second blade strikes twice.
    game::DWGDestroyer& once = Destroyer({0.0f, 5.0f, 0.0f});
    game::DWGDestroyer& twice = Destroyer({100.0f, 5.0f, 0.0f});
    // Each brick is 1 unit from its own blade and about 100 from the other, so each pair is an
    // independent copy of the same scene.
    SceneObject& a = Brick({1.0f, 5.0f, 0.0f});
    SceneObject& b = Brick({101.0f, 5.0f, 0.0f});
    Step();
    once.ExplodeForce();
    twice.ExplodeForce();
    // No step runs between the two strikes, so pushes that added up would give b twice the speed
    // of a.
    twice.ExplodeForce();  // in the same step
    Step();
    // Without this check the comparison below would also pass if neither brick had moved.
    EXPECT_GT(Body(a).Velocity().x, 0.1f);
    EXPECT_NEAR(Body(b).Velocity().x, Body(a).Velocity().x, 1e-5f);
    Step(10);
    twice.ExplodeForce();  // later, while it flies
    Step(10);
    // Taking off the 100 unit offset makes the two paths comparable; the looser tolerance allows
    // for floats near 100 being coarser than floats near 1.
    EXPECT_NEAR(b.transform().Position().x - 100.0f, a.transform().Position().x, 1e-3f);
    EXPECT_NEAR(Body(b).Velocity().x, Body(a).Velocity().x, 1e-4f);
}

TEST_F(Wall, BricksNotTaggedOrWithoutABodyAreNeverMoved) {
    game::SetPlayLevel(world(), 1);
    game::DWGDestroyer& blade = Destroyer({0.0f, 5.0f, 0.0f});
    SceneObject& untagged = Brick({1.0f, 5.0f, 0.0f});
    untagged.tag = "Untagged";
    // It has the tag and an enabled collider within reach, so the missing body is the only thing
    // that sets it apart from a brick that can be released.
    SceneObject& bodiless = world().CreateObject("Bodiless");
    bodiless.tag = "Destructible";
    bodiless.transform().SetPosition({-1.0f, 5.0f, 0.0f});
    bodiless.AddComponent<engine::BoxCollider>(glm::vec3(0.2f));
    // The control: it stands at the same distance as the other two, and its release proves that
    // the blast did happen.
    SceneObject& held = Brick({0.0f, 5.0f, 1.0f});
    Step();
    blade.ExplodeForce();
    StepSeconds(1.0f);
    EXPECT_TRUE(Body(untagged).IsKinematic());
    EXPECT_EQ(untagged.transform().Position(), glm::vec3(1.0f, 5.0f, 0.0f));
    EXPECT_EQ(bodiless.tag, "Destructible");
    EXPECT_EQ(bodiless.transform().Position(), glm::vec3(-1.0f, 5.0f, 0.0f));
    EXPECT_TRUE(Released(held));
    EXPECT_LT(held.transform().Position().y, 5.0f) << "the tagged brick falls";
}


TEST_F(Wall, AReleasedBrickFreezesOnTheFirstStepAfterTwoSecondsAsleep) {
    game::SetPlayLevel(world(), 1);
    game::DWGDestroyer& blade = Destroyer({0.0f, 5.0f, 0.0f});
    SceneObject& brick = Brick({1.0f, 5.0f, 0.0f});
    Step();
    blade.ExplodeForce();
    // There is no floor here, so gravity would keep the brick falling; without it the body can
    // rest in mid-air.
    Body(brick).SetUseGravity(false);
    // These steps use up the blast's push before the body is put to sleep.
    Step(3);
    ASSERT_TRUE(Released(brick));
    auto* check = brick.GetComponent<game::DWGPhysicsCheck>();

    Body(brick).Sleep();
    Step(100);  // exactly 2 s asleep
    // The limit is strict: 100 steps of 0.02 s make exactly 2 s, which is not yet enough, and step
    // 101 passes it. The sleeping flag marks the freeze and not the body's own sleep, so it is
    // still false here.
    EXPECT_FALSE(Body(brick).IsKinematic());
    EXPECT_FALSE(check->sleeping);
    Step();
    EXPECT_TRUE(Body(brick).IsKinematic());
    EXPECT_TRUE(check->sleeping);
    EXPECT_EQ(check->timer, 0.0f);
}

TEST_F(Wall, WakingUpBeforeTwoSecondsStartsTheRestAgain) {
    game::SetPlayLevel(world(), 1);
    game::DWGDestroyer& blade = Destroyer({0.0f, 5.0f, 0.0f});
    SceneObject& brick = Brick({1.0f, 5.0f, 0.0f});
    Step();
    blade.ExplodeForce();
    Body(brick).SetUseGravity(false);
    Step(3);
    Body(brick).Sleep();
    // 80 steps are 1.6 s of rest. If that time survived the wake-up, the freeze would come about
    // 20 steps into the next sleep instead of after 100.
    Step(80);
    Body(brick).WakeUp();
    // A real speed keeps the body awake while the check sees it moving and clears its timer.
    Body(brick).SetVelocity({0.5f, 0.0f, 0.0f});
    Step(2);
    EXPECT_EQ(brick.GetComponent<game::DWGPhysicsCheck>()->timer, 0.0f);
    Body(brick).Sleep();
    Step(100);
    EXPECT_FALSE(Body(brick).IsKinematic());
    Step();
    EXPECT_TRUE(Body(brick).IsKinematic());
}

// Whether a level removes a brick on contact with the catching layer, or leaves it stopped in
// place for a while first.
struct Retire {
    int level;
    bool atOnce;
};

class Retirement : public Wall, public ::testing::WithParamInterface<Retire> {};

TEST_P(Retirement, ABrickTouchingLayerEightStopsLosesItsColliderAndGoes) {
    game::SetPlayLevel(world(), GetParam().level);
    Floor(8);
    game::DWGDestroyer& blade = Destroyer({0.0f, 1.0f, 0.0f});
    SceneObject& brick = Brick({0.5f, 1.0f, 0.0f});
    // The Ref turns empty when the brick is destroyed, so it can still be asked afterwards, when
    // the plain reference must no longer be used.
    engine::Ref<SceneObject> ref(&brick);
    Step();
    blade.ExplodeForce();
    // Contact shows either as a destroyed brick or as a disabled collider. The Ref is tested first
    // because the second half reads through it.
    auto touched = [&] { return !ref || !ref->GetComponent<engine::Collider>()->Enabled(); };
    int frames = 0;
    // The limit of 200 frames, 4 s, turns a brick that misses the floor into a failure rather than
    // an endless loop.
    while (!touched() && frames < 200) {
        Step();
        ++frames;
    }
    ASSERT_LT(frames, 200) << "the brick never reached the floor";
    if (GetParam().atOnce) {
        EXPECT_FALSE(ref);
        return;
    }
    ASSERT_TRUE(ref);
    EXPECT_TRUE(Body(brick).IsKinematic());
    glm::vec3 stopped = brick.transform().Position();
    // The two waits bracket the delay: the brick must still be there, unmoved, after 9.9 s and be
    // gone by 10.1 s.
    StepSeconds(9.9f);
    ASSERT_TRUE(ref);
    EXPECT_EQ(brick.transform().Position(), stopped);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(Levels, Retirement,
                         ::testing::Values(Retire{1, false}, Retire{2, false}, Retire{6, true}, Retire{9, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(Wall, OtherLayersLeaveALandedBrickAlone) {
    // This level destroys a brick at once on layer 8, so a floor on layer 0 that was mistaken for
    // it would leave the Ref empty.
    game::SetPlayLevel(world(), 6);
    Floor(0);
    game::DWGDestroyer& blade = Destroyer({0.0f, 1.0f, 0.0f});
    SceneObject& brick = Brick({0.5f, 1.0f, 0.0f});
    engine::Ref<SceneObject> ref(&brick);
    Step();
    blade.ExplodeForce();
    StepSeconds(3.0f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(brick.GetComponent<engine::Collider>()->Enabled());
    // The floor's top is at 0 and the brick's half size is 0.1, so its centre rests at 0.1.
    EXPECT_NEAR(brick.transform().Position().y, 0.1f, 0.05f) << "resting on the floor";
}

TEST_F(Wall, BlastingEveryFrameWhileBricksAreRetiredAtOnceIsSafe) {
    game::SetPlayLevel(world(), 9);
    Floor(8);
    game::DWGDestroyer& blade = Destroyer({0.0f, 1.5f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        // Twenty bricks in a grid with gaps of 0.05. The farthest centres, at (±0.5, 0.2), are
        // about 1.4 from the blade, well within this level's radius of 3.
        for (int j = 0; j < 4; ++j) Brick({-0.5f + 0.25f * static_cast<float>(i), 0.2f + 0.25f * static_cast<float>(j), 0.0f});
    }
    Step();
    for (int frame = 0; frame < 120; ++frame) {
        // Striking before every step makes blasts overlap with contacts that destroy bricks, so
        // the blade keeps searching a shrinking set.
        blade.ExplodeForce();
        Step();
    }
    // An empty tag search only shows that the bricks were released; the component search below
    // shows that they were also destroyed.
    EXPECT_TRUE(world().FindAllWithTag("Destructible").empty());
    EXPECT_TRUE(world().FindAllComponents<game::DWGPhysicsCheck>().empty()) << "every brick reached the catcher";
}

TEST_F(Wall, TheBrickMeshHasSixOutwardFacesOfFourCornersEach) {
    SceneObject& brick = world().CreateObject("Brick");
    game::DWGCreateBrick::CreateBrick(brick, 4.0f, 2.0f, 1.0f);
    auto* renderer = brick.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->mesh, nullptr);
    const engine::Mesh& mesh = *renderer->mesh;
    // Corners are not shared between faces, since each face needs its own normal: 6 × 4 = 24
    // vertices, and 6 faces × 2 triangles × 3 = 36 indices.
    ASSERT_EQ(mesh.positions.size(), 24u);
    ASSERT_EQ(mesh.normals.size(), 24u);
    ASSERT_EQ(mesh.uvs.size(), 24u);
    ASSERT_EQ(mesh.indices.size(), 36u);

    const glm::vec3 normals[6] = {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    const glm::vec2 uvs[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const glm::vec3 half{2.0f, 1.0f, 0.5f};  // length along x, width along y, height along z
    for (size_t face = 0; face < 6; ++face) {
        SCOPED_TRACE("face " + std::to_string(face));
        for (size_t v = 0; v < 4; ++v) {
            const glm::vec3& p = mesh.positions[4 * face + v];
            EXPECT_EQ(mesh.normals[4 * face + v], normals[face]);
            EXPECT_EQ(mesh.uvs[4 * face + v], uvs[v]);
            EXPECT_EQ(glm::abs(p), half) << "a corner of the box";
            // Projecting the corner on the outward normal must give plus the half extent, for
            // example 0.5 for both z faces. The absolute values checked above cannot tell a face
            // from its opposite; this can.
            EXPECT_FLOAT_EQ(glm::dot(p, normals[face]), glm::dot(half, glm::abs(normals[face]))) << "on its face";
        }
        for (size_t t = 0; t < 2; ++t) {
            const uint32_t* tri = &mesh.indices[6 * face + 3 * t];
            // Integer division maps a vertex index to its face, as 4 to 7 all give 1.
            for (size_t k = 0; k < 3; ++k) EXPECT_EQ(tri[k] / 4, face) << "a face's triangles use its own corners";
            glm::vec3 a = mesh.positions[tri[0]], b = mesh.positions[tri[1]], c = mesh.positions[tri[2]];
            // The cross product follows the winding order, so a positive dot with the normal means
            // the corners run counter-clockwise seen from outside.
            glm::vec3 facing = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(facing, normals[face]), 0.0f) << "seen from outside";
        }
    }
    // The first face's order is pinned exactly: triangles 3-1-0 and 3-2-1, which split the quad
    // along the diagonal from corner 1 to corner 3.
    EXPECT_EQ(mesh.indices[0], 3u);
    EXPECT_EQ(mesh.indices[1], 1u);
    EXPECT_EQ(mesh.indices[2], 0u);
    EXPECT_EQ(mesh.indices[3], 3u);
    EXPECT_EQ(mesh.indices[4], 2u);
    EXPECT_EQ(mesh.indices[5], 1u);
}

}  // namespace
