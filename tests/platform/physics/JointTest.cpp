// A ball joint: two bodies held at the anchor while they fall and swing, let go when one of
// them leaves, held again when it comes back, and no trouble when either side goes first.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Joint.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;

class JointTest : public testing_support::TestWorld {
protected:
    engine::SceneObject* post = nullptr;
    engine::SceneObject* arm = nullptr;
    engine::Joint* joint = nullptr;
    // A kinematic post with an arm hanging off it sideways, joined at the post's edge.
    void Build() {
        post = &BodyBox(world(), "Post", {0, 5, 0}, {0.4f, 0.4f, 0.4f}, true);
        arm = &BodyBox(world(), "Arm", {1.2f, 5, 0}, {2.0f, 0.2f, 0.2f});
        joint = arm->AddComponent<engine::Joint>();
        joint->connectedBody = post->GetComponent<engine::RigidBody>();
        joint->anchor = {-1.0f, 0, 0};
    }
    glm::vec3 Eye() { return arm->transform().Position() + arm->transform().Rotation() * glm::vec3(-1.0f, 0, 0); }
};

TEST_F(JointTest, HoldsAtTheAnchorWhileTheArmSwingsAndLetsGoWhenThePostLeaves) {
    Build();
    StepSeconds(1.0f);
    EXPECT_TRUE(joint->IsHolding());
    EXPECT_LT(glm::distance(Eye(), glm::vec3(0.2f, 5, 0)), 0.05f) << "the eye stays on the post";
    EXPECT_LT(arm->transform().Position().y, 4.7f) << "the arm swings down about it";
    post->GetComponent<engine::RigidBody>()->SetEnabled(false);
    StepSeconds(1.0f);
    EXPECT_FALSE(joint->IsHolding());
    EXPECT_LT(arm->transform().Position().y, 2.0f) << "let go, it falls";
    post->GetComponent<engine::RigidBody>()->SetEnabled(true);
    StepFrames(2);
    EXPECT_TRUE(joint->IsHolding()) << "both back: held again where they are";
}

TEST_F(JointTest, EitherSideMayGoFirst) {
    for (bool postFirst : {true, false}) {
        SCOPED_TRACE(postFirst ? "post destroyed" : "arm destroyed");
        world().Reset();
        Build();
        StepFrames(3);
        ASSERT_TRUE(joint->IsHolding());
        world().Destroy(postFirst ? *post : *arm);
        StepFrames(3);
        if (postFirst) {
            EXPECT_FALSE(joint->IsHolding());
        }
        world().Reset();  // what is left goes with the world
        StepFrames(1);
    }
}

TEST_F(JointTest, ABodyBuiltAgainIsHeldAgain) {
    Build();
    StepFrames(3);
    // A new part rebuilds the arm's body in Bullet.
    auto& lump = world().CreateObject("Lump", &arm->transform());
    lump.transform().SetLocalPosition({0.8f, 0, 0});
    lump.AddComponent<engine::BoxCollider>(glm::vec3(0.3f));
    StepSeconds(1.0f);
    EXPECT_TRUE(joint->IsHolding());
    EXPECT_LT(glm::distance(Eye(), glm::vec3(0.2f, 5, 0)), 0.05f);
}

}  // namespace
