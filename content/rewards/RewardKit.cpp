/*
 * Builds two small widgets on top of UiObject and AddPicture, and returns the component a caller
 * may want to keep: the button to store in a panel field, or the picture to recolour.
 */
#include "RewardKit.h"

namespace content::rewardkit {

engine::Button& CloseCross(engine::Transform* box) {
    engine::SceneObject& cross = UiObject("CloseBtn", box, {1.0f, 1.0f}, {-10, -10}, {72, 72});
    AddPicture(cross, kRed);
    engine::SceneObject& mark = FullScreen("Text", &cross.transform());
    AddText(mark, "X", "X", 40, colors::kWhite);
    auto* button = cross.AddComponent<engine::Button>();
    button->backKey = true;
    return *button;
}

engine::Picture& Icon(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, std::shared_ptr<const engine::Sprite> sprite) {
    engine::SceneObject& o = UiObject(name, parent, anchor, position, size);
    engine::Picture& picture = AddPicture(o, colors::kWhite);
    // The shared pointer is moved in, so icons with the same sprite share one picture and no
    // pixels are copied.
    picture.sprite = std::move(sprite);
    picture.hitTestable = false;
    return picture;
}

}  // namespace content::rewardkit
