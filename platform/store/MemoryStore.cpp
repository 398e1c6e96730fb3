/*
 * Keeps the values in a map in memory, so a commit cannot be refused and nothing outlives the
 * store.
 */
#include "MemoryStore.h"

namespace engine {

void MemoryStore::DeleteAll() { values_.clear(); }

std::optional<StoredValue> MemoryStore::Read(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::Commit(const Batch& batch, std::uint64_t) {
    for (const auto& [key, value] : batch) {
        if (value) {
            // An entry without a value deletes its key; deleting an absent key does nothing.
            values_.insert_or_assign(key, *value);
        } else if (auto it = values_.find(key); it != values_.end()) {
            values_.erase(it);
        }
    }
    return true;
}

}  // namespace engine
