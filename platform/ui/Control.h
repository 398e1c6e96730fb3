#pragma once
// A UI control the player works (button, slider, hold button, joystick): it reacts only while
// interactable, enabled and inside no non-interactable transparency group.
#include "platform/core/Component.h"

namespace engine {

class Control : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
};

}  // namespace engine
