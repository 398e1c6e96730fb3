#pragma once
// What a falling brick does to the senses: a puff of dust where it lands and a thud whose
// loudness follows the blow. One object in the scene carries the dust emitter and the thud's
// audio source for every brick, so a collapsing wall stays one draw and a few voices.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/PerWorld.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class DebrisEffects : public engine::Component {
public:
    static constexpr engine::PerWorld<DebrisEffects> instance{};

    engine::Ref<engine::ParticleEmitter> dust;  // emits nothing on its own
    engine::Ref<engine::SoundSource> sound;
    std::shared_ptr<engine::AudioClip> thud;
    float minimumSpeed = 1.5f;   // m/s of impact below which nothing shows
    float thudGap = 0.07f;       // seconds between thuds, so a collapse is a rumble, not a buzz
    int puffsPerSecond = 25;

    // A blow at a point with an impact speed; ignored when too soft or too many come at once.
    void Impact(const glm::vec3& point, float speed);
    int Puffs() const { return puffs_; }
    int Thuds() const { return thuds_; }

    void OnStart() override;

private:
    double lastThud_ = -1.0;
    double windowStart_ = 0.0;
    int inWindow_ = 0;
    int puffs_ = 0;
    int thuds_ = 0;
};

// On every brick: hands its hard landings to the scene's DebrisEffects.
class DebrisImpact : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
