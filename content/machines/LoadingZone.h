#pragma once
// The dumper truck's sand zone: a trigger over the bed with a see-through marker, and the heap
// it grows there, both riding on the bed's heap node.
#include "platform/core/SceneObject.h"

namespace content {

void AddSandZone(engine::SceneObject& bedHeapNode);

}  // namespace content
