/*
 * Mixes a machine's loops from its motion. OnStart sets them running at zero volume and records
 * each tool's pose; Update then eases the engine level towards the vehicle's speed, spreads it
 * over three loops, and compares tool poses with the last frame's to drive the hydraulic sound.
 * The loops are muted rather than stopped when the machine is not running.
 */
#include "MachineSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

namespace {

void Loop(engine::SoundSource* s) {
    if (!s || s->IsPlaying() || !s->IsActiveAndEnabled()) return;
    s->loop = true;
    s->volume = 0.0f;
    s->Play();
}

}  // namespace

void MachineSounds::OnStart() {
    for (const auto& ref : {idle, mid, high, hydraulic, beeper}) Loop(ref.Get());
    last_.clear();
    // An empty reference still gets an entry, so last_[i] keeps matching tools[i].
    for (const auto& t : tools) {
        engine::SceneObject* o = t.Get();
        last_.push_back(o ? Pose{o->transform().LocalPosition(), o->transform().LocalRotation()} : Pose{});
    }
}

void MachineSounds::Update() {
    engine::VehicleController* v = vehicle.Get();
    bool running = v && v->IsActiveAndEnabled() && world().time().GameSpeed() > 0.0f;
    // Real time, so the levels go on easing down while the game speed is 0.
    float dt = world().time().RealFrameSeconds();
    float speed = v ? v->ForwardSpeed() : 0.0f;
    float top = v ? std::max(v->tuning.topSpeed, 0.1f) : 1.0f;
    float target = running ? std::clamp(std::abs(speed) / top, 0.0f, 1.0f) : 0.0f;
    // Revs climb faster than they fall away.
    float rate = target > engine_ ? 2.5f : 1.2f;
    // At rate 2.5 and a frame of 0.02 s this closes 5% of the gap; the cap prevents overshoot on a
    // long frame.
    engine_ += (target - engine_) * std::min(1.0f, rate * dt);

    // Idle fades into mid by half speed, mid into high at full speed.
    float e2 = engine_ * 2.0f;
    // At engine level 0.25, e2 is 0.5 and the weights are 0.5, 0.5 and 0; at 0.5 only mid has
    // weight.
    float weights[3] = {std::clamp(1.0f - e2, 0.0f, 1.0f), std::clamp(1.0f - std::abs(e2 - 1.0f), 0.0f, 1.0f),
                        std::clamp(e2 - 1.0f, 0.0f, 1.0f)};
    engine::SoundSource* loops[3] = {idle.Get(), mid.Get(), high.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!loops[i]) continue;
        loops[i]->mute = !running;
        // The last factor silences a loop of weight 0, which the 0.35 floor would otherwise keep
        // audible.
        loops[i]->volume = engineVolume * (0.35f + 0.65f * weights[i]) * (weights[i] > 0.0f ? 1.0f : 0.0f);
        loops[i]->pitch = 0.85f + 0.3f * weights[i] + 0.25f * engine_;
    }

    toolMoving_ = false;
    for (size_t i = 0; i < tools.size() && i < last_.size(); ++i) {
        engine::SceneObject* o = tools[i].Get();
        if (!o) continue;
        Pose now{o->transform().LocalPosition(), o->transform().LocalRotation()};
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product. The limit lets turns below about 0.16 degrees a frame pass as still.
        if (glm::distance(now.position, last_[i].position) > 1e-4f ||
            std::abs(glm::dot(now.rotation, last_[i].rotation)) < 0.999999f) {
            toolMoving_ = true;
        }
        last_[i] = now;
    }
    float whineTarget = running && toolMoving_ ? 1.0f : 0.0f;
    whine_ += (whineTarget - whine_) * std::min(1.0f, 8.0f * dt);
    if (engine::SoundSource* h = hydraulic.Get()) {
        h->mute = !running;
        h->volume = hydraulicVolume * whine_;
    }
    if (engine::SoundSource* b = beeper.Get()) {
        // Sounds only from 0.3 backwards upwards, so a slight roll back at rest does not set it
        // off.
        b->mute = !running || speed > -0.3f;
        b->volume = beeperVolume;
    }
}

}  // namespace game
