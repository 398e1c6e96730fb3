/*
 * Translates button events into the axis and brake values of the world's CarController. Presses
 * and turns call AdShow first and then write the input, while releases only write. Nothing is
 * moved here.
 */
#include "GameController.h"

#include "CarController.h"
#include "bridge/AdShow.h"

namespace game {

namespace {

// Null when the world has no controller registered; each handler then skips its write.
Inputs* Car(const engine::World& world) {
    CarController* car = CarController::instance.In(world);
    return car ? &car->inputs : nullptr;
}

}  // namespace

void GameController::OnStart() { instance.Set(world(), this); }

void GameController::RacePressed() {
    AdShow::AdInGame(world());
    if (Inputs* in = Car(world())) in->yAxis = 1.0f;
}

void GameController::RaceRelease() {
    // Race and Reverse share yAxis, so the latest event wins: letting go of one sets 0 even if the
    // other is still held.
    if (Inputs* in = Car(world())) in->yAxis = 0.0f;
}

void GameController::ReversePressed() {
    AdShow::AdInGame(world());
    if (Inputs* in = Car(world())) in->yAxis = -1.0f;
}

void GameController::ReverseRelease() {
    if (Inputs* in = Car(world())) in->yAxis = 0.0f;
}

void GameController::BreakPressed() {
    AdShow::AdInGame(world());
    if (Inputs* in = Car(world())) in->BreakPress = true;
}

void GameController::BreakReleased() {
    if (Inputs* in = Car(world())) in->BreakPress = false;
}

void GameController::LeftTurn() {
    AdShow::AdInGame(world());
    if (Inputs* in = Car(world())) in->xAxis = -1.0f;
}

void GameController::RightTurn() {
    AdShow::AdInGame(world());
    if (Inputs* in = Car(world())) in->xAxis = 1.0f;
}

void GameController::Turnreleased() {
    if (Inputs* in = Car(world())) in->xAxis = 0.0f;
}

}  // namespace game
