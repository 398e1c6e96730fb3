#pragma once
#include "platform/core/Component.h"

namespace game {

// The starter of the lucky bag: opens its panel when it starts. The template "Operate/ApologizeFD"
// carries it on an object tagged "FD", which the panel destroys when it closes.
class ApologizeFDScene : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
