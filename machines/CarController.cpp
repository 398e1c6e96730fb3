/*
 * Drives a wheeled machine from stick input to wheel torque, one physics step at a time.
 * PhysicsUpdate runs the parts in a fixed order, and they hand values on through the controller's
 * fields: the gearbox turns axle rpm into engine rpm, the engine turns that into torque, and the
 * torque is shared over axles and wheels, cut where a wheel slips, and written to the colliders
 * with steering and brakes. Inputs, speed and engine torque are partly used a step after they were
 * set, so moving a call changes the timing.
 */
#include "CarController.h"

#include <algorithm>
#include <cmath>

#include "LevelFlow.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "progress/PlayLevel.h"

namespace game {

namespace {

constexpr float kRpmToSpeed = 0.10472f;  // 2π / 60: rpm × radius × this = m/s
// The wheels' sub-steps: 20 slices of a physics step below 5 m/s and 20 above.
constexpr float kSubstepSpeed = 5.0f;
constexpr int kSubstepsBelow = 20;
constexpr int kSubstepsAbove = 20;

engine::WheelCollider* Collider(const WheelInfo& w) { return w.collider.Get(); }

float Rpm(const WheelInfo& w) {
    engine::WheelCollider* c = Collider(w);
    return c ? c->Rpm() : 0.0f;
}

void SetBrake(WheelInfo& w, float torque) {
    if (engine::WheelCollider* c = Collider(w)) c->brakeTorque = torque;
}

}  // namespace

// --- records --------------------------------------------------------------------------------

void Inputs::Main(CarController& car) {
    xAxis = std::clamp(xAxis, -1.0f, 1.0f);
    yAxis = std::clamp(yAxis, -1.0f, 1.0f);
    direction = yAxis > 0 ? 1.0f : (yAxis == 0 ? 0.0f : -1.0f);
    const auto& input = car.world().Part<engine::Input>();
    if (input.KeyHeld("q")) car.awd = !car.awd;
    if (input.KeyHeld("e")) car.abs = !car.abs;
    // The brake state is rebuilt from the pedal every step, which also clears the braking
    // PhysicsUpdate adds when the driver pushes against the motion.
    if (BreakPress) {
        car.brake = true;
        car.brakeTorque = car.maxBrakeTorque;
    } else {
        car.brake = false;
        car.brakeTorque = 0.0f;
    }
}

void Turbine::Main(CarController& car) {
    const Engine& e = car.engine;
    if (e.currentRpm > startRpm) {
        // The turbine aims at the same share of its top rpm as the engine has of its own: half
        // revs, half turbine. It closes in gradually, with the factor held to 1 so it cannot
        // overshoot, but drops to 0 at once when the engine is at or below startRpm. The engine
        // rpm read here is the previous step's, as Engine::Main calls this first.
        float target = e.currentRpm * maxRpm / e.maxRpm;
        float t = std::clamp(engine::Time::PhysicsStep() * spinupSpeedMod, 0.0f, 1.0f);
        rpm = std::min(rpm + (target - rpm) * t, maxRpm);
    } else {
        rpm = 0.0f;
    }
}

float Engine::getPowerAtRpm(float rpm) const {
    if (powerArray.empty()) return 0.0f;
    // The table has one entry per 1000 rpm, so 2500 rpm picks entry 2. The clamp keeps the index
    // inside a table of any length.
    int i = std::clamp(static_cast<int>(std::floor(rpm / 1000.0f)), 0, static_cast<int>(powerArray.size()) - 1);
    float f = std::fmod(rpm, 1000.0f) / 1000.0f;
    float next = i + 1 < static_cast<int>(powerArray.size()) ? powerArray[static_cast<size_t>(i) + 1] : 0.0f;
    return powerArray[static_cast<size_t>(i)] + f * next;
}

void Engine::Main(CarController& car) {
    if (hasTurbine) turbine.Main(car);
    Transmission& t = car.transmission;
    // toEngineRpm takes its sign from the gear ratio and is 0 at a standstill, so its size is used
    // and held between minRpm and maxRpm.
    currentRpm = std::clamp(std::abs(t.toEngineRpm), minRpm, maxRpm);
    // Torque in Nm is 9549 × kW / rpm: 100 kW at 1999 rpm gives 954900 / 2000 = 477 Nm. The added
    // 1 keeps the division defined at 0 rpm.
    t.fromEngineTorque = getPowerAtRpm(currentRpm) * 9549.0f / (currentRpm + 1.0f);
    if (hasTurbine) t.fromEngineTorque *= turbine.rpm / turbine.maxRpm * turbine.powerModifier + 1.0f;
    if (t.isShifting) currentRpm = minRpm;
    // k shrinks as the machine gains speed, less so near top revs. At a steady speed it is 0.2,
    // and times 5 that is full load for a full stick. Gaining 0.1 m/s in a step at half revs
    // leaves 0.15, so a load of 0.75. A backward stick gives load 0.
    float k = 0.2f - (car.speed - car.previousSpeed) * (1.0f - currentRpm / maxRpm);
    load = std::max(std::clamp(k * 5.0f, 0.0f, 1.0f) * car.inputs.yAxis, 0.0f);
    // Under load the revs rise above what the wheels give, mostly at low speed: load 1 adds 2000 /
    // 2 = 1000 rpm at a standstill and 2000 / 18 = 111 at 4 m/s.
    if (k > 0 && car.inputs.direction != 0) currentRpm += load * 2000.0f / (car.speed * car.speed + 2.0f);
    currentRpm = std::min(currentRpm, maxRpm);
}

bool Transmission::ShiftUp() {
    if (isShifting || isDisabled || gear >= static_cast<int>(gearRatios.size()) - 1) return false;
    ++gear;
    return true;
}

bool Transmission::ShiftDown() {
    // Gear 0 is reverse, 1 neutral and 2 the lowest forward gear, so 3 is the first gear that can
    // shift down. Main enters neutral and reverse by setting gear itself, past these checks.
    if (isShifting || isDisabled || gear < 3) return false;
    --gear;
    return true;
}

void Transmission::Main(CarController& car) {
    const float dt = engine::Time::PhysicsStep();
    const int top = static_cast<int>(gearRatios.size()) - 1;
    gear = std::clamp(gear, 0, std::max(top, 0));
    // The ratio is read before the shifting below, so a newly chosen gear first counts in the next
    // step.
    float ratio = gearRatios.empty() ? 0.0f : gearRatios[static_cast<size_t>(gear)];

    float rpmSum = 0.0f;
    for (const AxleInfo& a : car.axleInfos) {
        if (a.motor) rpmSum += a.axleRpm;
    }
    toEngineRpm = car.motorAxleCount > 0 ? rpmSum / static_cast<float>(car.motorAxleCount) * ratio * finalGearRatio : 0.0f;

    float maxRpm = car.engine.maxRpm;
    // There is no drive during a shift, nor beyond the rev limit in reverse or top gear, where no
    // higher forward gear can bring the revs down.
    if (isShifting || (gear == 0 && std::abs(toEngineRpm) > maxRpm) || (gear == top && toEngineRpm > maxRpm)) {
        toWheelTorque = 0.0f;
    } else {
        toWheelTorque = fromEngineTorque * finalGearRatio * ratio;
    }

    // Both timers count from the start of a shift. With a shiftDuration of 0.2 s and a
    // shiftDisableDuration of 0.5 s, a shift left to run ends after 0.2 s, while ShiftUp and
    // ShiftDown go on refusing until 0.5 s.
    if (isShifting) {
        shiftTimer += dt;
        isDisabled = true;
        if (shiftTimer > shiftDuration) isShifting = false;
    } else {
        shiftTimer = 0.0f;
    }
    if (isDisabled) {
        disableTimer += dt;
        if (disableTimer > shiftDisableDuration) isDisabled = false;
    } else {
        disableTimer = 0.0f;
    }

    const float d = car.inputs.direction;
    const float v = car.velocity;
    const float sp = car.speed;
    if (d == 0 && v < 0) {
        gear = 0;
        isShifting = true;
    } else if (gear == 0) {
        // The result goes straight into isShifting, so a refused shift also clears the flag.
        if (d > 0) isShifting = ShiftUp();
    } else if (gear == 1) {
        if (d > 0) isShifting = ShiftUp();
        if (d < 0) isShifting = false;
    } else {
        if (d < 0) {
            // Reverse is taken from a forward gear only when nearly stopped or rolling back; at
            // higher speed PhysicsUpdate brakes the machine first.
            if (v < 0.4f) {
                gear = 0;
                isShifting = true;
            }
        } else {
            engine::WheelCollider* first = car.axleInfos.empty() ? nullptr : Collider(car.axleInfos.front().leftWheel);
            float r = first ? first->radius : 0.0f;
            float L = car.engine.load;
            float gr = gearRatios[static_cast<size_t>(gear)];
            // The shift rpm is turned into road speed through the gears and the wheel radius. 2000
            // rpm with a final ratio of 4, a gear of 2 and a 0.5 m wheel is 250 wheel rpm, or 13.1
            // m/s; full load raises that by a tenth to 14.4, so a hard-working engine holds its
            // gear longer.
            float upSpeed = static_cast<float>(shiftUpRpm) * (1.0f + L / 10.0f) / finalGearRatio / gr * r * kRpmToSpeed;
            float downSpeed = static_cast<float>(shiftDownRpm) * (1.0f + L / 10.0f) / finalGearRatio / gr * r * kRpmToSpeed;
            // Without a first wheel the radius is 0 and so are both thresholds: the 4 m/s floor
            // alone then decides the upshift, and no downshift follows.
            if (sp > upSpeed && sp > 4.0f) {
                isShifting = ShiftUp();
            } else if (sp < downSpeed) {
                isShifting = ShiftDown();
            }
        }
    }
    // Every branch ends here: a stopped machine with no input falls into neutral.
    if (gear != 1) {
        if (!(toEngineRpm < 400.0f && d == 0)) return;
        gear = 1;
        isShifting = true;
    }
    // Only a machine that was already in neutral can get in here, since dropping into neutral
    // above needs d to be 0.
    if (d < 0 && v < 1.0f) {
        gear = 0;
        isShifting = true;
    }
}

void Sound::Main(CarController& car) {
    engine::SoundSource* source = car.engine.sound.Get();
    if (!source) return;
    const Engine& e = car.engine;
    oldPitch = source->pitch;
    // Pitch is about 1 at minRpm and climbs with the revs. The random part is drawn anew each step
    // and softened by the easing below.
    targetPitch = std::min((e.currentRpm - e.minRpm) / e.maxRpm * 1.5f + 1.0f + car.world().random().Range(-0.1f, 0.1f), 10.0f);
    float rate;
    float scale = car.world().time().GameSpeed();
    // Slow motion lowers the pitch with the game speed, a target of 1.6 becoming 0.8 at half
    // speed, and follows it faster. At normal speed the pitch rises quicker than it falls.
    if (scale < 0.9f) {
        targetPitch *= scale;
        rate = 15.0f;
    } else {
        rate = oldPitch < targetPitch ? 8.0f : 5.0f;
    }
    float t = std::clamp(engine::Time::PhysicsStep() * rate, 0.0f, 1.0f);
    source->pitch = oldPitch + (targetPitch - oldPitch) * t;
    targetVolume = 0.3f + std::abs(car.inputs.yAxis) * 0.1f + (e.currentRpm - e.minRpm) / e.maxRpm * 0.2f;
    source->volume = targetVolume;
    if (e.hasTurbine) {
        if (engine::SoundSource* whine = e.turbine.sound.Get()) {
            float ratio = e.turbine.rpm / e.turbine.maxRpm;
            whine->volume = ratio * 0.1f;
            whine->pitch = ratio * 0.5f + 0.1f;
        }
    }
}

void Lighting::Main(CarController& car) {
    engine::Light* left = rearLeft.Get();
    engine::Light* right = rearRight.Get();
    if (!left || !right) return;
    // The brake flag is the previous step's, because inputs.Main runs after the lights, so it
    // includes braking that PhysicsUpdate added itself.
    float intensity = (car.transmission.gear == 0 || car.brake) ? 8.0f : 4.0f;
    left->intensity = intensity;
    right->intensity = intensity;
}

void Smoke::Main(CarController& car) {
    engine::ParticleEmitter* e = exhaust.Get();
    if (!e) return;
    const Engine& en = car.engine;
    e->startSpeed = en.currentRpm * 4.0f / en.maxRpm + 1.0f;
    // Higher revs make the smoke darker and less transparent: at maxRpm the grey is 0.6 - 1/3 =
    // 0.27 and the alpha 0.73.
    float g = 0.6f - en.currentRpm / (3.0f * en.maxRpm);
    e->startColor = glm::vec4(g, g, g, 1.0f - g);
    e->emissionRate = en.currentRpm / en.maxRpm * 25.0f;
}

// --- the controller ---------------------------------------------------------------------------

std::vector<float> CarController::TorqueSplit(const std::vector<bool>& enabled, std::vector<float>& rpm, float torque) {
    const size_t n = std::min(enabled.size(), rpm.size());
    std::vector<float> out(enabled.size(), 0.0f);
    // The caller's rpm values are overwritten with their absolute values, so pass a copy where the
    // signs still matter.
    for (float& r : rpm) r = std::abs(r);
    int count = 0;
    bool stopped = false;
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        if (!enabled[i]) continue;
        ++count;
        stopped = stopped || rpm[i] < 1.0f;
        sum += rpm[i];
    }
    if (count == 0) return out;
    if (count == 1) {
        for (size_t i = 0; i < n; ++i) {
            if (enabled[i]) out[i] = torque;
        }
        return out;
    }
    // With one wheel or axle standing, the weights below would favour it heavily, and with all
    // standing they would divide by a sum of 0, so the torque is shared equally.
    if (stopped) {
        for (size_t i = 0; i < n; ++i) {
            if (enabled[i]) out[i] = torque / static_cast<float>(count);
        }
        return out;
    }
    float weightSum = 0.0f;
    std::vector<float> w(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        if (!enabled[i]) continue;
        // The slower one gets more. For 100 and 300 rpm the sum is 400 and the weights are 0.75
        // and 0.25, so a torque of 1000 splits into 750 and 250. Dividing by weightSum keeps the
        // total right for three or more, whose weights add up to more than 1.
        w[i] = 1.0f - rpm[i] / sum;
        weightSum += w[i];
    }
    for (size_t i = 0; i < n; ++i) {
        if (enabled[i] && weightSum > 0.0f) out[i] = w[i] / weightSum * torque;
    }
    return out;
}

