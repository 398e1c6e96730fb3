/*
 * Requests the channel record at start, then stores safeSize in hight for portrait or width for
 * landscape and insets the form by it; with no form set, only the number is kept.
 */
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

void AdaptScreen::Apply(const ChannelObj& channel) {
    if (IsPortrait) {
        hight = channel.safeSize;
    } else {
        width = channel.safeSize;
    }
    if (engine::UiRect* form = formTransForm.Get()) form->InsetForSafeArea(IsPortrait, channel.safeSize);
}

}  // namespace game
