#pragma once
// Runs its click listeners when a press and release land on it.
#include "Control.h"
#include "Listeners.h"
#include "PointerEvents.h"

namespace engine {

class Button : public Control, public PointerClickHandler {
public:
    Listeners<> onClick;
    // Pressed by the Back key (or the Start key) when it is the topmost such button a finger
    // can reach (`ButtonKeys.h`): a panel's close, a prompt's "no", the level's pause.
    bool backKey = false;
    bool startKey = false;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
