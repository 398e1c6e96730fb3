#pragma once
// The frame every panel template is built in.
#include <string>

#include "UiKit.h"
#include "platform/ui/TransparencyGroup.h"

namespace content {

// The host's native advert banner may cover the bottom 150 units of the screen's middle:
// panels keep their controls above that band.
//
// Root (the panel, full screen) → "Content" (first child, the dimmed backdrop) → "Form" (the
// form the animations move and the safe area insets: it spans the screen) → "Box" (what shows).
template <class T>
T& PanelFrame(engine::SceneObject& root, glm::vec2 boxSize, const std::string& titleZh, const std::string& titleEn,
              engine::SceneObject*& box) {
    engine::UiRect& rect = engine::UiRect::Of(root);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    root.AddComponent<engine::TransparencyGroup>();
    auto* panel = root.AddComponent<T>();
    panel->rectTransform = &rect;
    engine::SceneObject& content = FullScreen("Content", &root.transform());
    AddPicture(content, glm::vec4(0, 0, 0, 0.55f));
    content.AddComponent<engine::TransparencyGroup>();
    engine::SceneObject& form = FullScreen("Form", &content.transform());
    panel->formTransForm = &engine::UiRect::Of(form);
    box = &UiObject("Box", &form.transform(), {0.5f, 0.5f}, {0, 0}, boxSize);
    AddPicture(*box, colors::kPanel);
    engine::SceneObject& title = UiObject("Title", &box->transform(), {0.5f, 1.0f}, {0, -70}, {boxSize.x - 40, 90});
    AddText(title, titleZh, titleEn, 48, colors::kIron);
    return *panel;
}

}  // namespace content
