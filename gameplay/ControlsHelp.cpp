/*
 * Works out on each update which groups of keys respond, and rewrites its section of the F1 help
 * when that set changes. Responding searches the world and returns the groups as bits, Update
 * turns the bits into lines, and OnDisable takes the section out.
 */
#include "ControlsHelp.h"

#include <string>
#include <vector>

#include "machines/CarController.h"
#include "machines/Forklift.h"
#include "machines/PlayerControl.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/KeyHelp.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
// One bit for each group, so a whole set compares as one number: driving with the blade shown is 2
// + 4 = 6.
enum Shown : uint8_t {
    kWalk = 1,
    kDrive = 2,
    kBlade = 4,
    kFork = 8,
    kArm1 = 16,
    kArm2 = 32,
};
}  // namespace

// Which groups of keys respond now: what the lines are made from.
uint8_t ControlsHelp::Responding() const {
    if (world().time().GameSpeed() <= 0.0f) return 0;
    engine::World& world = sceneObject().world();
    uint8_t shown = 0;
    engine::SceneObject* player = world.FindWithTag("Player");
    auto* vehicle = player ? player->GetComponent<engine::VehicleController>() : nullptr;
    auto* excavator = player ? player->GetComponent<CarController>() : nullptr;
    auto* walker = world.FindComponent<PlayerControl>();
    // The walker comes first: while the worker is on foot, a machine tagged "Player" does not list
    // its drive keys.
    if (walker && walker->IsActiveAndEnabled()) {
        shown |= kWalk;
    } else if ((vehicle && vehicle->IsActiveAndEnabled()) || (excavator && excavator->IsActiveAndEnabled())) {
        shown |= kDrive;
    }
    if (engine::Slider* s = blade.Get(); s && s->sceneObject().ActiveInHierarchy()) shown |= kBlade;
    if (auto* fork = world.FindComponent<Forklift>(); fork && fork->IsActiveAndEnabled()) shown |= kFork;
    for (auto* stick : world.FindAllComponents<engine::OnScreenJoystick>()) {
        if (!stick->IsActiveAndEnabled()) continue;
        // Either axis is enough to know the stick, so one that works a single axis still counts.
        if (stick->verticalAxis == "Vertical1" || stick->horizontalAxis == "Horizontal1") shown |= kArm1;
        if (stick->verticalAxis == "Vertical3" || stick->horizontalAxis == "Horizontal3") shown |= kArm2;
    }
    return shown;
}

// The lines change only when what responds does, so they are made only then.
void ControlsHelp::Update() {
    const uint8_t shown = Responding();
    // shown_ starts at 0, which is also the value for nothing responding; listed_ makes the first
    // update set the section even then.
    if (listed_ && shown == shown_) return;
    listed_ = true;
    shown_ = shown;
    std::vector<std::string> lines;
    if (shown & kWalk) lines.emplace_back("Arrows / W A S D   walk");
    if (shown & kDrive) {
        lines.emplace_back("Arrows / W A S D   drive");
        lines.emplace_back("Space   brake");
    }
    if (shown & kBlade) lines.emplace_back("R / F   blade up / down");
    if (shown & kFork) {
        lines.emplace_back("I / K   fork up / down");
        lines.emplace_back("J / L   tilt the fork");
    }
    if (shown & kArm1) lines.emplace_back("I K J L   arm joystick 1");
    if (shown & kArm2) lines.emplace_back("Keypad 8 5 4 6   arm joystick 2");
    world().Part<engine::KeyHelp>().Set(kSection, std::move(lines));
}

void ControlsHelp::OnDisable() {
    world().Part<engine::KeyHelp>().Remove(kSection);
    // Makes the next Update after enabling write the lines again, even if the same groups respond.
    listed_ = false;
}

}  // namespace game
