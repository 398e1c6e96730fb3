#pragma once
// Asks the host for the icon advert of a view that has no advert button of its own.
#include "platform/core/Component.h"

namespace game {

class AdShowNotBtnView : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
