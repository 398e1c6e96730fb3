/*
 * Checks how an emitter fills and empties its list of particles: by rate, by hand, by the cap, by
 * age and by hiding its object. Both tests get their emitter from one helper, set its public
 * fields, step the world and read the live particles back.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::ParticleEmitter;

class ParticleEmitterTest : public testing_support::TestWorld {
protected:
    ParticleEmitter& Make() {
        engine::SceneObject& o = world().CreateObject("Smoke");
        o.transform().SetPosition({1, 2, 3});
        return *o.AddComponent<ParticleEmitter>();
    }
};

TEST_F(ParticleEmitterTest, EmitsAtItsRateForAsLongAsItIsOnAndVisible) {
    ParticleEmitter& smoke = Make();
    smoke.emissionRate = 25;
    smoke.lifetime = 10;
    StepSeconds(1.0f);
    EXPECT_NEAR(static_cast<int>(smoke.Particles().size()), 25, 1);

    smoke.emitting = false;
    StepSeconds(1.0f);
    EXPECT_NEAR(static_cast<int>(smoke.Particles().size()), 25, 1) << "particles in the air stay when emission stops";

    smoke.sceneObject().SetActive(false);
    EXPECT_TRUE(smoke.Particles().empty()) << "a hidden effect shows nothing when it comes back";
    smoke.sceneObject().SetActive(true);
    smoke.emitting = true;
    // At 25 a second, two seconds would bring 50, and none dies within its 10 s lifetime, so only
    // the cap can hold the count at 10.
    smoke.maxParticles = 10;
    StepSeconds(2.0f);
    EXPECT_EQ(smoke.Particles().size(), 10u);
}

TEST_F(ParticleEmitterTest, ParticlesFallUnderGravityFadeAndDieAtTheirLifetime) {
    ParticleEmitter& sand = Make();
    sand.emitting = false;
    sand.startSpeed = 0;
    sand.gravity = 1;
    sand.lifetime = 1;
    sand.startColor = {1, 0.8f, 0.4f, 1};
    sand.Emit(3);
    ASSERT_EQ(sand.Particles().size(), 3u);
    EXPECT_EQ(sand.Particles()[0].position, glm::vec3(1, 2, 3));

    StepSeconds(0.5f);
    // A reference into the emitter's own list, so it is not used after the next steps, which
    // remove the particle.
    const auto& p = sand.Particles()[0];
    // Half a second of free fall from rest: about 1.2 m down, moving at about 4.9 m/s.
    EXPECT_NEAR(p.position.y, 2 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 0.05f);
    EXPECT_NEAR(sand.ColorOf(p).a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(sand.ColorOf(p).r, 1.0f);

    // Brings the age to 1.05 s, just past the lifetime of 1.
    StepSeconds(0.55f);
    EXPECT_TRUE(sand.Particles().empty());
}

}  // namespace
