/*
 * Builds labels, captioned boxes, buttons and sliders in layers: UiObject makes a placed object, a
 * picture gives it a surface, and the control component goes on top. Both kinds of button are a
 * CaptionedBox with a different component added. Text that has two languages passes through
 * AddText, while PlainLabel skips it for text written by code. The functions return a component or
 * object owned by the scene, so callers may keep a pointer but must not delete it.
 */
#include "UiKit.h"

#include "audio/LanguageTextComponent.h"

namespace content {

engine::TextLabel& AddText(engine::SceneObject& object, const std::string& chinese, const std::string& english,
                           int fontSize, glm::vec4 color) {
    engine::TextLabel& label = AddLabel(object, fontSize, color);
    // The label starts in English, so it has text to show before the language component first
    // acts; that component holds both versions for later switches.
    label.text = english;
    auto* language = object.AddComponent<game::LanguageTextComponent>();
    language->ChineseText = chinese;
    language->EnglishText = english;
    return label;
}

engine::SceneObject& CaptionedBox(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, glm::vec4 color, const std::string& chinese,
                                  const std::string& english, int fontSize) {
    engine::SceneObject& box = UiObject(name, parent, anchor, position, size);
    AddPicture(box, color);
    // The caption is a child stretched over the whole box, so it follows the box's size and needs
    // no position of its own.
    engine::SceneObject& caption = FullScreen("Text", &box.transform());
    AddText(caption, chinese, english, fontSize, colors::kTextDark);
    return box;
}

engine::Button& MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& chinese, const std::string& english) {
    engine::SceneObject& box = CaptionedBox(name, parent, anchor, position, size, colors::kButton, chinese, english, 30);
    // Returns the component and not the box, since callers mostly want onClick or backKey; the box
    // is still reachable through sceneObject().
    return *box.AddComponent<engine::Button>();
}

engine::HoldButton& MakeHoldButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                   glm::vec2 position, glm::vec2 size, const std::string& chinese,
                                   const std::string& english) {
    // At 0.55 opacity the scene shows through, as hold buttons lie over the view while the player
    // drives.
    engine::SceneObject& box =
        CaptionedBox(name, parent, anchor, position, size, glm::vec4(1, 1, 1, 0.55f), chinese, english, 30);
    return *box.AddComponent<engine::HoldButton>();
}

engine::TextLabel& Line(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, const std::string& chinese, const std::string& english, int fontSize,
                        glm::vec4 color) {
    return AddText(UiObject(name, parent, anchor, position, size), chinese, english, fontSize, color);
}

engine::TextLabel& PlainLabel(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, int fontSize, glm::vec4 color) {
    // No language component is added here: it would have its own two texts for the label and
    // compete with what the code writes.
    return AddLabel(UiObject(name, parent, anchor, position, size), fontSize, color);
}

engine::Slider& MakeSlider(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, float minValue, float maxValue, float value) {
    engine::SceneObject& track = UiObject(name, parent, anchor, position, size);
    AddPicture(track, glm::vec4(0.1f, 0.1f, 0.1f, 0.6f));
    engine::SceneObject& fill = FullScreen("Fill", &track.transform());
    // The fill and the handle ignore hits so that a press on either reaches the track, the object
    // that carries the Slider.
    AddPicture(fill, colors::kIron).hitTestable = false;
    // Sized from the track's height: a track 24 high gets a handle 28.8 wide and 38.4 high, so it
    // stands out above and below.
    engine::SceneObject& handle = UiObject("Handle", &track.transform(), {0, 0.5f}, {0, 0}, {size.y * 1.2f, size.y * 1.6f});
    AddPicture(handle, colors::kWhite).hitTestable = false;
    auto* slider = track.AddComponent<engine::Slider>();
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->fillRect = &engine::UiRect::Of(fill);
    slider->handleRect = &engine::UiRect::Of(handle);
    // Set last, when the range and both rects are in place, so the value meets a complete slider;
    // for instance 50 in a range of 0 to 50 starts full. Setting up a slider this way does not
    // count as a change by the player.
    slider->SetValueWithoutNotify(value);
    return *slider;
}

}  // namespace content
