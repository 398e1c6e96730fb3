#pragma once
// A press-and-hold button: its listeners get true on the press and false on the release
// (also when the release lands elsewhere, or the button is disabled while held).
#include "Control.h"
#include "Listeners.h"
#include "PointerEvents.h"

namespace engine {

class HoldButton : public Control, public PointerPressHandler, public PointerReleaseHandler {
public:
    Listeners<bool> onHold;

    bool IsHeld() const { return held_; }

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Release();
    bool held_ = false;
};

}  // namespace engine
