#pragma once
#include "platform/core/Component.h"

namespace game {

// Entry of the start scene: time at normal speed, then the start screen.
class StartScene : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
