#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"

namespace testing_support {

// The store as a disk would see it: every batch in the order it was committed, so the disk of
// a game killed right after any commit can be rebuilt. It can also refuse every write, as a
// full disk does.
class BatchLog : public engine::MemoryStore {
public:
    using Values = std::map<std::string, engine::StoredValue, std::less<>>;

    // The stored values had the game been killed right after the first `count` batches.
    Values After(size_t count) const {
        Values values;
        for (size_t i = 0; i < count && i < batches_.size(); ++i) {
            for (const auto& [key, value] : batches_[i]) {
                if (value) {
                    values.insert_or_assign(key, *value);
                } else {
                    values.erase(key);
                }
            }
        }
        return values;
    }
    size_t Count() const { return batches_.size(); }
    bool refuse = false;

protected:
    bool Commit(const Batch& batch, std::uint64_t number) override {
        if (refuse) return false;
        batches_.push_back(batch);
        return MemoryStore::Commit(batch, number);
    }

private:
    std::vector<Batch> batches_;
};

}  // namespace testing_support
