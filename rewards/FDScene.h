#pragma once
// The starter of reward scene 1: shows the themed lucky bag when it starts. It rides on the
// object the host's "Random props" push copies in (tagged "FD"), which the panel destroys
// when it closes.
#include "platform/core/Component.h"

namespace game {

class FDScene : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
