#include "MemoryStore.h"

namespace engine {

bool MemoryStore::Contains(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() { values_.clear(); }

std::optional<StoredValue> MemoryStore::Read(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Write(std::string_view key, const StoredValue& value) {
    values_.insert_or_assign(std::string(key), value);
}

}  // namespace engine
