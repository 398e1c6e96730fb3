#pragma once
// What OnCollisionEnter receives: the other side of a new contact. The pointers are
// valid for the duration of the callback only.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidBody = nullptr;  // the other collider's body, if it has one
    glm::vec3 point{0.0f};           // a contact point, world space
    glm::vec3 normal{0.0f};          // points from the other collider towards the receiver
    glm::vec3 relativeVelocity{0.0f};  // the other side's velocity minus the receiver's

    SceneObject& sceneObject() const;  // the other collider's object
};

}  // namespace engine
