#include "ControlsHelp.h"

#include <string>
#include <vector>

#include "machines/CarController.h"
#include "machines/Forklift.h"
#include "machines/PlayerControl.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/KeyHelp.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void ControlsHelp::Update() {
    std::vector<std::string> lines;
    engine::World& world = engine::World::Get();
    if (engine::Time::GameSpeed() > 0.0f) {
        engine::SceneObject* player = world.FindWithTag("Player");
        auto* vehicle = player ? player->GetComponent<engine::VehicleController>() : nullptr;
        auto* excavator = player ? player->GetComponent<CarController>() : nullptr;
        auto* walker = world.FindComponent<PlayerControl>();
        if (walker && walker->IsActiveAndEnabled()) {
            lines.emplace_back("Arrows / W A S D   walk");
        } else if ((vehicle && vehicle->IsActiveAndEnabled()) || (excavator && excavator->IsActiveAndEnabled())) {
            lines.emplace_back("Arrows / W A S D   drive");
            lines.emplace_back("Space   brake");
        }
        if (engine::Slider* s = blade.Get(); s && s->sceneObject().ActiveInHierarchy()) {
            lines.emplace_back("R / F   blade up / down");
        }
        if (auto* fork = world.FindComponent<Forklift>(); fork && fork->IsActiveAndEnabled()) {
            lines.emplace_back("I / K   fork up / down");
            lines.emplace_back("J / L   tilt the fork");
        }
        bool arm1 = false;
        bool arm2 = false;
        for (auto* stick : world.FindAllComponents<engine::OnScreenJoystick>()) {
            if (!stick->IsActiveAndEnabled()) continue;
            arm1 = arm1 || stick->verticalAxis == "Vertical1" || stick->horizontalAxis == "Horizontal1";
            arm2 = arm2 || stick->verticalAxis == "Vertical3" || stick->horizontalAxis == "Horizontal3";
        }
        if (arm1) lines.emplace_back("I K J L   arm joystick 1");
        if (arm2) lines.emplace_back("Keypad 8 5 4 6   arm joystick 2");
    }
    engine::KeyHelp::Set(kSection, std::move(lines));
}

void ControlsHelp::OnDisable() { engine::KeyHelp::Remove(kSection); }

}  // namespace game
