/*
 * Turns key presses and releases into the raise and lower flags of the Forklift on the same
 * object, which its next physics step acts on.
 */
#include "ForkliftKeys.h"

#include "Forklift.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace game {

void ForkliftKeys::Update() {
    Forklift* lift = GetComponent<Forklift>();
    if (!lift) return;
    const auto& input = world().Part<engine::Input>();
    if (input.KeyPressed(raiseKey)) lift->FokrUP(true);
    if (input.KeyReleased(raiseKey)) lift->FokrUP(false);
    if (input.KeyPressed(lowerKey)) lift->FokrDown(true);
    if (input.KeyReleased(lowerKey)) lift->FokrDown(false);
}

}  // namespace game
