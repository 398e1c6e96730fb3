/*
 * Combines the control's own switch, its enabled state and its surrounding transparency groups.
 */
#include "Control.h"

#include "TransparencyGroup.h"

namespace engine {

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && TransparencyGroup::InteractableAt(sceneObject());
}

}  // namespace engine
