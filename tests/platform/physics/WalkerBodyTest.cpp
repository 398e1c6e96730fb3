// Collide-and-slide movement and the grounded flag.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/WalkerBody.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;

class WalkerBodyTest : public testing_support::TestWorld {
protected:
    engine::WalkerBody* walker = nullptr;
    engine::SceneObject* body = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        StaticBox(world(), "Ground", {0, -0.5f, 0}, {40, 1, 40});
        StaticBox(world(), "Wall", {0, 1, 3}, {40, 4, 1});  // its face at z = 2.5
        body = &world().CreateObject("Walker");
        body->transform().SetPosition({0, 1.05f, 0});  // capsule of height 2 just above the ground
        walker = body->AddComponent<engine::WalkerBody>(0.5f, 2.0f);
    }
};

TEST_F(WalkerBodyTest, WalksFreelyAndStaysUngroundedWithoutGroundContact) {
    walker->Move({1, 0, 0});
    EXPECT_NEAR(body->transform().Position().x, 1.0f, 1e-4f);
    EXPECT_FALSE(walker->IsGrounded());
}

TEST_F(WalkerBodyTest, MovingDownLandsOnTheGroundAndIsGrounded) {
    walker->Move({0, -3, 0});
    EXPECT_NEAR(body->transform().Position().y, 1.0f, 0.05f);
    EXPECT_TRUE(walker->IsGrounded());
}

TEST_F(WalkerBodyTest, DiagonalMoveIntoAWallSlidesAlongIt) {
    walker->Move({4, 0, 4});
    glm::vec3 p = body->transform().Position();
    EXPECT_NEAR(p.z, 2.0f, 0.05f);  // radius 0.5 from the face
    EXPECT_GT(p.x, 3.0f);           // kept most of the sideways motion
    EXPECT_FALSE(walker->IsGrounded());  // a wall is not ground
}

TEST_F(WalkerBodyTest, OthersCollideWithTheCharacter) {
    body->transform().SetPosition({0, 1.0f, 0});
    auto& crate = BodyBox(world(), "Crate", {0, 3, 0}, glm::vec3(0.5f));
    StepSeconds(1.5f);
    EXPECT_NEAR(crate.transform().Position().y, 2.25f, 0.1f);  // on the capsule's top
}

}  // namespace
