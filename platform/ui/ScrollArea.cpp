/*
 * Scrolls a content rectangle vertically inside its viewport by changing only the content's
 * offset. A drag first moves the content freely, then reads the resulting position and sets it
 * again, which clamps it.
 */
#include "ScrollArea.h"

#include <algorithm>

#include "UiRect.h"
#include "platform/core/SceneObject.h"

namespace engine {
namespace {

// The content's rectangle in the viewport's units (content is a child of the viewport).
struct Extent {
    float viewMin, viewHeight, contentMin, contentHeight;
};

Extent Measure(const UiRect& content, const RectSpace& view) {
    // The identity map makes ToScreen stop at the viewport's units, so canvas scaling does not
    // enter the sums.
    RectSpace inner = UiRect::ChildSpace(RectSpace{glm::mat3(1.0f), view.min, view.max}, content.sceneObject());
    glm::vec2 bottom = inner.ToScreen(inner.min);
    glm::vec2 top = inner.ToScreen(inner.max);
    return {view.min.y, view.Size().y, bottom.y, top.y - bottom.y};
}

}  // namespace

float ScrollArea::VerticalNormalizedPosition() const {
    const UiRect* c = content.Get();
    if (!c) return 1.0f;
    Extent e = Measure(*c, UiRect::SpaceOf(sceneObject()));
    float travel = e.contentHeight - e.viewHeight;
    if (travel <= 0) return 1.0f;
    // A view from -50 to 50 over content 300 high has travel 200: a content bottom at -50 gives 0,
    // one at -250 gives 1.
    return (e.viewMin - e.contentMin) / travel;
}

void ScrollArea::SetVerticalNormalizedPosition(float position) {
    UiRect* c = content.Get();
    if (!c) return;
    Extent e = Measure(*c, UiRect::SpaceOf(sceneObject()));
    float travel = std::max(0.0f, e.contentHeight - e.viewHeight);
    float wanted = e.viewMin - std::clamp(position, 0.0f, 1.0f) * travel;
    if (travel == 0) wanted = e.viewMin + e.viewHeight - e.contentHeight;  // short content sits at the top
    // Moving by the difference works whatever the content's anchors and pivot are.
    c->offset.y += wanted - e.contentMin;
}

void ScrollArea::OnPointerDrag(const PointerEvent& event) {
    UiRect* c = content.Get();
    if (!c) return;
    RectSpace view = UiRect::SpaceOf(sceneObject());
    glm::vec2 from, to;
    if (!view.ToLocal(event.position - event.delta, from) || !view.ToLocal(event.position, to)) return;
    c->offset.y += to.y - from.y;
    SetVerticalNormalizedPosition(VerticalNormalizedPosition());  // no scrolling past either end
}

}  // namespace engine
