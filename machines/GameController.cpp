/*
 * Writes button presses into the current car's inputs, where they stay until another handler
 * changes them. The car is looked up on every call, and without one the input is skipped. Press
 * handlers call AdInGame first; release handlers do not.
 */
#include "GameController.h"

#include "CarController.h"
#include "bridge/AdShow.h"

namespace game {

namespace {

Inputs* Car() {
    CarController* car = CarController::instance.Get();
    return car ? &car->inputs : nullptr;
}

}  // namespace

void GameController::OnStart() { instance = this; }

void GameController::RacePressed() {
    AdShow::AdInGame();
    if (Inputs* in = Car()) in->yAxis = 1.0f;
}

void GameController::RaceRelease() {
    // Race and reverse share yAxis, so the latest event decides its value.
    if (Inputs* in = Car()) in->yAxis = 0.0f;
}

void GameController::ReversePressed() {
    AdShow::AdInGame();
    if (Inputs* in = Car()) in->yAxis = -1.0f;
}

void GameController::ReverseRelease() {
    if (Inputs* in = Car()) in->yAxis = 0.0f;
}

void GameController::BreakPressed() {
    AdShow::AdInGame();
    if (Inputs* in = Car()) in->BreakPress = true;
}

void GameController::BreakReleased() {
    if (Inputs* in = Car()) in->BreakPress = false;
}

void GameController::LeftTurn() {
    AdShow::AdInGame();
    if (Inputs* in = Car()) in->xAxis = -1.0f;
}

void GameController::RightTurn() {
    AdShow::AdInGame();
    if (Inputs* in = Car()) in->xAxis = 1.0f;
}

void GameController::Turnreleased() {
    // Serves both turn buttons, which share xAxis.
    if (Inputs* in = Car()) in->xAxis = 0.0f;
}

}  // namespace game
