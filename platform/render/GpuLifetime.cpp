/*
 * Numbers the GL contexts, counting up so that a new one never repeats an earlier id.
 */
#include "GpuLifetime.h"

namespace engine {

namespace {
uint64_t current = 0;
uint64_t last = 0;
}  // namespace

void BeginGpuContext() { current = ++last; }
void EndGpuContext() { current = 0; }
uint64_t GpuContextId() { return current; }

}  // namespace engine
