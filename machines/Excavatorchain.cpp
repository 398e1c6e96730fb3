/*
 * Copies the body's speed, whatever its direction, into the texture's second offset; at rest it is
 * 0.
 */
#include "Excavatorchain.h"

#include "platform/physics/RigidBody.h"

namespace game {

void Excavatorchain::Update() {
    auto* body = GetComponent<engine::RigidBody>();
    if (!chainMaterial || !body) return;
    chainMaterial->textureOffset = glm::vec2(0.0f, glm::length(body->Velocity()));
}

}  // namespace game
