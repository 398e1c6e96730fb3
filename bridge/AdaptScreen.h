#pragma once
// Keeps a form out of the phone's unsafe edge by the channel's safe-area inset.
#include "ChannelObj.h"
#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace game {

class AdaptScreen : public engine::Component {
public:
    engine::Ref<engine::UiRect> formTransForm;
    bool IsPortrait = false;
    int hight = 0;
    int width = 0;

    void OnStart() override;
    void Apply(const ChannelObj& channel);
};

}  // namespace game
