/*
 * Stores a pose as position, rotation and scale relative to the parent and derives world values by
 * walking up the parent chain. World setters convert through the parent into local values, and
 * changing those or the parent renews the stamp. The world matrix and rotation are cached against
 * the chain stamp, so a change in an ancestor is noticed at the next read without visiting its
 * descendants. The hierarchy methods keep a child's parent pointer and the parent's child list in
 * step.
 */
#include "Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "SceneObject.h"

namespace engine {

float WrapAngle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 here and becomes 330.
    if (a < 0) a += 360.0f;
    // Values a hair below 360 come from rounding; read them as 0.
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first, so z turns before x and x before y;
    // EulerFromQuat relies on this same order.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; m[c][r] is row r, column c.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float r12 = m[2][1];
    // This entry is -sin(x). Rounding can push it just past 1, where asin would give NaN, hence
    // the clamp. x comes out within 90 degrees of zero, so (100, 0, 0) reads back as the equal
    // rotation (80, 180, 180).
    float x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
    float y;
    float z;
    if (std::abs(r12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told
        // apart. z is set to 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {WrapAngle360(d.x), WrapAngle360(d.y), WrapAngle360(d.z)};
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = QuatFromEuler(degrees);
    Touch();
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const uint64_t chain = ChainStamp();
    // Stamps start at 1, so the initial 0 forces the first computation. The rotation cache has its
    // own stamp because either may be refreshed without the other.
    if (matrixStamp_ != chain) {
        worldMatrix_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
        matrixStamp_ = chain;
    }
    return worldMatrix_;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->ToWorld(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    // Undoes the parent's whole matrix, scale included: under a parent at x = 10 with scale 2,
    // world x = 14 is stored as 2. The parent's matrix must be invertible, so no zero scale above.
    localPosition_ = parent_ ? parent_->ToLocal(p) : p;
    Touch();
}

glm::quat Transform::Rotation() const {
    if (!parent_) return localRotation_;
    const uint64_t chain = ChainStamp();
    if (rotationStamp_ != chain) {
        // Composed from rotations rather than taken from the world matrix, whose axes also carry
        // scale.
        worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
        rotationStamp_ = chain;
    }
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& r) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * r) : glm::normalize(r);
    Touch();
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::LossyScale() const {
    // Multiplies per axis and ignores rotations, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::ToWorld(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::ToLocal(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::ToWorldDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::ToLocalDirection(const glm::vec3& d) const {
    return glm::inverse(Rotation()) * d;
}

void Transform::Translate(const glm::vec3& by, Space space) {
    // The offset is turned but not scaled, so its length is in world units for both spaces.
    SetPosition(Position() + (space == Space::Self ? ToWorldDirection(by) : by));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat q = QuatFromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    // The axis may have any length except zero, which cannot be normalized.
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Touch();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Also refuses the transform itself as parent, since IsChildOf counts it.
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose and activity must be read before Detach, because they depend on the old
    // parent.
    glm::vec3 pos = Position();
    glm::quat rot = Rotation();
    glm::vec3 scale = LossyScale();
    bool wasActive = owner_.ActiveInHierarchy();
    Detach();
    parent_ = parent;
    Touch();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 4 under a parent of scale 2 becomes
        // a local 2.
        SetLocalScale(scale / parentScale);
    }
    owner_.ForgetActivity();
    owner_.HierarchyActivityMayHaveChanged(wasActive);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            // The first child with a matching name is taken and there is no going back: if two are
            // named "arm", "arm/hand" searches only the first.
            if (child->owner_.name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves the start, and gives null rather than this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after removal, so the index counts places among the other siblings: in a, b, c,
    // moving a to 2 or beyond gives b, c, a.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

uint64_t Transform::ChainStamp() const {
    uint64_t newest = stamp_;
    // Stamps come from one growing counter, so a later change to this transform or an ancestor
    // exceeds the old maximum: with stamps 5 and 9 the result is 9, and touching either raises it.
    for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->stamp_);
    return newest;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace engine
