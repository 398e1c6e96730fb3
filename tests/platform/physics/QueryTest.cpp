// Ray casts and overlap spheres.
#include <algorithm>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;
using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;

class QueryTest : public testing_support::TestWorld {};

TEST_F(QueryTest, RayReturnsTheNearestColliderWithPointNormalAndDistance) {
    // The farther box is created first, so returning the first collider made would fail the test.
    StaticBox(world(), "Far", {0, 0, 10}, glm::vec3(2.0f));
    StaticBox(world(), "Near", {0, 0, 5}, glm::vec3(2.0f));
    RaycastHit hit;
    // No step yet: new colliders are there at once.
    ASSERT_TRUE(world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.sceneObject().name, "Near");
    // The near box's front face is at 5 − 1 = 4. The direction passed in has length 2, so a
    // distance of 4 also shows that it is measured in world units, not in multiples of that
    // vector.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidBody(), nullptr);

    EXPECT_FALSE(world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.0f));  // too short
    EXPECT_FALSE(world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, -1}, hit));       // nothing behind
}

struct FilterCase {
    const char* name;
    uint32_t mask;
    QueryTriggers triggers;
    const char* expected;  // "" for no hit
};

class RayFilterTest : public QueryTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RayFilterTest, LayerMaskAndTriggerChoiceDecideWhatTheRaySees) {
    // The three boxes stand in line, each hiding the next, so the name that comes back tells which
    // ones the filter removed.
    StaticBox(world(), "Zone", {0, 0, 3}, glm::vec3(1.0f), true);
    StaticBox(world(), "Wall", {0, 0, 6}, glm::vec3(1.0f)).layer = 8;
    StaticBox(world(), "Back", {0, 0, 9}, glm::vec3(1.0f));
    RaycastHit hit;
    bool found = world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, GetParam().mask, GetParam().triggers);
    // The hit is read only after a successful cast; a miss becomes the empty string that the table
    // uses for it.
    EXPECT_EQ(found ? hit.sceneObject().name : std::string(), GetParam().expected);
}

// 1u << 8 sets only the bit of layer 8, so the ray passes the zone and meets the wall. Its
// complement drops the wall, and with triggers ignored the zone goes too, which leaves the box at
// the back.
INSTANTIATE_TEST_SUITE_P(Filters, RayFilterTest,
                         ::testing::Values(FilterCase{"TriggersByDefault", Physics::kAllLayers,
                                                      QueryTriggers::Collide, "Zone"},
                                           FilterCase{"TriggersIgnored", Physics::kAllLayers, QueryTriggers::Ignore,
                                                      "Wall"},
                                           FilterCase{"OnlyLayerEight", 1u << 8, QueryTriggers::Collide, "Wall"},
                                           FilterCase{"AllButEight", ~(1u << 8), QueryTriggers::Ignore, "Back"},
                                           FilterCase{"EmptyMask", 0u, QueryTriggers::Collide, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, RaySeesBodiesWhereTheLastStepLeftThemAndNamesTheCompoundPart) {
    auto& body = BodyBox(world(), "Body", {0, 5, 0});
    auto& part = world().CreateObject("Blade", &body.transform());
    part.transform().SetLocalPosition({3, 0, 0});
    // The child has a collider but no RigidBody of its own, so it becomes part of the parent's
    // body: the hit names the child object while rigidBody() gives the parent's.
    part.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    StepSeconds(0.5f);  // falls about 1.2 m
    float y = body.transform().Position().y;

    RaycastHit hit;
    // At x = 3 the ray passes clear of the parent box, which reaches only to 0.5, and comes down
    // on the blade's top face, half a metre above its centre.
    ASSERT_TRUE(world().Part<Physics>().Raycast({3, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.sceneObject().name, "Blade");
    EXPECT_EQ(hit.rigidBody(), body.GetComponent<engine::RigidBody>());
    EXPECT_NEAR(hit.point.y, y + 0.5f, 0.05f);
}

TEST_F(QueryTest, BodiesInSphereFindsEveryColliderItTouchesAndNoOther) {
    StaticBox(world(), "Inside", {0, 0, 0}, glm::vec3(0.5f));
    // The centre at 2.2 lies outside the radius of 2 while the face is inside, so a test of
    // centres alone would miss this box.
    StaticBox(world(), "Grazing", {2.2f, 0, 0}, glm::vec3(1.0f));  // its face at 1.7
    StaticBox(world(), "Outside", {4, 0, 0}, glm::vec3(1.0f));
    StaticBox(world(), "Zone", {0, 0, -1}, glm::vec3(1.0f), true);
    auto& body = BodyBox(world(), "Body", {0, 0, 10});
    auto& part = world().CreateObject("Part", &body.transform());
    // World position 1.5 puts the part inside the sphere although its body is at 10, so colliders
    // have to be tested one by one, not by where their body is.
    part.transform().SetPosition({0, 0, 1.5f});
    part.AddComponent<engine::BoxCollider>(glm::vec3(0.5f));

    auto names = [](std::vector<engine::Collider*> found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->Name());
        // Sorting keeps the comparison independent of the order in which the query returns its
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(world().Part<Physics>().BodiesInSphere({0, 0, 0}, 2.0f)),
              (std::vector<std::string>{"Grazing", "Inside", "Part", "Zone"}));
    EXPECT_EQ(names(world().Part<Physics>().BodiesInSphere({0, 0, 0}, 2.0f, Physics::kAllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Grazing", "Inside", "Part"}));
    EXPECT_TRUE(world().Part<Physics>().BodiesInSphere({0, 50, 0}, 2.0f).empty());
    // Of the bodies' colliders only: the static boxes and the zone are passed over.
    auto& physics = world().Part<Physics>();
    EXPECT_EQ(names(physics.BodyCollidersInSphere({0, 0, 0}, 2.0f)), (std::vector<std::string>{"Part"}));
    EXPECT_EQ(names(physics.BodyCollidersInSphere({0, 0, 10}, 0.1f)), (std::vector<std::string>{"Body"}));
    // This sphere lies within the static "Outside" box, so an empty result shows that static
    // colliders are passed over, not merely out of reach.
    EXPECT_TRUE(physics.BodyCollidersInSphere({4, 0, 0}, 0.5f).empty());
}

TEST_F(QueryTest, DisabledColliderIsNotHit) {
    auto& wall = StaticBox(world(), "Wall", {0, 0, 5}, glm::vec3(2.0f));
    RaycastHit hit;
    ASSERT_TRUE(world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // No frame is stepped between the casts, so switching the collider off or on has to reach the
    // queries at once.
    wall.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(world().Part<Physics>().Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace
