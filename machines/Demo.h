#pragma once
// A key hint over the screen for the forklift's keys, drawn at the top left.
#include "platform/core/Component.h"

namespace game {

class Demo : public engine::Component {
public:
    static constexpr const char* kHint =
        "Press I to raise, K to lower the fork, L and J to bend the mechanism! See Forklift for details!";

    void OnStart() override;
};

}  // namespace game
