#pragma once
// The rectangle of a UI object, placed by anchors in its parent's rectangle. Units are canvas
// units (the canvas scales them to screen pixels); screen pixels run from the bottom-left
// corner, y up. The transform's local position moves the rectangle from its anchored place
// and its local scale and rotation turn and scale it about its pivot, children included.
#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class SceneObject;

// Where a rectangle lies on the screen: its local rectangle (origin at its pivot) and the
// map from local points to screen pixels.
struct RectSpace {
    glm::mat3 toScreen{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 ToScreen(glm::vec2 local) const;
    // False when the rectangle is squashed flat (scale 0) and no point maps back.
    bool ToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool Contains(glm::vec2 screen) const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<glm::vec2, 4> Corners() const;
    glm::vec2 Center() const;
};

class UiRect final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 offset{0.0f};  // pivot from the anchors' reference point
    glm::vec2 size{100.0f};       // size beyond the anchors' span

    // Lower-left and upper-right corners from their anchors; setting one keeps the other.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 corner);
    void SetOffsetMax(glm::vec2 corner);

    RectSpace Space() const;
    glm::vec2 Size() const { return Space().Size(); }
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const { return Space().ToLocal(screen, local); }
    glm::vec2 PivotScreenPosition() const;
    void SetPivotScreenPosition(glm::vec2 screen);

    // The space of any object under a canvas: an object without a rectangle fills its parent's.
    static RectSpace SpaceOf(const SceneObject& object);
    static RectSpace ChildSpace(const RectSpace& parent, const SceneObject& child);
    static UiRect& Of(SceneObject& object);  // its rectangle, added if missing

    // Keeps a form out of a phone's unsafe edge: upright, its top edge moves down by the inset;
    // lying, both sides move in by it.
    void InsetForSafeArea(bool portrait, int inset);
};

}  // namespace engine
