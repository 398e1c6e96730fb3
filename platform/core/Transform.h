#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the
// ordered list of its children. Axes: +x right, +y up, +z forward; a positive angle
// about +y turns +z towards +x. Euler angles apply z, then x, then y.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner), stamp_(NextStamp()) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return owner_; }

    // Local values, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Touch();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        Touch();
    }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Touch();
    }
    glm::vec3 LocalEulerAngles() const;  // each in [0, 360)
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& r);
    glm::vec3 EulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 ToWorld(const glm::vec3& p) const;
    glm::vec3 ToLocal(const glm::vec3& p) const;
    glm::vec3 ToWorldDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 ToLocalDirection(const glm::vec3& d) const;

    void Translate(const glm::vec3& by, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    const std::vector<Transform*>& Children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& other) const;  // true for itself too

    // Renewed from one process-wide counter whenever the local values or the parent change,
    // so stamps only grow. Readers that cache world poses (physics) compare ChainStamp(), the
    // newest stamp of this transform and its ancestors: while it holds, the world pose does.
    uint64_t Stamp() const { return stamp_; }
    uint64_t ChainStamp() const;
    // The newest stamp of any transform: while it holds, no transform anywhere has changed.
    static uint64_t LatestStamp() { return lastStamp_; }

private:
    friend class World;
    void Detach();
    static uint64_t NextStamp() { return ++lastStamp_; }
    void Touch() { stamp_ = NextStamp(); }

    static inline uint64_t lastStamp_ = 0;

    SceneObject& owner_;
    // Read every physics step for every body: kept next to each other and to the front.
    uint64_t stamp_;
    Transform* parent_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::vector<Transform*> children_;
    // The world matrix and rotation as last worked out, and the chain stamp they were worked
    // out at (0: not yet): a part deep in a machine is read many times a frame, by its own
    // code, the physics and the parts below it, while nothing above it moves.
    mutable uint64_t matrixStamp_ = 0;
    mutable uint64_t rotationStamp_ = 0;
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

// Euler angles (degrees, z then x then y) to and from rotations; angles read back in [0, 360).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);
float WrapAngle360(float degrees);

}  // namespace engine
