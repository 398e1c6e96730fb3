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
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

int IntFromStored(const StoredValue& value);
float FloatFromStored(const StoredValue& value);
std::string StringFromStored(const StoredValue& value);

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // A set never throws; an implementation that cannot keep the value logs an error.
    void SetInt(std::string_view key, int value) { Write(key, StoredValue(value)); }
    // NaN is no value a game keeps (and SQLite cannot store it): it is refused with an error
    // in the log, and the key keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) {
        Write(key, StoredValue(std::string(value)));
    }

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    virtual bool Contains(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // The game's flush after every change. Every set is already committed when it returns, so
    // this must stay cheap: it runs on the frame.
    virtual void Flush() = 0;
    // Makes everything set so far safe against power loss too (the app calls it at quit).
    virtual void Sync() {}

protected:
    virtual std::optional<StoredValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const StoredValue& value) = 0;
};

}  // namespace engine
