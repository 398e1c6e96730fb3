#include "DumperToolWorking.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "progress/PlayLevel.h"

namespace game {

namespace {

// Turns the part about its local x axis to the clamped angle, keeping its y angle.
void TurnTo(engine::SceneObject& part, float delta, float max) {
    glm::vec3 euler = part.transform().LocalEulerAngles();
    float x = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    part.transform().SetLocalEulerAngles({std::clamp(x + delta, 0.0f, max), euler.y, 0.0f});
}

float AngleOf(const engine::SceneObject& part) {
    float x = part.transform().LocalEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

}  // namespace

void DumperToolWorking::OnStart() {
    instance.Set(world(), this);
    Up = false;
    Dwon = false;
    if (PlayLevel(world()) == 8) {
        if (engine::SceneObject* sand = dumperSand.Get()) {
            sand->SetActive(true);
            sand->transform().SetLocalScale({747, 1176, 450});
        }
    }
}

bool DumperToolWorking::Loaded() const {
    engine::SceneObject* sand = dumperSand.Get();
    return sand && sand->ActiveSelf();
}

void DumperToolWorking::MoveParts(float dt) {
    if (engine::SceneObject* bed = dumperBack.Get()) TurnTo(*bed, dumperBackSpeed * dt * TempValue, kBedMax);
    if (engine::SceneObject* ram = dumperBackBar.Get()) TurnTo(*ram, dumperBackBarSpeed * dt * TempValue, kRamMax);
}

void DumperToolWorking::PhysicsUpdate() {
    float dt = world().time().DeltaTime();
    if (Up) {
        TempValue = std::max(TempValue - 50.0f * dt, -1.0f);
        MoveParts(dt);
    }
    if (Dwon) {
        // Climbs from wherever tipping left it, with no upper limit: after a full tip the bed
        // goes on tipping for 0.2 s, then lowers faster the longer the button is held.
        TempValue += 5.0f * dt;
        MoveParts(dt);
    }
    engine::SceneObject* bed = dumperBack.Get();
    if (!bed) return;
    float x = AngleOf(*bed);
    if (x >= kArmedAngle && !ActivateParticles && Loaded()) {
        ActivateParticles = true;
        engine::SetActive(dumperParticles, false);
    } else if (x < kArmedAngle && ActivateParticles) {
        ActivateParticles = false;
        engine::SetActive(dumperParticles, true);
        if (Loaded()) StartSequence(SandFilling(0.0f));
    }
}

engine::Task DumperToolWorking::SandFilling(float limit) {
    // One run per step, each after 0.01 s (or the next frame, whichever is later).
    for (;;) {
        co_await engine::WaitSeconds(0.01f);
        fillingSpeedCounter = -7.0f;
        counter -= 0.01f;
        if (engine::SceneObject* sand = dumperSand.Get()) {
            sand->transform().SetLocalScale(sand->transform().LocalScale() + glm::vec3(-7.0f));
        }
        if (counter <= limit) {
            counter = 1.0f;
            engine::SetActive(dumperSand, false);
            engine::SetActive(dumperParticles, false);
            StopAllSequences();
            co_return;
        }
        limit = 0.3f;  // every later run stops at 0.3
    }
}

}  // namespace game
