#pragma once
// The excavator template "Exxcavator": a tracked body on four wheel colliders driven by its own
// controller, a turntable, boom, stick and bucket as separate objects turning about real
// pivots, the bucket's trigger volume and its three children (sand fall, solid boxes, the
// heap it carries), and the track material that scrolls with the speed.
#include "platform/core/Resources.h"

namespace content {

engine::Template ExcavatorTemplate();
// Dark track plates with lighter gaps, so a track's scroll shows; registered in the world's
// resources on first use there.
const char* ExcavatorTrackPicture(engine::World& world);

}  // namespace content
