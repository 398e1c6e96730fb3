#pragma once
#include "platform/core/Component.h"

namespace game {

// Entry of "gameplay": one second in, the operation notice "2" to the host.
class GameScene : public engine::Component {
public:
    void OnStart() override;
    void ShowAd();
};

}  // namespace game
