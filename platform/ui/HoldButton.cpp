#include "HoldButton.h"

namespace engine {

void HoldButton::OnPointerPress(const PointerEvent&) {
    if (held_ || !IsInteractable()) return;
    held_ = true;
    onHold.Invoke(true);
}

void HoldButton::OnPointerRelease(const PointerEvent&) { Release(); }

// A button hidden while held must not leave its machine moving.
void HoldButton::OnDisable() { Release(); }

void HoldButton::Release() {
    if (!held_) return;
    held_ = false;
    onHold.Invoke(false);
}

}  // namespace engine
