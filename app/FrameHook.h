#pragma once
// A frame hook owned by an object: removed from the world when its owner goes, so a hook that
// reaches its owner never outlives it. A copy of the owner (a snapshot of what it saw) hooks
// nothing. Ids are never reused, so a hook the world already dropped is removed harmlessly.
#include <functional>

#include "platform/core/World.h"

namespace app {

class FrameHook {
public:
    FrameHook() = default;
    FrameHook(const FrameHook&) {}
    FrameHook& operator=(const FrameHook&) { return *this; }
    ~FrameHook() { Remove(); }

    // Adds the hook to the world, in place of the one held before.
    void Set(engine::World& world, engine::FrameStage stage, std::function<void()> fn) {
        Remove();
        world_ = &world;
        id_ = world.AddSystem(stage, std::move(fn));
    }
    void Remove() {
        if (id_) world_->RemoveSystem(id_);
        id_ = 0;
        world_ = nullptr;
    }

private:
    engine::World* world_ = nullptr;
    engine::World::SystemId id_ = 0;
};

}  // namespace app
