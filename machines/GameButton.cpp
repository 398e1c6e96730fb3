/*
 * Splits the hold button's single held-or-released signal into two events, through a listener
 * added at construction.
 */
#include "GameButton.h"

namespace game {

GameButton::GameButton() {
    onHold.AddListener([this](bool held) {
        if (held) {
            onPointerDown.Invoke();
        } else {
            onPointerUp.Invoke();
        }
    });
}

void GameButton::OnPointerEnter(const engine::PointerEvent&) { onPointerEnter.Invoke(); }

}  // namespace game
