// Two worlds side by side: each steps and queries its own physics.
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::SceneObject;
using engine::World;

// Thirty of these frames make half a second, and 180 make three seconds.
constexpr float kFrame = 1.0f / 60.0f;

// The box is 1 m thick and centred at -0.5, so its top face lies at y = 0.
SceneObject& Ground(World& world) {
    SceneObject& o = world.CreateObject("Ground");
    o.transform().SetPosition({0, -0.5f, 0});
    o.AddComponent<engine::BoxCollider>(glm::vec3(20, 1, 20));
    return o;
}

// The position is the crate's centre, so an unturned crate placed at y = 0.5 stands exactly on the
// ground.
SceneObject& Crate(World& world, const glm::vec3& at, const glm::vec3& turn = glm::vec3(0.0f)) {
    SceneObject& o = world.CreateObject("Crate");
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles(turn);
    o.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    o.AddComponent<engine::RigidBody>();
    return o;
}

// Crates tipped onto each other and a ball knocked into them: enough contacts that any state
// shared between worlds would show in the poses.
std::vector<SceneObject*> Tumble(World& world) {
    // The creation order and the order of the returned list must stay the same for each world,
    // because poses are compared by index; the ball is last, at index 3.
    Ground(world);
    std::vector<SceneObject*> moving;
    moving.push_back(&Crate(world, {0, 0.5f, 0}));
    moving.push_back(&Crate(world, {0.3f, 1.6f, 0.1f}, {0, 25, 10}));
    moving.push_back(&Crate(world, {-0.2f, 2.8f, 0.3f}, {15, 40, 0}));
    SceneObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition({-3, 0.5f, 0});
    ball.AddComponent<engine::SphereCollider>(0.5f);
    ball.AddComponent<engine::RigidBody>()->SetVelocity({6, 0, 0});
    moving.push_back(&ball);
    return moving;
}

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    // Compares the floats exactly, with no tolerance, so even the smallest drift between two runs
    // fails.
    bool operator==(const Pose&) const = default;
};

// Copies the values out, so the result can outlive the world it was read from.
std::vector<Pose> Poses(const std::vector<SceneObject*>& objects) {
    std::vector<Pose> out;
    for (const SceneObject* o : objects) out.push_back({o->transform().Position(), o->transform().Rotation()});
    return out;
}

class WorldsTest : public testing_support::TestWorld {};

TEST_F(WorldsTest, ABodyFallingInOneWorldIsNeitherSeenNorMovedByAnother) {
    World a;
    World b;
    Ground(a);
    SceneObject& crate = Crate(a, {0, 5, 0});
    Ground(b);
    // Gravity is each world's own: what b does with it leaves a alone.
    b.Part<Physics>().SetGravity(glm::vec3(0.0f));

    // Only b is stepped here, so the crate in a must still be at exactly its starting height.
    for (int i = 0; i < 30; ++i) b.Frame(kFrame);
    EXPECT_EQ(crate.transform().Position(), glm::vec3(0, 5, 0)) << "stepping b moved a's body";

    // Half a second of free fall is 0.5 x 9.81 x 0.25, about 1.2 m, which takes the crate from 5
    // to about 3.8.
    for (int i = 0; i < 30; ++i) a.Frame(kFrame);
    const glm::vec3 at = crate.transform().Position();
    EXPECT_LT(at.y, 4.0f) << "a's body falls in a's steps";

    RaycastHit hit;
    // The same ray is cast in both worlds. In a it meets the crate first; in b nothing is in the
    // way and it goes on to the ground.
    ASSERT_TRUE(a.Part<Physics>().Raycast({at.x, 10, at.z}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.sceneObject(), &crate);
    ASSERT_TRUE(b.Part<Physics>().Raycast({at.x, 10, at.z}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.sceneObject().name, "Ground") << "b's ray met " << hit.sceneObject().name;
    // Both worlds have an object named "Ground", so the name alone would not tell whose it is.
    EXPECT_EQ(&hit.sceneObject().world(), &b);
    // The small sphere sits at the crate's centre, well inside it. The ground has no rigid body
    // and would not count in either world.
    EXPECT_EQ(a.Part<Physics>().BodiesInSphere(at, 0.2f).size(), 1u);
    EXPECT_TRUE(b.Part<Physics>().BodiesInSphere(at, 0.2f).empty());
    EXPECT_EQ(a.Part<Physics>().Gravity(), glm::vec3(0, -9.81f, 0));
}

TEST_F(WorldsTest, TheSameSceneSteppedInTwoWorldsInTurnEndsAsOneSteppedAlone) {
    constexpr int kFrames = 180;
    std::vector<Pose> alone;
    {
        // This world is gone before the other two are made, so the reference run shares its time
        // with no other scene in this test.
        World solo;
        std::vector<SceneObject*> moving = Tumble(solo);
        for (int i = 0; i < kFrames; ++i) solo.Frame(kFrame);
        alone = Poses(moving);
    }
    World a;
    World b;
    std::vector<SceneObject*> inA = Tumble(a);
    std::vector<SceneObject*> inB = Tumble(b);
    // The frames alternate, so anything one world left behind in shared state would be picked up
    // by the other in the very next call.
    for (int i = 0; i < kFrames; ++i) {
        a.Frame(kFrame);
        b.Frame(kFrame);
    }
    // Guards against an empty success: if nothing had moved, the poses would agree without proving
    // anything.
    EXPECT_NE(alone[3].position, glm::vec3(-3, 0.5f, 0)) << "the ball rolled";
    EXPECT_EQ(Poses(inA), alone);
    EXPECT_EQ(Poses(inB), alone);
}

}  // namespace
