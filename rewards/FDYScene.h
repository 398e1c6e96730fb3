#pragma once
// The starter of reward scene 2: shows the lucky-bag rain when it starts. It rides on the
// object the host's "Lucky bag rain" push copies in (tagged "FDY"), which the panel destroys
// when it closes.
#include "platform/core/Component.h"

namespace game {

class FDYScene : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
