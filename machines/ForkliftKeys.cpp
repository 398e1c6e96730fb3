/*
 * Passes key presses and releases to the Forklift on the same object. Both edges matter, because a
 * raise or lower flag stays set until cleared.
 */
#include "ForkliftKeys.h"

#include "Forklift.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace game {

void ForkliftKeys::Update() {
    using engine::Input;
    Forklift* lift = GetComponent<Forklift>();
    if (!lift) return;
    if (Input::GetKeyDown(raiseKey)) lift->FokrUP(true);
    if (Input::GetKeyUp(raiseKey)) lift->FokrUP(false);
    if (Input::GetKeyDown(lowerKey)) lift->FokrDown(true);
    if (Input::GetKeyUp(lowerKey)) lift->FokrDown(false);
}

}  // namespace game
