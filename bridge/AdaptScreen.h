#pragma once
// Keeps a form out of the phone's unsafe edge by the channel's safe-area inset.
#include "ChannelObj.h"
#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace game {

// The inset rule, for panels too: in portrait the form's top edge moves by the inset, in
// landscape both sides move in by it.
void InsetForm(engine::UiRect& form, bool portrait, int safeSize);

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
