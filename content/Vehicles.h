#pragma once
// The machine templates: bulldozer, dumper truck and cement mixer, each a yellow body on four
// wheel colliders driven by the vehicle service, tagged "Player", with its tool on a transform
// of its own. The excavator, with its own controller, is in machines/Excavator.h.
#include "platform/core/Resources.h"

namespace content {

engine::Template BulldozerTemplate();
engine::Template DumperTruckTemplate();
engine::Template CementMixerTemplate();

}  // namespace content
