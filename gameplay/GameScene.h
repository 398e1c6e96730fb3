#pragma once
#include "platform/core/Component.h"

namespace game {

// Entry of "gameplay": one second in, the HUD opens and the operation notice "2" goes to the host.
class GameScene : public engine::Component {
public:
    void OnStart() override;
    void ShowAd();
};

}  // namespace game
