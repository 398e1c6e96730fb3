/*
 * Holds the type conversions and the batching that the stores share, while derived classes supply
 * Read and Commit. Sets and deletes go through Change, which joins the open batch or commits a
 * batch of one; gets look in the open batch before calling Read. written_ counts successful
 * commits and gives batches their numbers, so a failed batch's number is used again.
 */
#include "KeyValueStore.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace engine {

int IntFromStored(const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return 0;
        // Compare in double: INT_MAX is not exactly representable as a float.
        const double d = std::trunc(static_cast<double>(*f));
        // Converting a float outside int's range is undefined, so the ends are caught first: 3e9
        // gives 2147483647, and infinities saturate too.
        if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
    return 0;
}

float FloatFromStored(const StoredValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return 0.0f;
}

std::string StringFromStored(const StoredValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Error("refused to store NaN under \"" + std::string(key) + "\"");
        return;
    }
    Change(key, StoredValue(value));
}

int KeyValueStore::GetInt(std::string_view key) const {
    const auto value = Find(key);
    return value ? IntFromStored(*value) : 0;
}

float KeyValueStore::GetFloat(std::string_view key) const {
    const auto value = Find(key);
    return value ? FloatFromStored(*value) : 0.0f;
}

std::string KeyValueStore::GetString(std::string_view key) const {
    const auto value = Find(key);
    return value ? StringFromStored(*value) : std::string();
}

std::optional<StoredValue> KeyValueStore::Find(std::string_view key) const {
    // An entry without a value is a delete still waiting; returning it hides the older value that
    // Read would find.
    if (const auto it = batch_.find(key); it != batch_.end()) return it->second;
    return Read(key);
}

void KeyValueStore::Change(std::string_view key, std::optional<StoredValue> value) {
    if (depth_ > 0) {
        // A later change to the same key replaces the earlier one, so the batch holds one result
        // per key.
        batch_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    Batch single;
    single.emplace(std::string(key), std::move(value));
    if (Commit(single, NextNumber())) ++written_;
}

std::optional<std::uint64_t> KeyValueStore::Transaction(const std::function<void()>& changes) {
    if (depth_ > 0) {
        changes();
        return NextNumber();
    }
    ++depth_;
    try {
        changes();
    } catch (...) {
        // Without this, later lone sets would go on joining a batch that nobody writes.
        --depth_;
        batch_.clear();
        throw;
    }
    --depth_;
    Batch batch = std::move(batch_);
    // A moved-from map has no promised contents; clearing makes it surely empty for the next
    // transaction.
    batch_.clear();
    if (!Writable()) {
        // Opening said why already; the refill tries again every frame.
        if (!refusedOnce_) Log::Error("the progress store cannot be written: changes are refused, nothing is saved");
        refusedOnce_ = true;
        return std::nullopt;
    }
    // With nothing to write, the answer is the last written batch's number, 0 if there was none.
    if (batch.empty()) return written_;
    if (!Commit(batch, NextNumber())) return std::nullopt;
    return ++written_;
}

Saving KeyValueStore::SavingOf(std::uint64_t) const { return Saving::Saved; }

}  // namespace engine
