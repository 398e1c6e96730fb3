#pragma once
// The settings entries the channel switches: the privacy-policy and more-games buttons (which
// ask the host for those pages), the logout button and the customer-service mail line.
#include "ChannelObj.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace game {

class AdShowView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> iconCamera;
    engine::Ref<engine::SceneObject> policyButton;
    engine::Ref<engine::SceneObject> moreButton;
    engine::Ref<engine::SceneObject> resButton;
    engine::Ref<engine::TextLabel> emailText;

    void OnStart() override;
    void Apply(const ChannelObj& channel);
};

}  // namespace game
