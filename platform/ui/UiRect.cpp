/*
 * Works out where UI rectangles lie and maps points between their local units and the screen.
 * SpaceOf climbs to the root and comes back down, with ChildSpace placing each object in its
 * parent's space. Nothing is cached here, so each call sees the current anchors, offsets and
 * transforms, and costs a walk up the parents.
 */
#include "UiRect.h"

#include <cmath>

#include "Canvas.h"
#include "UserInterface.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// The columns are where the local x and y axes land, and the translation is where the local
// origin, the pivot, lands.
glm::mat3 Affine(glm::vec2 column0, glm::vec2 column1, glm::vec2 translation) {
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(column0, 0.0f);
    m[1] = glm::vec3(column1, 0.0f);
    m[2] = glm::vec3(translation, 1.0f);
    return m;
}

RectSpace ScreenSpace(const SceneObject& object) {
    RectSpace s;
    s.max = object.world().Part<UserInterface>().ScreenSize();
    return s;
}

}  // namespace

glm::vec2 RectSpace::ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }

bool RectSpace::ToLocal(glm::vec2 screen, glm::vec2& local) const {
    // The determinant of the axes' part is the area scale of the map; near zero it has no usable
    // inverse.
    float det = toScreen[0][0] * toScreen[1][1] - toScreen[1][0] * toScreen[0][1];
    if (std::abs(det) < 1e-9f) return false;
    local = glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
    return true;
}

bool RectSpace::Contains(glm::vec2 screen) const {
    glm::vec2 p;
    if (!ToLocal(screen, p)) return false;
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

std::array<glm::vec2, 4> RectSpace::Corners() const {
    return {ToScreen(min), ToScreen({min.x, max.y}), ToScreen(max), ToScreen({max.x, min.y})};
}

glm::vec2 RectSpace::Center() const { return ToScreen((min + max) * 0.5f); }

glm::vec2 UiRect::OffsetMin() const { return offset - size * pivot; }
glm::vec2 UiRect::OffsetMax() const { return offset + size * (glm::vec2(1.0f) - pivot); }

void UiRect::SetOffsetMin(glm::vec2 corner) {
    // With pivot 0.5, offset 0 and size 100 the corners are -50 and 50. Setting the lower one to
    // -30 is a change of 20: size becomes 80 and offset 10, so the upper one stays at 50.
    glm::vec2 change = corner - OffsetMin();
    size -= change;
    offset += change * (glm::vec2(1.0f) - pivot);
}

void UiRect::InsetForSafeArea(bool portrait, int inset) {
    const float by = static_cast<float>(inset);
    if (portrait) {
        SetOffsetMax({0, by});
        SetOffsetMin({0, 0});
    } else {
        SetOffsetMax({-by, 0});
        SetOffsetMin({by, 0});
    }
}

void UiRect::SetOffsetMax(glm::vec2 corner) {
    glm::vec2 change = corner - OffsetMax();
    size += change;
    offset += change * pivot;
}

RectSpace UiRect::Space() const { return SpaceOf(sceneObject()); }

glm::vec2 UiRect::PivotScreenPosition() const { return Space().ToScreen(glm::vec2(0.0f)); }

void UiRect::SetPivotScreenPosition(glm::vec2 screen) {
    const Transform* parent = transform().Parent();
    RectSpace parentSpace = parent ? SpaceOf(parent->sceneObject()) : ScreenSpace(sceneObject());
    glm::vec2 target, now;
    // Both points are taken into the parent's units because offset is measured in them. If the
    // parent is squashed flat, the rectangle stays where it is.
    if (!parentSpace.ToLocal(screen, target) || !parentSpace.ToLocal(PivotScreenPosition(), now)) return;
    offset += target - now;
}

RectSpace UiRect::SpaceOf(const SceneObject& object) {
    const Transform* parent = object.transform().Parent();
    return ChildSpace(parent ? SpaceOf(parent->sceneObject()) : ScreenSpace(object), object);
}

RectSpace UiRect::ChildSpace(const RectSpace& parent, const SceneObject& child) {
    // A canvas supplies its own space, so neither the parent's space nor a UiRect on the same
    // object affects it.
    if (const Canvas* canvas = child.GetComponent<Canvas>()) return canvas->Space();
    const UiRect* rt = child.GetComponent<UiRect>();
    if (!rt) return parent;
    const Transform& t = child.transform();
    glm::vec2 parentSize = parent.Size();
    glm::vec2 span = (rt->anchorMax - rt->anchorMin) * parentSize;
    // In a parent 200 wide starting at 0, anchors 0.25 and 0.75 span 100, and pivot 0.5 puts the
    // reference at 50 + 50 = 100. Offset 10 moves the pivot to 110, and size 20 makes the width
    // 120, locally -60 to 60.
    glm::vec2 reference = parent.min + rt->anchorMin * parentSize + span * rt->pivot;
    glm::vec2 pivotAt = reference + rt->offset + glm::vec2(t.LocalPosition());
    // Rotation and scale as seen on the screen plane.
    glm::vec3 scale = t.LocalScale();
    glm::vec2 x(scale.x, 0.0f);
    glm::vec2 y(0.0f, scale.y);
    // Most of the UI is not turned: the turn of the axes is skipped (it would give them back as they are).
    if (const glm::quat& turn = t.LocalRotation(); turn != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        x = glm::vec2(turn * glm::vec3(scale.x, 0.0f, 0.0f));
        y = glm::vec2(turn * glm::vec3(0.0f, scale.y, 0.0f));
    }

    RectSpace s;
    // The order matters: a local point goes to the parent's units first, then through the parent's
    // map to the screen.
    s.toScreen = parent.toScreen * Affine(x, y, pivotAt);
    glm::vec2 size = span + rt->size;
    s.min = -size * rt->pivot;
    s.max = size * (glm::vec2(1.0f) - rt->pivot);
    return s;
}

UiRect& UiRect::Of(SceneObject& object) {
    if (UiRect* rt = object.GetComponent<UiRect>()) return *rt;
    return *object.AddComponent<UiRect>();
}

}  // namespace engine
