// The terrain's collider on the same heights: rays, craters and resting bodies.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::HeightBlock;
using engine::Physics;
using engine::RaycastHit;

// 64 m square, 129 samples a side (half a metre apart), 20 m of height range, flat at 5 m.
class TerrainColliderTest : public testing_support::TestWorld {
protected:
    std::shared_ptr<engine::TerrainData> data;
    engine::SceneObject* ground = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        data = std::make_shared<engine::TerrainData>(129, 129, glm::vec3(64, 20, 64));
        data->WriteHeights(0, 0, HeightBlock(129, 129, 0.25f));
        ground = &world().CreateObject("Ground");
        ground->tag = "terrain";
        ground->AddComponent<engine::Terrain>(data);
        ground->AddComponent<engine::TerrainCollider>();
    }

    float SurfaceBelow(float x, float z) {
        RaycastHit hit;
        if (!world().Part<Physics>().Raycast({x, 100, z}, {0, -1, 0}, hit)) return -1000.0f;
        return hit.point.y;
    }

    // A square crater of the given normalised height, in samples around (x, z) metres.
    void Dig(float x, float z, int halfSamples, float height) {
        int cx = static_cast<int>(x * 2), cz = static_cast<int>(z * 2);
        data->WriteHeights(cx - halfSamples, cz - halfSamples,
                         HeightBlock(2 * halfSamples + 1, 2 * halfSamples + 1, height));
    }
};

TEST_F(TerrainColliderTest, UpwardRayFromBelowTheSurfaceHitsTheTerrain) {
    RaycastHit hit;
    ASSERT_TRUE(world().Part<Physics>().Raycast({20, 2, 30}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.sceneObject().tag, "terrain");
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
}

TEST_F(TerrainColliderTest, TerrainPlacedAwayFromTheOriginStaysUnderItsObject) {
    ground->transform().SetPosition({100, -3, 50});
    StepFrames(2);  // a static collider takes its moved transform at the next step
    EXPECT_NEAR(SurfaceBelow(130, 80), 2.0f, 1e-3f);
    EXPECT_EQ(SurfaceBelow(20, 20), -1000.0f);
    EXPECT_NEAR(ground->GetComponent<engine::Terrain>()->SampleHeight({130, 0, 80}), 2.0f, 1e-4f);
}

TEST_F(TerrainColliderTest, WrittenCraterChangesWhereARayLandsAtOnce) {
    ASSERT_NEAR(SurfaceBelow(32, 32), 5.0f, 1e-3f);
    Dig(32, 32, 4, 0.1f);
    EXPECT_NEAR(SurfaceBelow(32, 32), 2.0f, 1e-3f);
    EXPECT_NEAR(SurfaceBelow(40, 32), 5.0f, 1e-3f);  // outside the block
}

TEST_F(TerrainColliderTest, RaisedBlockIsHitSidewaysSoOnlyItsPartOfTheRayGridWasRefreshed) {
    // A pillar rising to 18 m: a level ray at 12 m must stop at its face, which it only
    // can if the refreshed bounds of its part of the grid include the new height.
    Dig(40, 40, 2, 0.9f);
    RaycastHit hit;
    ASSERT_TRUE(world().Part<Physics>().Raycast({10, 12, 40}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 39.0f, 0.6f);
    EXPECT_EQ(hit.sceneObject().name, "Ground");
}

TEST_F(TerrainColliderTest, SleepingBodyOverACraterIsWokenAndFallsInWhileOthersSleepOn) {
    auto box = [&](const char* name, float x) {
        auto& o = world().CreateObject(name);
        o.transform().SetPosition({x, 5.6f, 32});
        o.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        return o.AddComponent<engine::RigidBody>();
    };
    auto* over = box("Over", 32);
    auto* away = box("Away", 10);
    StepSeconds(6.0f);
    ASSERT_TRUE(over->IsSleeping());
    ASSERT_TRUE(away->IsSleeping());
    ASSERT_NEAR(over->transform().Position().y, 5.5f, 0.07f);  // bodies rest a margin above

    Dig(32, 32, 6, 0.1f);
    EXPECT_FALSE(over->IsSleeping());
    EXPECT_TRUE(away->IsSleeping());
    StepSeconds(2.0f);

    EXPECT_NEAR(over->transform().Position().y, 2.5f, 0.1f);
    EXPECT_NEAR(away->transform().Position().y, 5.5f, 0.07f);
}

TEST_F(TerrainColliderTest, BodyDroppedOntoTheTerrainRestsOnItsSurface) {
    auto& o = world().CreateObject("Ball");
    o.transform().SetPosition({12, 9, 50});
    o.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    o.AddComponent<engine::RigidBody>();
    StepSeconds(2.0f);
    EXPECT_NEAR(o.transform().Position().y, 5.5f, 0.07f);
}

}  // namespace
