#pragma once
// A menu entry switched by the channel record: every AdShowIcon of the scene is shown exactly when the channel shows its advert icon.
#include "ChannelObj.h"
#include "platform/core/Component.h"

namespace game {

class AdShowIcon : public engine::Component {
public:
    void OnStart() override;
    // Whether the channel shows this entry.
    static bool Shown(const ChannelObj& channel);
};

}  // namespace game
