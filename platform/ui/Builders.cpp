/*
 * Makes UI objects in their parent's world and sets up their rectangles, and adds pictures and
 * labels to objects that already exist.
 */
#include "Builders.h"

#include "platform/core/World.h"
#include "platform/ui/UiRect.h"

namespace engine {

SceneObject& UiObject(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    SceneObject& o = parent->sceneObject().world().CreateObject(name, parent);
    UiRect& r = UiRect::Of(o);
    // Equal anchors pin the rectangle to one point of the parent, so its size does not follow the
    // parent's.
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.pivot = {0.5f, 0.5f};
    r.offset = position;
    r.size = size;
    return o;
}

SceneObject& FullScreen(const std::string& name, Transform* parent) {
    SceneObject& o = parent->sceneObject().world().CreateObject(name, parent);
    UiRect& r = UiRect::Of(o);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // The anchors already span the whole parent, so no extra size is added to that span.
    r.size = {0, 0};
    return o;
}

Picture& AddPicture(SceneObject& object, glm::vec4 color) {
    auto* picture = object.AddComponent<Picture>();
    picture->color = color;
    return *picture;
}

TextLabel& AddLabel(SceneObject& object, int fontSize, glm::vec4 color) {
    auto* label = object.AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

}  // namespace engine
