#pragma once
#include "platform/core/Component.h"

namespace game {

// Entry of "Mainmenu": time at normal speed, the main menu, and half a second later the
// operation notice "1" to the host.
class MenuScene : public engine::Component {
public:
    void OnStart() override;
    void ShowAd();
};

}  // namespace game
