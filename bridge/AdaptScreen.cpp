#include "AdaptScreen.h"

#include "ClientIde.h"
#include "ClientIdeSystem.h"

namespace game {

void AdaptScreen::OnStart() {
    engine::Ref<AdaptScreen> self(this);
    ClientIdeSystem::Request(ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        if (AdaptScreen* adapt = self.Get()) adapt->Apply(channel);
    }));
}

void AdaptScreen::Apply(const ChannelObj& channel) {
    float inset = static_cast<float>(channel.safeSize);
    engine::RectTransform* form = formTransForm.Get();
    if (IsPortrait) {
        hight = channel.safeSize;
        if (form) {
            form->SetOffsetMax({0, inset});
            form->SetOffsetMin({0, 0});
        }
    } else {
        width = channel.safeSize;
        if (form) {
            form->SetOffsetMax({-inset, 0});
            form->SetOffsetMin({inset, 0});
        }
    }
}

}  // namespace game
