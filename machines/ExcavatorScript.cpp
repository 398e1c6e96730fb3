/*
 * Runs a demonstration excavator from button flags and two keys. OnStart plays the arm animation,
 * zeroes the speed and registers the help text. On each Update the held flags turn into swings of
 * the whole body about its treads, wheel spin and texture offsets, and the offsets are then
 * written to the tread materials. The door key, the drive key and the texture write also run while
 * driving is off.
 */
#include "ExcavatorScript.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyHelp.h"
#include "platform/render/MeshRenderer.h"

namespace game {


namespace {

constexpr const char* kHelpSection = "showcase excavator";

// Null when the reference is unset, the object has no renderer, or its material list is empty.
std::shared_ptr<engine::Material> MaterialOf(const engine::Ref<engine::SceneObject>& o) {
    auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
    return r && !r->materials.empty() ? r->materials.front() : nullptr;
}

// x mod 1 with the sign of x.
float Wrap(double x) { return static_cast<float>(std::fmod(x, 1.0)); }

}  // namespace

void ExcavatorScript::DriveTogle() {
    InDriveMode = !InDriveMode;
    ShowHelp();
}

void ExcavatorScript::OnStart() {
    instance.Set(world(), this);
    // Replaces the header's 30, so the machine starts with no speed.
    rotSpeed = 0.0f;
    matL = MaterialOf(TreadsL);
    matR = MaterialOf(TreadsR);
    startTime_ = world().time().GameTime();
    if (engine::Animator* a = anim.Get()) {
        a->SetFloat("BigArmSpeed", 10.0f);
        a->Play("BigOpen", 0.0f);
    }
    ShowHelp();
}

// Uses the same section key as ShowHelp, so exactly that help entry goes.
void ExcavatorScript::OnDisable() { world().Part<engine::KeyHelp>().Remove(kHelpSection); }

void ExcavatorScript::ShowHelp() {
    world().Part<engine::KeyHelp>().Set(kHelpSection, {"F: open or shut the cab door",
                                        InDriveMode ? "Tab: stop driving (the buttons then do nothing)" : "Tab: drive again"});
}

// The model's left side is +x, so a turn clockwise seen from above (towards the right) is
// about −y here: sign +1 is that turn, −1 the other way.
void ExcavatorScript::Swing(float sign, const engine::Ref<engine::SceneObject>& tread, float degrees) {
    if (!tread) return;
    transform().RotateAround(tread->transform().Position(), glm::vec3(0.0f, -sign, 0.0f), degrees);
}

void ExcavatorScript::SpinWheels(const engine::Ref<engine::SceneObject>& front, const engine::Ref<engine::SceneObject>& back,
                                 float degrees) {
    for (const auto* w : {&front, &back}) {
        if (*w) (*w)->transform().Rotate(glm::vec3(0.0f, 0.0f, 1.0f), degrees);
    }
}

void ExcavatorScript::Update() {
    const float dt = world().time().DeltaTime();
    const double t = world().time().GameTime() - startTime_;
    if (InDriveMode) {
        // Taken before the speed grows, so this frame turns by the speed reached earlier: 10
        // degrees per second over 0.02 s gives 0.2 degrees.
        float a = dt * rotSpeed;
        if (Drive) rotSpeed += driveSpeed * dt;
        if (Reverse) {
            rotSpeed += driveSpeed * dt;
            // The two opposite swings of equal angle cancel in heading, which leaves only a shift
            // of the body.
            Swing(+1.0f, leftTread, a);
            // Computed from elapsed time, not added up: after 3 s at 0.5 the product is -1.5,
            // which wraps to -0.5.
            offsetR = Wrap(t * -scrollSpeed);
            SpinWheels(WheelFrontRight, WheelBackRight, -a * 4.0f);
            Swing(-1.0f, rightTread, a);
            offsetL = Wrap(t * -scrollSpeed);
            SpinWheels(WheelFrontLeft, WheelBackLeft, a * 4.0f);
        }
        if (leftTurn) {
            // Both swings go the same way here, so the heading changes by twice the angle.
            Swing(-1.0f, leftTread, a);
            offsetR = Wrap(t * scrollSpeed);
            SpinWheels(WheelFrontRight, WheelBackRight, a * 4.0f);
            Swing(-1.0f, rightTread, a);
            offsetL = Wrap(t * -scrollSpeed);
            SpinWheels(WheelFrontLeft, WheelBackLeft, a * 4.0f);
        }
        if (rightTurn) {
            Swing(+1.0f, rightTread, a);
            offsetL = Wrap(t * scrollSpeed);
            SpinWheels(WheelFrontLeft, WheelBackLeft, -a * 4.0f);
            Swing(+1.0f, leftTread, a);
            offsetR = Wrap(t * -scrollSpeed);
            SpinWheels(WheelFrontRight, WheelBackRight, -a * 4.0f);
        }
    }
    if (world().Part<engine::Input>().KeyPressed("f")) {
        opened = !opened;
        if (engine::Animator* an = anim.Get()) an->SetBool("DoorOpen", opened);
    }
    if (world().Part<engine::Input>().KeyPressed("tab")) DriveTogle();
    // Needs both materials. With the default U off and V on, only the second texture coordinate
    // scrolls.
    if (matL && matR && (U || V)) {
        matL->textureOffset = {U ? offsetL : 0.0f, V ? offsetL : 0.0f};
        matR->textureOffset = {U ? offsetR : 0.0f, V ? offsetR : 0.0f};
    }
}

}  // namespace game
