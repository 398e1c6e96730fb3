/*
 * Gives a picture its sprite by path and can size its rectangle to that sprite.
 */
#include "Picture.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

void Picture::SetSprite(const std::string& path) {
    sprite = world().resources().LoadOrCreate<Sprite>(path);
    if (!sprite) sprite = std::make_shared<Sprite>(Sprite{path, glm::ivec2(0), {}});
}

void Picture::SizeToPicture() {
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    UiRect& rt = UiRect::Of(sceneObject());
    // With the anchors together their span is zero, so size alone sets the rectangle.
    rt.anchorMax = rt.anchorMin;
    rt.size = glm::vec2(sprite->size);
}

}  // namespace engine
