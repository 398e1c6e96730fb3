#pragma once
// A viewport (its own rectangle) over a taller content rectangle that scrolls vertically:
// position 1 shows the content's top, 0 its bottom. Dragging moves the content with the finger.
#include "PointerEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class UiRect;

class ScrollArea : public Component, public PointerDragHandler {
public:
    Ref<UiRect> content;  // a child of the viewport

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnPointerDrag(const PointerEvent& event) override;
};

}  // namespace engine
