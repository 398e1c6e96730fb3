#pragma once
// A world's physics settings and queries: gravity, the layer collision matrix, ray casts and
// overlap spheres, as a part of the world (`world().Part<engine::Physics>()`). Bodies and
// colliders are components (RigidBody.h, Collider.h).
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class PhysicsWorld;
class SceneObject;
class World;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;  // valid until the scene changes; keep a Ref to hold on

    RigidBody* rigidBody() const;
    SceneObject& sceneObject() const;
};

class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    // A ray "of unlimited length" reaches this far.
    static constexpr float kMaxRayDistance = 100000.0f;

    explicit Physics(World& world);

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& g);

    // The collision matrix: every pair of layers collides unless switched off here.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    void ResetLayerMatrix();

    // The first collider along the ray (triggers included unless asked otherwise).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kMaxRayDistance, uint32_t layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider whose volume overlaps the sphere, in no particular order.
    std::vector<Collider*> BodiesInSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide);
    // The same, of the colliders on rigid bodies only (what a blast can push): anything else,
    // the ground under the blast too, is passed over before its shape is tested.
    std::vector<Collider*> BodyCollidersInSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                                 QueryTriggers triggers = QueryTriggers::Collide);

private:
    PhysicsWorld& physics_;  // the world's Bullet side, a part made before this one
};

}  // namespace engine
