#pragma once
// The persistent key-value store the game keeps its progress in: ints, floats and strings
// under string keys. A key that was never written reads 0, 0.0f or "".
//
// Each key holds one value of one type; the last set decides it. Reading under another type:
//   int read as float   -> the same number as a float
//   float read as int   -> truncated toward zero, saturated at the int range (NaN gives 0)
//   string read as int or float -> 0 / 0.0f
//   int or float read as string -> ""
// Numbers convert into each other because a caller that changes a volume from int to float
// should still see it; text never turns into a number (or back) because that would only hide
// a caller that mixed up two keys.
//
// Writes come in batches. A set or delete on its own is a batch of one; inside Transaction
// every set and delete joins one batch, which is written whole or not at all, so what one
// player action pays and grants can never be split by a crash.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

int IntFromStored(const StoredValue& value);
float FloatFromStored(const StoredValue& value);
std::string StringFromStored(const StoredValue& value);

// How far a written batch has come.
enum class Saving {
    Pending,  // written, but a power cut could still take it
    Saved,    // on the disk
    Failed,   // written, but the disk refused to keep it: the player must not be told it is safe
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // A set never throws; an implementation that cannot keep the value logs an error.
    void SetInt(std::string_view key, int value) { Change(key, StoredValue(value)); }
    // NaN is no value a game keeps (and SQLite cannot store it): it is refused with an error
    // in the log, and the key keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Change(key, StoredValue(std::string(value))); }
    void DeleteKey(std::string_view key) { Change(key, std::nullopt); }

    // Reads inside a transaction see its own sets already.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key).has_value(); }

    // Runs `changes` and writes every set and delete it made as one batch. Returns the batch's
    // number (for SavingOf) once it is written; nothing when it could not be, and then no value
    // changed. A transaction inside another joins the outer one and returns the number the
    // outer batch gets if it is written.
    std::optional<std::uint64_t> Transaction(const std::function<void()>& changes);
    // Whether batch `number` is safe against a power cut yet. A store with nothing behind it
    // has nothing more to wait for: Saved.
    virtual Saving SavingOf(std::uint64_t number) const;
    // False for a file store whose file cannot be written (read-only or full at opening, or in
    // use by another copy): a lone set still changes this run's values, a transaction fails.
    virtual bool Writable() const { return true; }

    virtual void DeleteAll() = 0;
    // The game's flush after every change. Every set is already committed when it returns, so
    // this must stay cheap: it runs on the frame.
    virtual void Flush() = 0;
    // Makes everything set so far safe against power loss too (the app calls it at quit).
    virtual void Sync() {}

protected:
    // Key to new value; no value deletes the key.
    using Batch = std::map<std::string, std::optional<StoredValue>, std::less<>>;

    virtual std::optional<StoredValue> Read(std::string_view key) const = 0;
    // Writes the batch whole, then changes the values read back; false (logged) when nothing
    // could be written.
    virtual bool Commit(const Batch& batch, std::uint64_t number) = 0;
    // The number the next written batch gets.
    std::uint64_t NextNumber() const { return written_ + 1; }

private:
    void Change(std::string_view key, std::optional<StoredValue> value);
    std::optional<StoredValue> Find(std::string_view key) const;

    Batch batch_;
    int depth_ = 0;
    std::uint64_t written_ = 0;
    bool refusedOnce_ = false;
};

}  // namespace engine
