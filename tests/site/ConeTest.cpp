// The traffic cones along a level's way, in the shipped level scene: they stand asleep, a
// machine driven into one knocks it over and out of its place without being held up, and the
// knocked cone settles asleep again.
#include <gtest/gtest.h>

#include <algorithm>

#include "SiteFixture.h"

namespace {

using engine::SceneObject;
using site_test::Machine;
using site_test::Site;

class KnockedCone : public Site, public ::testing::WithParamInterface<Machine> {
protected:
    // The first cone the level itself sets along its way (not one of the site's own props), far
    // short of the zone that would end the level.
    SceneObject* ConeOnTheWay() {
        for (auto& o : world().Objects()) {
            if (o->name != "cone" || !o->ActiveInHierarchy() || !o->GetComponent<engine::RigidBody>()) continue;
            SceneObject* parent = o->transform().Parent() ? &o->transform().Parent()->sceneObject() : nullptr;
            if (parent && parent->name == "Level" + std::to_string(GetParam().level)) return o.get();
        }
        return nullptr;
    }
};

TEST_P(KnockedCone, AMachineKnocksTheConeAsideAndKeepsItsSpeed) {
    Start(GetParam().level);
    SceneObject* cone = ConeOnTheWay();
    ASSERT_NE(cone, nullptr) << "the level sets cones along its way";
    auto* body = cone->GetComponent<engine::RigidBody>();
    StepSeconds(1.5f);  // Bullet puts a body to sleep after two still seconds
    EXPECT_TRUE(body->IsSleeping()) << "a standing cone rests asleep";
    const glm::vec3 stood = cone->transform().Position();
    EXPECT_GT(cone->transform().Up().y, 0.99f) << "it stands upright on the ground";

    // Straight at the cone from 25 m back, the cone square ahead of the machine's middle.
    Place(glm::vec3(stood.x, stood.y + 0.3f, stood.z - 25.0f), 0.0f);
    StepSeconds(0.5f);
    HoldGas(true);
    float before = 0.0f;  // the speed the machine comes at the cone with
    for (int step = 0; step < 300 && Position().z < stood.z - 6.0f; ++step) {
        StepSeconds(0.1f);
        before = Speed();
    }
    ASSERT_GE(Position().z, stood.z - 6.0f) << "never came near the cone";
    ASSERT_GT(before, 3.0f);
    // Through the cone and on; the slowest it goes meanwhile.
    float slowest = before;
    for (int step = 0; step < 100 && Position().z < stood.z + 6.0f; ++step) {
        StepSeconds(0.1f);
        slowest = std::min(slowest, Speed());
    }
    ASSERT_GE(Position().z, stood.z + 6.0f) << "held up at the cone";
    EXPECT_GT(slowest, 0.8f * before) << "the cone held the machine up";
    glm::vec3 now = cone->transform().Position();
    EXPECT_GT(glm::distance(glm::vec2(now.x, now.z), glm::vec2(stood.x, stood.z)), 1.0f) << "the cone was not moved";
    HoldGas(false);
    StepSeconds(6.0f);
    EXPECT_TRUE(body->IsSleeping()) << "the knocked cone settles asleep";
    EXPECT_LT(cone->transform().Up().y, 0.7f) << "the cone was not knocked over";
    EXPECT_GT(cone->transform().Position().y, stood.y - 0.3f) << "it lies on the ground, not in it";
}

INSTANTIATE_TEST_SUITE_P(Machines, KnockedCone, ::testing::Values(Machine{"Bulldozer", 3}, Machine{"DumperTruck", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
