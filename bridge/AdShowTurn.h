#pragma once
// A menu entry switched by the channel record: every AdShowTurn of the scene is hidden on the oppo channels and shown on every other.
#include "ChannelObj.h"
#include "platform/core/Component.h"

namespace game {

class AdShowTurn : public engine::Component {
public:
    void OnStart() override;
    // Whether the channel shows this entry.
    static bool Shown(const ChannelObj& channel);
};

}  // namespace game
