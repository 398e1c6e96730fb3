#pragma once
// The prize picture under one of the nine boxes.
#include "platform/core/Component.h"
#include "platform/ui/Picture.h"

namespace game {

class GirdImg : public engine::Component {
public:
    static constexpr float kRevealSeconds = 1.0f;

    int id = 0;
    int type = 0;   // 1 coins, 2 energy
    int state = 0;  // 0 closed, 1 open
    engine::Ref<engine::Picture> reward;

    void InitItem();
    void ShowImg();
};

}  // namespace game
