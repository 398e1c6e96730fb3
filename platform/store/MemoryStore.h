#pragma once
// A key-value store that lives only as long as the object: the default before the app installs
// its file store, and the store of most tests.
#include <map>

#include "platform/store/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
public:
    void DeleteAll() override;
    void Flush() override {}

protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    bool Commit(const Batch& batch, std::uint64_t number) override;

private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace engine
