/*
 * Takes the follow camera's orbit axis away while enabled and puts it back when disabled.
 */
#include "CameraOrbitLock.h"

namespace game {

void CameraOrbitLock::OnEnable() {
    engine::FollowCamera* cam = camera.Get();
    // With no axis to take, heldAxis_ stays empty and OnDisable restores nothing.
    if (!cam || cam->orbitAxis.empty()) return;
    heldAxis_ = cam->orbitAxis;
    cam->orbitAxis.clear();
}

void CameraOrbitLock::OnDisable() {
    engine::FollowCamera* cam = camera.Get();
    if (cam && !heldAxis_.empty()) cam->orbitAxis = heldAxis_;
    heldAxis_.clear();
}

}  // namespace game
