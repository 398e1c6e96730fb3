#include "AdaptScreen.h"

#include "ClientIde.h"
#include "ClientIdeSystem.h"

namespace game {

void AdaptScreen::OnStart() {
    engine::Ref<AdaptScreen> self(this);
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        if (AdaptScreen* adapt = self.Get()) adapt->Apply(channel);
    }));
}

void InsetForm(engine::UiRect& form, bool portrait, int safeSize) {
    float inset = static_cast<float>(safeSize);
    if (portrait) {
        form.SetOffsetMax({0, inset});
        form.SetOffsetMin({0, 0});
    } else {
        form.SetOffsetMax({-inset, 0});
        form.SetOffsetMin({inset, 0});
    }
}

void AdaptScreen::Apply(const ChannelObj& channel) {
    if (IsPortrait) {
        hight = channel.safeSize;
    } else {
        width = channel.safeSize;
    }
    if (engine::UiRect* form = formTransForm.Get()) InsetForm(*form, IsPortrait, channel.safeSize);
}

}  // namespace game
