#include "ForkliftKeys.h"

#include "Forklift.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace game {

void ForkliftKeys::Update() {
    using engine::Input;
    Forklift* lift = GetComponent<Forklift>();
    if (!lift) return;
    if (Input::KeyPressed(raiseKey)) lift->FokrUP(true);
    if (Input::KeyReleased(raiseKey)) lift->FokrUP(false);
    if (Input::KeyPressed(lowerKey)) lift->FokrDown(true);
    if (Input::KeyReleased(lowerKey)) lift->FokrDown(false);
}

}  // namespace game
