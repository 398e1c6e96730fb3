#pragma once
// A frame hook owned by an object: removed from the world when its owner goes, so a hook that
// reaches its owner never outlives it. A copy of the owner (a snapshot of what it saw) hooks
// nothing. Ids are never reused, so a hook the world already dropped is removed harmlessly.
#include "platform/core/World.h"

namespace app {

class FrameHook {
public:
    FrameHook() = default;
    FrameHook(const FrameHook&) {}
    FrameHook& operator=(const FrameHook&) { return *this; }
    ~FrameHook() { Remove(); }

    void Set(engine::World::SystemId id) {
        Remove();
        id_ = id;
    }
    void Remove() {
        if (id_) engine::World::Get().RemoveSystem(id_);
        id_ = 0;
    }

private:
    engine::World::SystemId id_ = 0;
};

}  // namespace app