bool CarController::DetectWheelSlip(WheelInfo& wheel, float vehicleSpeed) {
    engine::WheelCollider* c = Collider(wheel);
    float surface = c ? std::abs(c->radius * c->Rpm() * kRpmToSpeed) : 0.0f;
    // The fixed 3 m/s lets a wheel turn a little faster than a machine that is just moving off. At
    // 10 m/s a wheel slips above 18 m/s at its rim. A missing collider counts as 0 and never
    // slips.
    wheel.slip = surface > 1.5f * vehicleSpeed + 3.0f;
    return wheel.slip;
}

float CarController::SteeringAngle() const {
    // Steering narrows with speed: with speedSensitiveSteering at 5, 20 m/s gives a divisor of 2
    // and so half the full angle.
    return maxSteeringAngle / (speed / 100.0f * speedSensitiveSteering + 1.0f);
}

int CarController::countPoweredAxles() {
    int count = 0;
    for (const AxleInfo& a : axleInfos) {
        for (const WheelInfo* w : {&a.leftWheel, &a.rightWheel}) {
            // Besides counting, this sets the sub-steps on every wheel, powered or not, so
            // PhysicsUpdate renews them each step.
            if (engine::WheelCollider* c = Collider(*w)) c->ConfigureVehicleSubsteps(kSubstepSpeed, kSubstepsBelow, kSubstepsAbove);
        }
        count += a.motor ? 1 : 0;
    }
    return count;
}

