#pragma once
// What the menu scene does until its real panels exist: a first run gets its starting energy,
// energy refills while the menu is open, and the counters show energy and coins.
#include "platform/core/Component.h"
#include "platform/ui/TextLabel.h"

namespace content {

class MenuStandIn : public engine::Component {
public:
    engine::Ref<engine::TextLabel> energyText;
    engine::Ref<engine::TextLabel> coinText;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
};

}  // namespace content
