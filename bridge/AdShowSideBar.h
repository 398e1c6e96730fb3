#pragma once
// A menu entry switched by the channel record: every AdShowSideBar of the scene is shown exactly when the channel has a side card.
#include "ChannelObj.h"
#include "platform/core/Component.h"

namespace game {

class AdShowSideBar : public engine::Component {
public:
    void OnStart() override;
    // Whether the channel shows this entry.
    static bool Shown(const ChannelObj& channel);
};

}  // namespace game
