#pragma once
// Simple particles: coloured squares that face the camera, emitted from the object's position
// in a cone around a local direction, pulled by gravity, fading out over their lifetime.
// They move in Update (game time) and live in world space; the renderer only draws them.
// Hiding the object clears them.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float age;
        float lifetime;
    };

    bool emitting = true;
    float emissionRate = 20.0f;  // particles per second
    float lifetime = 1.5f;
    float startSpeed = 2.0f;
    glm::vec3 direction{0, 1, 0};  // local
    float spreadAngle = 15.0f;     // degrees either side of the direction
    float gravity = 0.0f;          // times 9.81 m/s² downwards; negative rises
    glm::vec4 startColor{1.0f};
    float startSize = 0.2f;
    float endSize = 0.4f;
    bool fadeOut = true;
    int maxParticles = 400;

    void Update() override;
    void OnDisable() override { particles_.clear(); }

    // Emits n particles at once (up to the cap).
    void Emit(int n);

    const std::vector<Particle>& Particles() const { return particles_; }
    // Colour and size of a particle now, after fading and growing.
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    std::vector<Particle> particles_;
    float pending_ = 0.0f;
    std::minstd_rand random_{12345u};
};

}  // namespace engine
