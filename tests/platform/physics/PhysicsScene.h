#pragma once
// Small builders for physics tests: boxes and spheres, static or with a body, and a
// component that writes down every contact callback it gets.
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

inline engine::SceneObject& StaticBox(engine::World& world, const std::string& name, const glm::vec3& pos,
                                      const glm::vec3& size, bool trigger = false) {
    auto& o = world.CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddComponent<engine::BoxCollider>(size)->SetTrigger(trigger);
    return o;
}

inline engine::SceneObject& BodyBox(engine::World& world, const std::string& name, const glm::vec3& pos,
                                    const glm::vec3& size = glm::vec3(1.0f), bool kinematic = false) {
    auto& o = world.CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddComponent<engine::BoxCollider>(size);
    o.AddComponent<engine::RigidBody>()->SetKinematic(kinematic);
    return o;
}

// Writes "<own object> <event> <other object>" for every callback.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& sink) : log(sink) {}
    void OnTriggerEnter(engine::Collider& c) override { Add("enter", c); }
    void OnTriggerStay(engine::Collider& c) override { Add("stay", c); }
    void OnTriggerExit(engine::Collider& c) override { Add("exit", c); }
    void OnCollisionEnter(const engine::Collision& c) override {
        log.push_back(Name() + " hit " + c.sceneObject().name);
        lastCollision = c;
    }
    std::vector<std::string>& log;
    engine::Collision lastCollision;

private:
    void Add(const char* what, engine::Collider& c) { log.push_back(Name() + " " + what + " " + c.Name()); }
};

// Counts of each kind of line, and the order in which kinds first and last appear.
inline size_t CountOf(const std::vector<std::string>& log, const std::string& line) {
    size_t n = 0;
    for (auto& l : log) n += l == line;
    return n;
}

inline std::vector<std::string> Squeezed(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (auto& l : log) {
        if (out.empty() || out.back() != l) out.push_back(l);
    }
    return out;
}

}  // namespace physics_test
