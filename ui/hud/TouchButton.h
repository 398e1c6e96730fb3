#pragma once
// A hold button for several fingers at once, read from the touches every frame rather than
// from pointer events: one finger that slides off releases it (every frame, so a machine
// never keeps driving), while with a second finger on the screen only touches over the button
// count. Buttons are told apart by object name: two must not share one, and nothing that
// catches hits may lie over a button.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Control.h"
#include "platform/input/Input.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class TouchButton : public engine::Control {
public:
    engine::Listeners<> onTouchDown;
    engine::Listeners<> onTouchDrag;
    engine::Listeners<> onTouchUp;
    engine::Ref<engine::Picture> image;
    engine::PointerEvent eventData;
    std::vector<engine::Ref<engine::SceneObject>> raycastResults;

    void OnStart() override;
    void Update() override;
    // Hidden while held: released once, as a lifted finger would.
    void OnDisable() override;

    // Down or dragged over, as of this frame's touches.
    bool IsPressed() const { return pressed_; }

    // True when the topmost UI hit at the point is the object of that name.
    bool HitTest(glm::vec2 screenPosition, const std::string& objectName);

private:
    void Fire(engine::TouchPhase phase);
    bool pressed_ = false;  // a down or drag came last, so a hide owes an up
};

}  // namespace game
