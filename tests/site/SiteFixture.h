#pragma once
// A level of the shipped gameplay scene with its machine settled, and hands to move it about.
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/LevelData.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Finger.h"
#include "tests/machines/ShippedLevel.h"

namespace site_test {

using engine::SceneObject;

// A machine of the site by the name its tests print, and the level whose shipped scene has it.
struct Machine {
    const char* name;
    int level;
};

class Site : public machines_test::ShippedLevel {
protected:
    // The level as `--level N` starts it, with its machine settled on the ground.
    void Start(int level) {
        data = content::LevelData::LoadDefault(world());
        Load(level);
        StepSeconds(1.5f);
        machine = world().FindWithTag("Player");
        centre = content::SiteOrigin(data.terrain);
        ASSERT_NE(machine, nullptr);
    }
    // Sets the machine down at a place and heading (degrees about +y), at rest.
    void Place(glm::vec3 at, float yaw, glm::vec3 tilt = glm::vec3(0.0f)) {
        glm::quat q = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::quat(glm::radians(tilt));
        machine->transform().SetPositionAndRotation(at, q);
        auto* body = machine->GetComponent<engine::RigidBody>();
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    void HoldGas(bool on) { Hold("GasButton", on, finger); }
    // A finger on (or off) the drive button of that name, as a player holds it.
    void Hold(const std::string& name, bool on, int fingerId) {
        SceneObject* button = nullptr;
        for (auto& o : world().Objects()) {
            if (o->name == name && o->ActiveInHierarchy()) button = o.get();
        }
        ASSERT_NE(button, nullptr) << name;
        if (on) {
            std::string whyNot;
            ASSERT_TRUE(world().Part<engine::Finger>().Press(*button, fingerId, &whyNot)) << name << ": " << whyNot;
        } else {
            world().Part<engine::Finger>().Lift(fingerId);
        }
    }
    float Speed() const { return glm::length(machine->GetComponent<engine::RigidBody>()->Velocity()); }
    float Heading() const {
        glm::vec3 f = machine->transform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    glm::vec3 Position() const { return machine->transform().Position(); }
    float Uprightness() const { return machine->transform().Up().y; }
    bool PutBack() const { return log->Contains("put back on its wheels"); }

    content::LevelData data;
    glm::vec3 centre{0.0f};  // the middle of the site, where the level positions are measured from
    SceneObject* machine = nullptr;
    int finger = world().Part<engine::Finger>().NewId();
};

}  // namespace site_test
