#pragma once
#include "platform/core/Component.h"

namespace game {

// Entry of "LoadScene": time at normal speed, the loading panel, then "gameplay".
class LoadScene : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
