#pragma once
// The store the running game reads and writes. Until the app installs its file store this is
// an in-memory one, so code that runs before (or without) the app still works.
#include <memory>

#include "platform/store/KeyValueStore.h"

namespace engine {

class Store {
public:
    static KeyValueStore& Current();
    // Replaces (and destroys) the current store; null puts a fresh in-memory store back.
    // References got from Current() before the call are dangling after it.
    static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
