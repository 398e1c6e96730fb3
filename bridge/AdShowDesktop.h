#pragma once
// The "add to desktop" entry: shown only while the phone has no shortcut of the game.
#include "platform/core/Component.h"

namespace game {

class AdShowDesktop : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
