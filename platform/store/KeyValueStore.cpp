/*
 * Converts stored values to the type a caller asks for: the typed getters fetch through the
 * virtual Read, take an absent key as zero or empty text, and leave the conversion to the
 * FromStored functions.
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
        // Casting a double outside the int range is undefined, so both ends are caught first: 3e9
        // gives 2147483647, while -2.7 was cut to -2 above and passes.
        if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
    return 0;
}

float FloatFromStored(const StoredValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    // Above 2^24 a float cannot hold every int: 16777217 reads as 16777216.
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return 0.0f;
}

std::string StringFromStored(const StoredValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // Stopping NaN before Write spares the implementations the check.
    if (std::isnan(value)) {
        Log::Error("refused to store NaN under \"" + std::string(key) + "\"");
        return;
    }
    Write(key, StoredValue(value));
}

int KeyValueStore::GetInt(std::string_view key) const {
    const auto value = Read(key);
    return value ? IntFromStored(*value) : 0;
}

float KeyValueStore::GetFloat(std::string_view key) const {
    const auto value = Read(key);
    return value ? FloatFromStored(*value) : 0.0f;
}

std::string KeyValueStore::GetString(std::string_view key) const {
    const auto value = Read(key);
    return value ? StringFromStored(*value) : std::string();
}

}  // namespace engine
