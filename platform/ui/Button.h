#pragma once
// Runs its click listeners when a press and release land on it.
#include "Control.h"
#include "Listeners.h"
#include "PointerEvents.h"

namespace engine {

class Button : public Control, public PointerClickHandler {
public:
    Listeners<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