void CarController::SetMuted(bool muted) {
    if (engine::SoundSource* s = engine.sound.Get()) s->mute = muted;
}

void CarController::PlayerHealth(float number) {
    if (engine::Slider* gauge = PlayerSlider.Get()) {
        // The maximum moves with the value, so the gauge shows full at whatever amount is given.
        gauge->maxValue = number;
        gauge->SetValueWithoutNotify(number);
    }
    Health = number;
}

void CarController::showDestination() { engine::SetActive(Destination, true); }

void CarController::OnStart() {
    instance.Set(world(), this);
    engine::SceneObject* tagged = world().FindWithTag("Slider");
    PlayerSlider = tagged ? tagged->GetComponent<engine::Slider>() : nullptr;
    if (!PlayerSlider) engine::Log::Error("the excavator finds no fuel gauge (a slider tagged \"Slider\")");
    motorAxleCount = countPoweredAxles();
    if (engine::Slider* gauge = PlayerSlider.Get()) {
        gauge->maxValue = Health;
        gauge->SetValueWithoutNotify(Health);
    }
    onetimerun = false;
    // A table shorter than the rpm range reaches would read past its end.
    size_t needed = static_cast<size_t>(engine.maxRpm / 1000.0f) + 2;
    // For 3000 rpm this asks for 3 + 2 = 5 entries: index 3 for top revs and index 4, which
    // getPowerAtRpm reads beside it.
    if (engine.powerArray.size() < needed) {
        engine::Log::Error("excavator power table of " + std::to_string(engine.powerArray.size()) + " entries, " +
                           std::to_string(needed) + " needed: missing entries read as 0 kW");
        engine.powerArray.resize(needed, 0.0f);
    }
    // Three is the least that holds reverse, neutral and one forward gear.
    if (transmission.gearRatios.size() < 3) {
        engine::Log::Error("excavator gearbox with fewer than 3 gears: the default gears are used");
        transmission.gearRatios = Transmission{}.gearRatios;
    }
}

