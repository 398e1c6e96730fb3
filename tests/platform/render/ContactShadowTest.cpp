// The soft shadow under a machine lies on the ground beneath it, turned with its heading, and
// fades as the machine leaves the ground (no X server needed).
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"
#include "tests/support/TestWorld.h"

namespace {

class ContactShadowTest : public testing_support::TestWorld {};

TEST_F(ContactShadowTest, TheShadowLiesOnTheGroundUnderItsMachineAndFadesAsItRises) {
    // Flat ground 3 m up: 0.3 of a 10 m height range, its corner at the origin.
    auto data = std::make_shared<engine::TerrainData>(33, 33, glm::vec3(64, 10, 64), 8, 8, 1);
    data->WriteHeights(0, 0, engine::HeightBlock(33, 33, 0.3f));
    world().CreateObject("Ground").AddComponent<engine::Terrain>(data);
    engine::SceneObject& machine = world().CreateObject("Machine");
    engine::SceneObject& patch = world().CreateObject("Shadow", &machine.transform());
    auto* shadow = patch.AddComponent<engine::ContactShadow>();
    shadow->size = {3, 5};
    shadow->darkness = 0.5f;
    shadow->fadeHeight = 4.0f;
    struct Case {
        const char* name;
        glm::vec3 at;
        glm::vec3 euler;
        float alpha;
    };
    const Case cases[] = {
        {"standing", {20, 3.0f, 30}, {0, 0, 0}, 0.5f},
        {"turned and tilted on a slope", {10, 3.4f, 12}, {10, 90, 5}, 0.45f},
        {"two metres up", {20, 5.0f, 30}, {0, 45, 0}, 0.25f},
        {"high in the air", {20, 9.0f, 30}, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.transform().SetPosition(c.at);
        machine.transform().SetEulerAngles(c.euler);
        StepFrames(1);
        glm::vec3 p = patch.transform().Position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f);
        EXPECT_NEAR(p.z, c.at.z, 1e-4f);
        EXPECT_NEAR(p.y, 3.04f, 1e-3f) << "just above the ground, whatever the machine's height";
        // Flat on the ground, pointing where the machine points.
        EXPECT_NEAR(glm::dot(patch.transform().Up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
        EXPECT_NEAR(patch.transform().EulerAngles().y, c.euler.y, 1e-2f);
        EXPECT_NEAR(patch.transform().LossyScale().x, 3.0f, 1e-4f);
        EXPECT_NEAR(patch.transform().LossyScale().z, 5.0f, 1e-4f);
        EXPECT_NEAR(patch.GetComponent<engine::MeshRenderer>()->material().color.a, c.alpha, 1e-3f);
    }
}

}  // namespace
