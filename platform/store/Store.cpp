/*
 * Owns the current key-value store, starting with an in-memory one, and never leaves the slot
 * empty when Install returns.
 */
#include "Store.h"

#include "platform/store/MemoryStore.h"

namespace engine {

Store::Store() : store_(std::make_unique<MemoryStore>()) {}

std::unique_ptr<KeyValueStore> Store::Install(std::unique_ptr<KeyValueStore> store) {
    auto replaced = std::move(store_);
    store_ = store ? std::move(store) : std::make_unique<MemoryStore>();
    return replaced;
}

}  // namespace engine
