#pragma once
// The excavator's own wheeled-vehicle controller: an engine with a power table, an automatic
// gearbox with reverse and neutral, torque split across the powered axles and between the
// wheels of an axle, wheel-slip cut-off, speed-sensitive steering, braking against the
// direction of travel with a simple anti-lock rule, engine sound, exhaust smoke, brake lights,
// and the fuel tank (Health) with its gauge.
#include <array>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Slider.h"

namespace game {

class CarController;

struct WheelInfo {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::SceneObject> visual;
    float torque = 0.0f;
    float brakeTorque = 0.0f;
    bool slip = false;
};

struct AxleInfo {
    WheelInfo leftWheel;
    WheelInfo rightWheel;
    bool motor = true;
    bool steering = false;
    float steerCoeff = 1.0f;
    float torque = 0.0f;
    float axleRpm = 0.0f;
};

struct Inputs {
    float xAxis = 0.0f;
    float yAxis = 0.0f;
    float direction = 0.0f;
    bool BreakPress = false;

    void Main(CarController& car);
};

struct Turbine {
    float rpm = 0.0f;
    float spinupSpeedMod = 0.5f;
    float maxRpm = 100000.0f;
    float startRpm = 0.0f;
    float powerModifier = 0.3f;
    engine::Ref<engine::SoundSource> sound;

    void Main(CarController& car);
};

struct Engine {
    float maxRpm = 4200.0f;
    float currentRpm = 0.0f;
    float minRpm = 700.0f;
    float load = 0.0f;
    bool hasTurbine = false;
    engine::Ref<engine::SoundSource> sound;
    Turbine turbine;
    std::vector<float> powerArray{0, 30, 60, 80, 95, 105, 100};

    // Power in kW: the entry below rpm plus the next entry scaled by the fraction of the
    // thousand (added scaled, not interpolated towards).
    float getPowerAtRpm(float rpm) const;
    void Main(CarController& car);
};

struct Transmission {
    float toEngineRpm = 0.0f;
    int shiftUpRpm = 2700;
    int shiftDownRpm = 1400;
    std::vector<float> gearRatios{-6, 0, 7, 5, 3.7f, 3, 2.6f};  // reverse, neutral, forward
    float finalGearRatio = 3.7f;
    int gear = 0;
    float shiftDuration = 0.4f;
    float shiftTimer = 0.0f;
    bool isShifting = false;
    float shiftDisableDuration = 0.7f;
    float disableTimer = 0.0f;
    bool isDisabled = false;
    float fromEngineTorque = 0.0f;
    float toWheelTorque = 0.0f;

    bool ShiftUp();
    bool ShiftDown();
    void Main(CarController& car);
};

struct Sound {
    float oldPitch = 1.0f;
    float targetPitch = 1.0f;
    float targetVolume = 0.0f;

    void Main(CarController& car);
};

struct Lighting {
    engine::Ref<engine::Light> rearLeft;
    engine::Ref<engine::Light> rearRight;

    void Main(CarController& car);
};

struct Smoke {
    engine::Ref<engine::ParticleEmitter> exhaust;

    void Main(CarController& car);
};

class CarController : public engine::Component {
public:
    static constexpr engine::PerWorld<CarController> instance{};

    std::vector<AxleInfo> axleInfos;
    Engine engine;
    Transmission transmission;
    Sound sound;
    Lighting lights;
    Smoke smoke;
    Inputs inputs;
    float velocity = 0.0f;
    float speed = 0.0f;
    float previousSpeed = 0.0f;
    int direction = 0;
    float speedSensitiveSteering = 7.0f;
    float maxSteeringAngle = 42.0f;
    bool awd = true;
    bool brake = false;
    float maxAvailableTorque = 0.0f;
    bool wheelSlip = false;
    int motorAxleCount = 0;
    float maxBrakeTorque = 30000.0f;
    float brakeTorque = 0.0f;
    bool abs = true;
    float Health = 50.0f;
    engine::Ref<engine::Slider> PlayerSlider;
    bool onetimerun = false;
    engine::Ref<engine::SceneObject> Destination;

    // Refuel: the gauge's maximum, the tank and the gauge all become number.
    void PlayerHealth(float number);
    void showDestination();

    void OnStart() override;
    void Update() override;
    void PhysicsUpdate() override;

    // The torque-split rule: one share per entry, 0 for entries not enabled; the slower
    // entry gets the larger share. rpm is made absolute in place, as callers expect.
    static std::vector<float> TorqueSplit(const std::vector<bool>& enabled, std::vector<float>& rpm, float torque);
    // The wheel's surface speed is more than 1.5 × the vehicle's speed + 3 m/s; sets its flag.
    static bool DetectWheelSlip(WheelInfo& wheel, float vehicleSpeed);

    // The steering lock at the current speed, degrees.
    float SteeringAngle() const;

private:
    int countPoweredAxles();
    void UpdateWheelVisuals();
    void SetMuted(bool muted);
};

}  // namespace game
