/*
 * Keeps the one current store in a function-local static, built on first use, so even code running
 * during static initialisation finds a store.
 */
#include "Store.h"

#include "platform/store/MemoryStore.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& Installed() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
    return store;
}
}  // namespace

KeyValueStore& Store::Current() { return *Installed(); }

void Store::Install(std::unique_ptr<KeyValueStore> store) {
    Installed() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

}  // namespace engine
