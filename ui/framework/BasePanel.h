#pragma once
// The base of every panel: a safe-area inset from the host's channel record, a one-time Init
// at the panel's first start, a fade-and-pop show, a slide-fade-shrink hide, and an optional
// pop-in of its buttons (on real time, so they come up over a frozen game too).
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/TransparencyGroup.h"

namespace game {

class BasePanel : public engine::Component {
public:
    bool OpenButtnAnime = false;
    float fadeTime = 1.0f;
    engine::Ref<engine::UiRect> rectTransform;
    engine::Ref<engine::UiRect> formTransForm;
    bool IsPortrait = false;
    std::vector<engine::Ref<engine::SceneObject>> buttons;
    engine::Ref<engine::TransparencyGroup> canvasGroup;
    engine::Ref<engine::TransparencyGroup> panelCanvasGroup;
    int hight = 0;
    int width = 0;
    std::function<void()> hideCellBack;

    void OnCreate() override;
    void OnStart() override;

    virtual void Init() = 0;
    virtual void ShowPanel();
    virtual void HidePanel(std::function<void()> cellBack);

    void PanelFadeIn();
    void PanelFadeOut();
    void ButtonsAnime();

    // Puts the form inside the safe area the host reported.
    void ApplySafeArea(int safeSize);
};

}  // namespace game
