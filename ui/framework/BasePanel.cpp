/*
 * Drives a panel from creation to hiding through two transparency groups, one on the panel itself
 * and one on its first child, and through the scale and position of its form. Creation finds or
 * adds the groups and asks the host for the safe area; the first start then runs Init and pops in
 * the buttons. Showing resets what hiding changed before it animates, so a panel can be opened
 * again. Hiding ends by switching the object off and then running the stored callback. Callbacks
 * that may outlive the panel hold a Ref and do nothing once it is gone.
 */
#include "BasePanel.h"

#include "ButtonAnime.h"
#include "PanelHost.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace game {

namespace {

// Reuses a group already on the object, so a panel set up with one keeps it and no second is
// added.
engine::TransparencyGroup& GroupOn(engine::SceneObject& object) {
    auto* group = object.GetComponent<engine::TransparencyGroup>();
    return group ? *group : *object.AddComponent<engine::TransparencyGroup>();
}

}  // namespace

void BasePanel::OnCreate() {
    panelCanvasGroup = &GroupOn(sceneObject());
    engine::Transform* first = transform().GetChild(0);
    if (first) {
        canvasGroup = &GroupOn(first->sceneObject());
    } else {
        engine::Log::Error("panel " + Name() + " has no first child; its content fades with the panel");
        canvasGroup = panelCanvasGroup;
    }
    // The host may answer after the panel is destroyed, so the callback holds a Ref and not this.
    engine::Ref<BasePanel> self(this);
    if (const auto& ask = world().Part<PanelHost>().askSafeArea) {
        ask(world(), [self](int safeSize) {
            if (BasePanel* panel = self.Get()) panel->ApplySafeArea(safeSize);
        });
    }
}

void BasePanel::ApplySafeArea(int safeSize) {
    // Without a form the reported size is dropped, and neither hight nor width is set.
    engine::UiRect* form = formTransForm.Get();
    if (!form) return;
    if (IsPortrait) {
        hight = safeSize;
    } else {
        width = safeSize;
    }
    form->InsetForSafeArea(IsPortrait, safeSize);
}

void BasePanel::OnStart() {
    // Init runs first, so buttons it adds to the list, or a change it makes to OpenButtnAnime,
    // count for the pop-in.
    Init();
    ButtonsAnime();
}

void BasePanel::ShowPanel() { PanelFadeIn(); }

void BasePanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    hideCellBack = std::move(cellBack);
}

void BasePanel::PanelFadeIn() {
    sceneObject().SetActive(true);
    // Both groups start from clear, so a panel shown again fades in afresh.
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    if (panelCanvasGroup) panelCanvasGroup->alpha = 0.0f;
    if (canvasGroup) engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.3f).SetRealTime();
    if (panelCanvasGroup) engine::UiTweens::Fade(*panelCanvasGroup, 1.0f, 0.3f).SetRealTime();
    engine::UiRect* form = formTransForm.Get();
    if (!form) return;
    engine::Transform& t = form->transform();
    // Hiding leaves the form slid down to y = −1100, so it must be put back before it can be seen.
    t.SetLocalPosition(glm::vec3(0.0f));
    // The pop overshoots to 1.5, dips to 0.8 and settles at 1 in 0.1 + 0.12 + 0.1 = 0.32 s, about
    // as long as the fade.
    world().Part<engine::Tweens>().CreateSequence()
        .Append(engine::Tweens::Scale(t, glm::vec3(1.5f), 0.1f))
        .Append(engine::Tweens::Scale(t, glm::vec3(0.8f), 0.12f))
        .Append(engine::Tweens::Scale(t, glm::vec3(1.0f), 0.1f))
        .SetRealTime();
}

void BasePanel::PanelFadeOut() {
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (engine::UiRect* form = formTransForm.Get()) {
        engine::Transform& t = form->transform();
        t.SetLocalPosition(glm::vec3(0.0f));
        engine::Tweens::LocalMoveY(t, -1100.0f, 0.5f).SetEase(engine::Ease::OutQuint).SetRealTime();
        t.SetLocalScale(glm::vec3(1.0f));
        // The shrink takes 0.3 s and the slide 0.5 s, so the form is down to nothing before it
        // stops moving.
        engine::Tweens::Scale(t, glm::vec3(0.0f), 0.3f).SetRealTime();
    }
    engine::Ref<BasePanel> self(this);
    auto done = [self] {
        BasePanel* panel = self.Get();
        if (!panel) return;
        panel->sceneObject().SetActive(false);
        if (panel->hideCellBack) {
            // Runs a copy, because the callback may hide the panel again and so replace the stored
            // function while it is still running.
            auto callback = panel->hideCellBack;
            callback();
        }
    };
    engine::TransparencyGroup* content = canvasGroup.Get();
    engine::TransparencyGroup* whole = panelCanvasGroup.Get();
    if (!content || !whole) {
        done();
        return;
    }
    // On game time, except for a panel closed while the game stands still for something else
    // (a won level under a lucky bag or its notice): its dimmed backdrop would stay over the
    // panel beneath it and catch every touch meant for that one.
    auto fade = world().Part<engine::Tweens>().CreateSequence();
    // Join plays both fades side by side, and done hangs on the whole panel's fade, so the object
    // is switched off only once it is clear.
    fade.Append(engine::UiTweens::Fade(*content, 0.0f, 0.5f)).Join(engine::UiTweens::Fade(*whole, 0.0f, 0.5f).OnComplete(done));
    if (world().time().GameSpeed() == 0.0f) fade.SetRealTime();
}

void BasePanel::ButtonsAnime() {
    if (!OpenButtnAnime || buttons.empty()) return;
    for (auto& ref : buttons) {
        if (engine::SceneObject* button = ref.Get()) button->transform().SetLocalScale(glm::vec3(0.0f));
    }
    for (auto& ref : buttons) {
        engine::SceneObject* button = ref.Get();
        if (!button) continue;
        engine::Ref<engine::SceneObject> target(button);
        // On real time: the result panels open over a frozen game, and buttons popping in on
        // game time would stay at scale 0 there, out of every finger's reach.
        engine::Tweens::Scale(button->transform(), glm::vec3(1.0f), fadeTime)
            .SetEase(engine::Ease::OutBounce)
            .SetRealTime()
            .OnComplete([target] {
                engine::SceneObject* b = target.Get();
                // Added only at full size, because ButtonAnime takes the scale it finds at its
                // start as its base. The check keeps a button from getting a second one.
                if (b && !b->GetComponent<ButtonAnime>()) b->AddComponent<ButtonAnime>();
            });
    }
}

}  // namespace game
