#pragma once
// The host's pushed reward operations: "Lucky bag rain" copies the LBR template, "Random
// props" the RP template, each as an active child of this component's object. The templates
// carry the starters of the reward games.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace game {

class JOperateFunction : public engine::Component {
public:
    std::optional<engine::Template> LBR;
    std::optional<engine::Template> RP;

    // What the receiver hands over for the host's "callAcceptOperate".
    void Accept(const std::string& type);
};

}  // namespace game
