#pragma once
// Whether the GL context that made a buffer or texture still exists. Meshes outlive the
// window (they belong to the scene), so their GPU copies free themselves only while the
// context they were made in is alive. The window holds its context's token for as long as
// the context lives; what is made in it keeps a weak reference to the token.
#include <memory>

namespace engine {

struct GpuContext {};

// True while the context named by `made` is alive and is `context`.
inline bool MadeIn(const std::weak_ptr<GpuContext>& made, const std::weak_ptr<GpuContext>& context) {
    const std::shared_ptr<GpuContext> a = made.lock();
    return a && a == context.lock();
}

}  // namespace engine
