/*
 * Decides at start between the privacy prompt and the health-advice page, and leads both on to the
 * start scene. A stored acceptance goes straight to openGame; otherwise the prompt waits for
 * onEnter, which stores it first. openGame tells the host that the game is entered, then the
 * advice page asks for the channel values and starts its timer.
 */
#include "JPP.h"

#include "ChannelObj.h"
#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "JPrivacyPolicy.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"

namespace game {

namespace {
void Show(engine::Component* c, bool on) {
    if (c) c->sceneObject().SetActive(on);
}
}  // namespace

void JPP::OnStart() {
    if (world().Part<engine::Store>().Current().GetString(ProgressKeys::PrivacyPolicy) == kAgreed) {
        openGame();
    } else {
        engine::SetActive(ppView, true);
    }
}

void JPP::onEnter() {
    // Stored under the key and value that OnStart compares, so the next run skips the prompt.
    world().Part<engine::Store>().Current().SetString(ProgressKeys::PrivacyPolicy, kAgreed);
    openGame();
}

void JPP::showPP() { ClientIdeSystem::Request(world(), ClientIde::Yscl); }
void JPP::onExit() { ClientIdeSystem::Request(world(), ClientIde::Quit); }

void JPP::openGame() {
    ClientIdeSystem::Request(world(), ClientIde::EnterGame);
    showHealthAdvice();
}

void JPP::showHealthAdvice() {
    engine::SetActive(ppView, false);
    // The mark and both lines start hidden, so a value that the answer lacks leaves no stale
    // control on the page.
    Show(AGE.Get(), false);
    Show(SCI_author.Get(), false);
    Show(SCI_number.Get(), false);
    engine::SetActive(hdView, true);
    // The answer may come after the scene changed: the handle then reads empty and nothing shows.
    engine::Ref<JPP> self(this);
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        JPP* page = self.Get();
        if (!page) return;
        // AGE 3 shows AGEImgArr[2] and needs at least three pictures; 0 or a rating without a
        // picture leaves the mark hidden.
        if (channel.AGE >= 1 && channel.AGE <= 4 && static_cast<size_t>(channel.AGE) <= page->AGEImgArr.size()) {
            if (engine::Picture* mark = page->AGE.Get()) {
                mark->sprite = page->AGEImgArr[static_cast<size_t>(channel.AGE - 1)];
                Show(mark, true);
            }
        }
        if (!channel.SCIauthor.empty()) {
            if (engine::TextLabel* line = page->SCI_author.Get()) {
                line->text = channel.SCIauthor;
                Show(line, true);
            }
        }
        if (!channel.SCInumber.empty()) {
            if (engine::TextLabel* line = page->SCI_number.Get()) {
                line->text = channel.SCInumber;
                Show(line, true);
            }
        }
    }));
    // The timer doesn't wait for the channel answer, so a silent host can't hold the player on
    // this page.
    Invoke([this] { JumpGameScene(); }, kHealthAdviceSeconds);
}

void JPP::JumpGameScene() { JPrivacyPolicy::LoadStartScene(world()); }

}  // namespace game
