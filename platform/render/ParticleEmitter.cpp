/*
 * Ages and moves the live particles, removes those past their lifetime and emits new ones at the
 * set rate. Emit picks directions in the local cone and turns them to world space, so a particle
 * no longer follows the object once it is out.
 */
#include "ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

void ParticleEmitter::Update() {
    float dt = world().time().DeltaTime();
    glm::vec3 pull(0, -9.81f * gravity, 0);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting) {
        pending_ = 0;
        return;
    }
    // The fraction is carried over: 20 a second at 0.016 s adds 0.32, so the fourth frame reaches
    // 1.28, emits one and keeps 0.28.
    pending_ += std::max(emissionRate, 0.0f) * dt;
    int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEmitter::Emit(int n) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    // Two directions across the axis to spread the cone over.
    glm::vec3 side = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // The side chosen above is never near parallel to the axis, so this cross product has a length
    // to normalize.
    glm::vec3 u = glm::normalize(glm::cross(axis, side));
    glm::vec3 v = glm::cross(axis, u);
    float maxTilt = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    glm::vec3 origin = transform().Position();
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The square root keeps particles from crowding at the cone's middle.
        float tilt = maxTilt * std::sqrt(unit(random_));
        float turn = glm::two_pi<float>() * unit(random_);
        glm::vec3 local = axis * std::cos(tilt) + (u * std::cos(turn) + v * std::sin(turn)) * std::sin(tilt);
        glm::vec3 dir = transform().ToWorldDirection(local);
        // The lifetime's floor keeps ColorOf and SizeOf from dividing by zero.
        particles_.push_back({origin, dir * startSpeed, startColor, 0.0f, std::max(lifetime, 1e-3f)});
    }
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& p) const {
    glm::vec4 c = p.color;
    if (fadeOut) c.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    return c;
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

}  // namespace engine
