#pragma once
// The excavator's five drive buttons: each handler acts on the inputs of the excavator's
// controller (CarController::instance).
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class GameController : public engine::Component {
public:
    static constexpr engine::PerWorld<GameController> instance{};

    void OnStart() override;

    void RacePressed();
    void RaceRelease();
    void ReversePressed();
    void ReverseRelease();
    void BreakPressed();
    void BreakReleased();
    void LeftTurn();
    void RightTurn();
    void Turnreleased();
};

}  // namespace game
