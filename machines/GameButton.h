#pragma once
// Relays a screen control's pointer events: pressed → onPointerDown, entered → onPointerEnter,
// released → onPointerUp. It is a hold button underneath, so a button hidden while held
// relays its release too and never leaves its machine driving.
#include "platform/ui/HoldButton.h"
#include "platform/ui/Listeners.h"

namespace game {

class GameButton : public engine::HoldButton, public engine::PointerEnterHandler {
public:
    engine::Listeners<> onPointerDown;
    engine::Listeners<> onPointerUp;
    engine::Listeners<> onPointerEnter;

    GameButton();
    void OnPointerEnter(const engine::PointerEvent& event) override;
};

}  // namespace game
