#pragma once
// Whether the GL context that made a buffer or texture still exists. Meshes outlive the
// window (they belong to the scene), so their GPU copies free themselves only while the
// context they were made in is alive.
#include <cstdint>

namespace engine {

void BeginGpuContext();
void EndGpuContext();
// 0 when no context is alive; otherwise a number that changes with every new context.
uint64_t GpuContextId();

}  // namespace engine
