/*
 * Keeps a fill level that pouring lowers and digging raises, pouring winning when both apply, and
 * scales the heap by it each frame.
 */
#include "BucketLoad.h"

#include <algorithm>

#include "ExcavatorDiging.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void BucketLoad::OnEnable() {
    fill_ = startFill;
    Show();
}

void BucketLoad::LateUpdate() {
    float dt = world().time().DeltaTime();
    ExcavatorDiging* scoop = ExcavatorDiging::insance.In(world());
    if (scoop && scoop->sandfill) {
        fill_ = std::max(0.0f, fill_ - dt / ExcavatorDiging::kPourSeconds);
    } else if (const BucketState& state = world().Part<BucketState>(); state.isdigg && state.isShovelUp) {
        // With the defaults, going from 0.3 to full takes 0.7 × 1.2 = 0.84 s.
        fill_ = std::min(1.0f, fill_ + dt / fillSeconds);
    }
    Show();
}

void BucketLoad::Show() { transform().SetLocalScale(fullScale * std::max(fill_, 0.05f)); }

}  // namespace game
