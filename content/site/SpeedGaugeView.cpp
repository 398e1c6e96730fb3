/*
 * Builds the speed display: a dark plate with a number, its unit and a thin bar along the bottom.
 * The game's SpeedGauge component sits on the plate and receives pointers to the number and the
 * bar, both on objects below it, so the parts belong to one tree.
 */
#include "SpeedGaugeView.h"

#include "content/UiKit.h"
#include "gameplay/SpeedGauge.h"

namespace content {

engine::SceneObject& BuildSpeedGauge(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position) {
    engine::SceneObject& plate = UiObject("SpeedGauge", parent, anchor, position, {170, 76});
    AddPicture(plate, colors::kDark).hitTestable = false;
    engine::SceneObject& number = UiObject("Speed", &plate.transform(), {0.0f, 0.5f}, {50, 8}, {90, 50});
    auto& digits = *number.AddComponent<engine::TextLabel>();  // a number, the same in both languages
    digits.text = "0";
    digits.fontSize = 38;
    digits.color = colors::kWhite;
    digits.alignment = engine::TextAlignment::MiddleRight;
    engine::SceneObject& unit = UiObject("Unit", &plate.transform(), {1.0f, 0.5f}, {-40, 4}, {76, 30});
    AddText(unit, "公里/时", "km/h", 17, colors::kIron);
    engine::SceneObject& track = UiObject("Track", &plate.transform(), {0.5f, 0.0f}, {0, 12}, {150, 8});
    AddPicture(track, glm::vec4(1, 1, 1, 0.15f)).hitTestable = false;
    // The fill covers the whole track, and its length comes from the fill share instead of its
    // size: 0 shows nothing, matching the "0" set above.
    engine::SceneObject& fill = FullScreen("Fill", &track.transform());
    engine::Picture& bar = AddPicture(fill, colors::kIron);
    bar.hitTestable = false;
    bar.fillShape = engine::PictureFill::Horizontal;
    bar.fill = 0.0f;
    // Added last, when the label and bar it points to exist.
    auto* gauge = plate.AddComponent<game::SpeedGauge>();
    gauge->number = &digits;
    gauge->bar = &bar;
    return plate;
}

}  // namespace content
