/*
 * Runs a progress screen from the host's picture to a follow-up call. AskPictureThenRun only sends
 * the request; the listener sets the backdrop and starts SliderUpdate, which reveals the bar,
 * fades the caption and fill in, moves the bar in two steps and then calls the follow-up. ResetBar
 * belongs before all this, since the fades start from the clear colours it sets.
 */
#include "LoadingBarPanel.h"

#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace game {

namespace {
const glm::vec4 kBlack{0, 0, 0, 1};
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kClearWhite{1, 1, 1, 0};
}  // namespace

void LoadingBarPanel::ResetBar() {
    if (engine::Slider* s = slider.Get()) {
        s->SetValue(0.0f);
        s->sceneObject().SetActive(false);
    }
    if (bgImg) bgImg->color = kBlack;
    if (fillImg) fillImg->color = kClearWhite;
    if (loadText) loadText->color = kClearWhite;
}

void LoadingBarPanel::AskPictureThenRun(int index, const char* missing, bool untint, std::function<void()> full) {
    // The panel may be gone when the host answers, so the listener asks this reference again
    // instead of holding a bare pointer.
    engine::Ref<LoadingBarPanel> self(this);
    // Copied into a string, so the listener does not depend on how long the caller's text lives.
    std::string missingLine = missing;
    ClientIdeSystem::Request(world(), ClientIde::Img, index,
                             PictureListener([self, missingLine, untint, full](std::shared_ptr<engine::Sprite> picture) {
        LoadingBarPanel* panel = self.Get();
        if (!panel) return;
        if (engine::Picture* bg = panel->bgImg.Get()) {
            if (picture) {
                bg->sprite = picture;
                bg->color = kWhite;
            } else {
                engine::Log::Info(missingLine);
                bg->color = kBlack;
            }
        }
        // A panel that is switched off when the answer comes starts no sequence, so its follow-up
        // is not called either.
        if (panel->sceneObject().ActiveInHierarchy()) panel->StartSequence(panel->SliderUpdate(untint, full));
    }));
}

engine::Task LoadingBarPanel::SliderUpdate(bool untint, std::function<void()> full) {
    // The loading screen always shows its backdrop untinted; the start screen keeps black
    // when no picture came.
    if (untint && bgImg) bgImg->color = kWhite;
    // Real seconds, so a frozen game clock does not hold this wait up.
    co_await engine::WaitRealSeconds(0.2f);
    if (engine::Slider* s = slider.Get()) s->sceneObject().SetActive(true);
    if (engine::TextLabel* text = loadText.Get()) engine::UiTweens::Fade(*text, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc);
    // Shared: the chain may outlive this sequence when the panel is switched off.
    auto finished = std::make_shared<bool>(false);
    auto chain = world().Part<engine::Tweens>().CreateSequence();
    if (engine::Picture* fill = fillImg.Get()) {
        chain.Append(engine::UiTweens::Fade(*fill, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc));
    }
    if (engine::Slider* s = slider.Get()) {
        // With loadSpeed 1 the fill fades for 1 s, then the bar takes 1 s to reach 0.6 and 1 s
        // more to 1.0: about 3.2 s with the wait above.
        chain.Append(engine::UiTweens::Value(*s, 0.6f, loadSpeed));
        chain.Append(engine::UiTweens::Value(*s, 1.0f, loadSpeed));
    }
    chain.OnComplete([finished] { *finished = true; });
    // A named awaiter: GCC 12 destroys a capturing lambda written inside co_await twice.
    auto chainDone = engine::WaitUntil([finished] { return *finished; });
    co_await chainDone;
    if (full) full();
}

}  // namespace game
