#pragma once
// The store a world's game reads and writes: world.Part<Store>().Current(). Until the app
// installs its file store this is an in-memory one, so code that runs before (or without) the
// app still works. Dropped with its world, the store finishes its pending save as it closes.
#include <memory>

#include "platform/store/KeyValueStore.h"

namespace engine {

class Store {
public:
    Store();

    KeyValueStore& Current() { return *store_; }
    // Replaces the current store and hands back the one it replaced (destroyed unless kept,
    // which carries it to another world or across a reset); null puts a fresh in-memory store
    // in. References got from Current() before the call are dangling once the old one goes.
    std::unique_ptr<KeyValueStore> Install(std::unique_ptr<KeyValueStore> store);

private:
    std::unique_ptr<KeyValueStore> store_;
};

}  // namespace engine
