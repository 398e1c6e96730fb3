#pragma once
#include "platform/core/Component.h"

namespace game {

// Entry of "LoadHomeScene": time at normal speed, the level's panels hidden, the loading
// panel, then "Mainmenu".
class LoadHomeScene : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
