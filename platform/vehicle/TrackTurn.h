#pragma once
// How a tracked machine turns: its belts pull against each other, which this gives as a turn of
// the whole body towards the wanted rate (a body on four tyres alone would hold itself
// straight). With no drive it turns on the spot.
#include <glm/glm.hpp>

namespace engine {

class RigidBody;

// steer −1 (full left) .. 1; turnRate in degrees per second at full steer; response per second:
// how fast the body's turning follows. Nothing happens while steer is 0.
void TurnOnTracks(RigidBody& body, const glm::vec3& up, float steer, float turnRate, float response);

}  // namespace engine
