#pragma once
// A ball joint holding this object's rigid body to another body at an anchor point: a trailer
// on its hitch, a door on a post. Both bodies keep turning freely about the anchor; the two
// do not collide with each other. It takes hold at the first physics step that finds both
// bodies in the world, at the place the anchor then is on each, and lets go when either
// leaves (it takes hold again once both are back).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class btTypedConstraint;
class btRigidBody;

namespace engine {

class RigidBody;

class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;
    glm::vec3 anchor{0.0f};  // on this object, in its own axes

    // The joint holds the two bodies together now.
    bool IsHolding() const { return inWorld_; }

    ~Joint() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Release();  // out of the world and gone; touches no body that has left
    btTypedConstraint* constraint_ = nullptr;
    btRigidBody* a_ = nullptr;
    btRigidBody* b_ = nullptr;
    bool inWorld_ = false;
};

}  // namespace engine
