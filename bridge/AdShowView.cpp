/*
 * OnStart wires the two page buttons first and then asks for the channel record, whose arrival
 * runs Apply to switch the entries. The reply checks its reference, since the view may be gone by
 * then.
 */
#include "AdShowView.h"

#include "AdShow.h"
#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "audio/BKMusic.h"
#include "audio/Language.h"
#include "audio/LanguageManager.h"
#include "platform/ui/Button.h"

namespace game {

namespace {
void OnClick(engine::SceneObject* o, void (*action)(engine::World&)) {
    if (!o) return;
    if (auto* button = o->GetComponent<engine::Button>()) {
        // A missing object or one without a Button is skipped above. The world is captured by
        // reference, so it must outlive the listener.
        button->onClick.AddListener([&world = button->world(), action] {
            action(world);
            BKMusic::Click(world);
        });
    }
}
}  // namespace

void AdShowView::OnStart() {
    OnClick(policyButton.Get(), &AdShow::AdYscl);
    OnClick(moreButton.Get(), &AdShow::AdMore);
    engine::Ref<AdShowView> self(this);
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        if (AdShowView* view = self.Get()) view->Apply(channel);
    }));
}

void AdShowView::Apply(const ChannelObj& channel) {
    engine::SetActive(policyButton, channel.ysclBtn);
    engine::SetActive(moreButton, channel.moreGames);
    engine::SetActive(resButton, channel.showLogout);
    if (engine::TextLabel* mail = emailText.Get()) {
        mail->sceneObject().SetActive(channel.showMail);
        // The label's text is rewritten only when shown; a hidden line keeps its old text.
        if (channel.showMail) {
            mail->text = (world().Part<LanguageChoice>().mLanguage == Language::Chinese ? "客服邮箱:" : "Email:") + channel.mail;
        }
    }
}

}  // namespace game
