/*
 * Closes the gap between the body's present turn rate about `up` and the wanted one by angular
 * acceleration, whatever its mass.
 */
#include "TrackTurn.h"

#include "platform/physics/RigidBody.h"

namespace engine {

void TurnOnTracks(RigidBody& body, const glm::vec3& up, float steer, float turnRate, float response) {
    if (steer == 0.0f) return;
    float rate = glm::dot(body.AngularVelocity(), up);
    float wanted = glm::radians(turnRate) * steer;
    body.AddTorque(up * ((wanted - rate) * response), ForceMode::Acceleration);
}

}  // namespace engine
