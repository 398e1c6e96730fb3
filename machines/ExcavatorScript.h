#pragma once
// The keyboard showcase excavator: a self-contained model with an animator, two treads and four
// wheels. Its arm opens by animation at start; the screen buttons drive it on its treads (each
// turn is a swing about one tread, reversing is a swing about each in turn); F opens and shuts
// the cab door, Tab switches driving on and off. Nothing else in the game refers to it.
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/render/Material.h"

namespace game {

class ExcavatorScript : public engine::Component {
public:
    static constexpr engine::PerWorld<ExcavatorScript> instance{};

    engine::Ref<engine::Animator> anim;
    float rotSpeed = 30.0f;
    float driveSpeed = 2.0f;
    float rotdriveSpeed = 2.0f;
    bool opened = false;
    bool InDriveMode = true;
    float scrollSpeed = 0.5f;
    float offsetL = 0.0f;
    float offsetR = 0.0f;
    bool U = false;
    bool V = true;
    std::shared_ptr<engine::Material> matL;
    std::shared_ptr<engine::Material> matR;
    engine::Ref<engine::SceneObject> TreadsL;
    engine::Ref<engine::SceneObject> TreadsR;
    engine::Ref<engine::SceneObject> leftTread;
    engine::Ref<engine::SceneObject> rightTread;
    engine::Ref<engine::SceneObject> WheelFrontLeft;
    engine::Ref<engine::SceneObject> WheelFrontRight;
    engine::Ref<engine::SceneObject> WheelBackLeft;
    engine::Ref<engine::SceneObject> WheelBackRight;
    bool Drive = false;
    bool Reverse = false;
    bool leftTurn = false;
    bool rightTurn = false;

    void DriveTogle();
    void DriveForward(bool held) { Drive = held; }
    void DriveReverse(bool held) { Reverse = held; }
    void LeftTurn(bool held) { leftTurn = held; }
    void RightTurn(bool held) { rightTurn = held; }

    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    // Turns the body by degrees about its up axis (sign +1) or down axis (−1) around a tread.
    void Swing(float sign, const engine::Ref<engine::SceneObject>& tread, float degrees);
    void SpinWheels(const engine::Ref<engine::SceneObject>& front, const engine::Ref<engine::SceneObject>& back,
                    float degrees);
    void ShowHelp();
    double startTime_ = 0.0;
};

}  // namespace game
