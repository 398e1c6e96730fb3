#pragma once
// Small builders for the UI the scenes and panel templates are made of.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace content {

namespace colors {
inline constexpr glm::vec4 kIron{0.96f, 0.73f, 0.10f, 1.0f};  // the machines' yellow
inline constexpr glm::vec4 kDark{0.12f, 0.13f, 0.15f, 0.92f};
inline constexpr glm::vec4 kPanel{0.20f, 0.22f, 0.26f, 0.96f};
inline constexpr glm::vec4 kButton{0.96f, 0.73f, 0.10f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBlackClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr glm::vec4 kTextDark{0.10f, 0.10f, 0.10f, 1.0f};
}  // namespace colors

using engine::AddLabel;
using engine::AddPicture;
using engine::FullScreen;
using engine::UiObject;

// A text label whose Chinese or English text follows the game language.
engine::TextLabel& AddText(engine::SceneObject& object, const std::string& chinese, const std::string& english,
                           int fontSize, glm::vec4 color = colors::kWhite);
// A picture with a caption child.
engine::SceneObject& CaptionedBox(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, glm::vec4 color, const std::string& chinese,
                                  const std::string& english, int fontSize);
engine::Button& MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& chinese, const std::string& english);
engine::HoldButton& MakeHoldButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                   glm::vec2 position, glm::vec2 size, const std::string& chinese,
                                   const std::string& english);
// A text line in both languages on its own object.
engine::TextLabel& Line(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, const std::string& chinese, const std::string& english, int fontSize,
                        glm::vec4 color = colors::kWhite);
// A label on its own object whose text the code writes (a count, a price, a host's text).
engine::TextLabel& PlainLabel(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, int fontSize, glm::vec4 color = colors::kWhite);
// A horizontal slider with a track, a fill and a handle.
engine::Slider& MakeSlider(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, float minValue, float maxValue, float value);

}  // namespace content