void CarController::Update() {
    LevelFlow* manager = LevelFlow::current.In(world());
    SetMuted(manager && manager->Paused());
}

void CarController::PhysicsUpdate() {
    LevelFlow* manager = LevelFlow::current.In(world());
    // 1. An empty tank freezes the controller: the values last written stay on the wheels.
    if (Health <= 0.0f) {
        // onetimerun keeps the refill prompt from being raised again on every step with an empty
        // tank.
        if (!onetimerun) {
            SetMuted(true);
            if (manager) manager->ShowFill_Fule();
            onetimerun = true;
        }
        return;
    }
    // 2. The machine stands still while its arm is worked.
    SetMuted(false);
    auto* body = GetComponent<engine::RigidBody>();
    bool driving = !manager || manager->DriveMode();
    // The body is switched only when its state disagrees with the mode: kinematic while driving,
    // or not kinematic while the arm works.
    if (body && body->IsKinematic() == driving) body->SetKinematic(!driving);

    // 3. Fuel drains only in the level whose task is the fuel run.
    const float dt = engine::Time::PhysicsStep();
    if (PlayLevel(world()) == 2) {
        // One unit of Health is one second of physics time, so 60 lasts a minute, whether the
        // machine moves or not.
        Health -= dt;
        if (engine::Slider* gauge = PlayerSlider.Get()) gauge->SetValueWithoutNotify(Health);
    }

    // 4. The drivetrain works from the previous step's inputs.
    transmission.Main(*this);
    // The gearbox must go first: it sets the toEngineRpm used here. The engine torque it worked
    // with is the one this call left in the previous step.
    engine.Main(*this);
    sound.Main(*this);
    lights.Main(*this);
    smoke.Main(*this);
    inputs.Main(*this);

    // 5., 6.
    motorAxleCount = countPoweredAxles();
    // Saved before speed is overwritten, as Engine::Main takes the difference as the gain in
    // speed. Only motion along the machine's own z axis counts, so sliding sideways reads as
    // standing still.
    previousSpeed = speed;
    glm::vec3 local = body ? transform().ToLocalDirection(body->Velocity()) : glm::vec3(0.0f);
    velocity = local.z;
    speed = std::abs(velocity);
    direction = velocity < 0 ? -1 : 1;

    // 7., 8.
    maxAvailableTorque = transmission.toWheelTorque * (transmission.gear == 0 ? -inputs.yAxis : inputs.yAxis);
    float s = inputs.xAxis * SteeringAngle();

    // 9.
    for (AxleInfo& a : axleInfos) a.axleRpm = (std::abs(Rpm(a.leftWheel)) + std::abs(Rpm(a.rightWheel))) * 0.5f;

    // 10. Torque distribution.
    if (awd) {
        // The split is made twice, first between the powered axles and then between the two wheels
        // of each axle, each time favouring the slower side.
        std::vector<bool> enabled;
        std::vector<float> rpm;
        for (const AxleInfo& a : axleInfos) {
            enabled.push_back(a.motor);
            rpm.push_back(a.axleRpm);
        }
        std::vector<float> shares = TorqueSplit(enabled, rpm, maxAvailableTorque);
        for (size_t i = 0; i < axleInfos.size(); ++i) {
            if (axleInfos[i].motor) axleInfos[i].torque = shares[i];
        }
        for (AxleInfo& a : axleInfos) {
            std::vector<float> wheelRpm{Rpm(a.rightWheel), Rpm(a.leftWheel)};
            std::vector<float> split = TorqueSplit({true, true}, wheelRpm, a.torque);
            engine::WheelCollider* right = Collider(a.rightWheel);
            engine::WheelCollider* left = Collider(a.leftWheel);
            // The rpm list has the right wheel first, so split[0] is the right wheel's. A wheel
            // off the ground gets nothing, and its share is not passed to the other.
            a.rightWheel.torque = right && right->IsGrounded() ? split[0] : 0.0f;
            a.leftWheel.torque = left && left->IsGrounded() ? split[1] : 0.0f;
        }
    } else {
        for (AxleInfo& a : axleInfos) {
            if (!a.motor) continue;
            a.torque = motorAxleCount > 0 ? maxAvailableTorque / static_cast<float>(motorAxleCount) : 0.0f;
            a.leftWheel.torque = a.torque * 0.5f;
            a.rightWheel.torque = a.torque * 0.5f;
        }
    }

    // 11. Slip.
    wheelSlip = false;
    for (AxleInfo& a : axleInfos) {
        for (WheelInfo* w : {&a.leftWheel, &a.rightWheel}) {
            // A slipping wheel loses its drive for this step only; the torque is worked out afresh
            // in the next one.
            if (DetectWheelSlip(*w, speed)) w->torque = 0.0f;
        }
    }
    for (const AxleInfo& a : axleInfos) wheelSlip = wheelSlip || a.leftWheel.slip || a.rightWheel.slip;

    // 12. Per axle: steering, motor, brakes.
    for (AxleInfo& a : axleInfos) {
        engine::WheelCollider* left = Collider(a.leftWheel);
        engine::WheelCollider* right = Collider(a.rightWheel);
        if (a.steering) {
            if (left) left->steerAngle = s * a.steerCoeff;
            if (right) right->steerAngle = s * a.steerCoeff;
        }
        if (a.motor) {
            if (left) left->motorTorque = a.leftWheel.torque;
            if (right) right->motorTorque = a.rightWheel.torque;
        } else {
            // Cleared because the all-wheel branch splits the torque of every axle, powered or
            // not, and would hand on an old value.
            a.torque = 0.0f;
            if (left) left->motorTorque = 0.0f;
            if (right) right->motorTorque = 0.0f;
        }
        // The driver pushes against the direction of travel: brake first.
        if (std::abs(inputs.yAxis) > 0.2f && static_cast<int>(inputs.direction) != direction && speed > 0.2f) {
            // Direction counts as forward at a standstill, so without the speed test a machine at
            // rest would brake when asked to reverse.
            brake = true;
            brakeTorque = maxBrakeTorque;
        }
        // The colliders keep the last torque written, so releasing the brake means writing 0.
        if (!brake) {
            SetBrake(a.leftWheel, 0.0f);
            SetBrake(a.rightWheel, 0.0f);
        } else if (abs && speed > 0.5f) {
            a.leftWheel.brakeTorque = std::abs(Rpm(a.leftWheel)) >= 2.0f * speed ? brakeTorque * 0.25f : 0.0f;
            a.rightWheel.brakeTorque = std::abs(Rpm(a.rightWheel)) >= 5.0f * speed ? brakeTorque * 0.25f : 0.0f;
            SetBrake(a.leftWheel, a.leftWheel.brakeTorque);
            SetBrake(a.rightWheel, a.rightWheel.brakeTorque);
        } else {
            // Each wheel takes a quarter of the brake torque, which adds up to the whole on two
            // axles.
            a.leftWheel.brakeTorque = brakeTorque * 0.25f;
            a.rightWheel.brakeTorque = brakeTorque * 0.25f;
            SetBrake(a.leftWheel, a.leftWheel.brakeTorque);
            SetBrake(a.rightWheel, a.rightWheel.brakeTorque);
        }
    }

    // 13.
    UpdateWheelVisuals();
}

// Moves the visible wheels to where the colliders have them, with suspension, steering and spin. A
// wheel lacking either its collider or its visual is passed over.
void CarController::UpdateWheelVisuals() {
    for (AxleInfo& a : axleInfos) {
        for (WheelInfo* w : {&a.leftWheel, &a.rightWheel}) {
            engine::WheelCollider* c = Collider(*w);
            engine::SceneObject* visual = w->visual.Get();
            if (!c || !visual) continue;
            glm::vec3 position;
            glm::quat rotation;
            c->GetWorldPose(position, rotation);
            visual->transform().SetPositionAndRotation(position, rotation);
        }
    }
}

}  // namespace game
