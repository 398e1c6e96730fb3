#pragma once
// The machine templates: bulldozer, excavator, dumper truck and cement mixer, each a yellow
// body on four wheel colliders driven by the vehicle service, tagged "Player", with its tool
// on a transform of its own.
#include "platform/core/Resources.h"

namespace content {

engine::Template BulldozerTemplate();
engine::Template ExcavatorTemplate();
engine::Template DumperTruckTemplate();
engine::Template CementMixerTemplate();

}  // namespace content
