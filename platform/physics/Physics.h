#pragma once
// Scene-wide physics settings and queries: gravity, the layer collision matrix, ray
// casts and overlap spheres. Bodies and colliders are components (RigidBody.h, Collider.h).
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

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

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& g);

    // The collision matrix: every pair of layers collides unless switched off here.
    static void SetLayersCollide(int a, int b, bool collide);
    static bool LayersCollide(int a, int b);
    static void ResetLayerMatrix();

    // The first collider along the ray (triggers included unless asked otherwise).
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kMaxRayDistance, uint32_t layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider whose volume overlaps the sphere, in no particular order.
    static std::vector<Collider*> BodiesInSphere(const glm::vec3& center, float radius,
                                                uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace engine
