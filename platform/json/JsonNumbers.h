#pragma once
// Numbers read from outside JSON (host records, level files) that must fit the type they land
// in. A cast of 1e10 to int is undefined behaviour, so every read goes through a range check:
// a value that is not a number or does not fit gives nothing, and the caller logs and keeps
// its default.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// A whole number within lo..hi. A fractional number in range is cut towards zero, as a cast
// would; infinities and anything outside the range are refused.
inline std::optional<long long> JsonWhole(const nlohmann::json& v, long long lo, long long hi) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (hi < 0 || u > static_cast<std::uint64_t>(hi) || static_cast<long long>(u) < lo) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<long long>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Compare as doubles before any cast; the bounds of int64 are not exact doubles, so
        // stay strictly inside them.
        if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi) ||
            std::fabs(d) >= 9.2e18) {
            return std::nullopt;
        }
        return static_cast<long long>(d);
    }
    return std::nullopt;
}

inline std::optional<int> JsonInt(const nlohmann::json& v) {
    auto whole = JsonWhole(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!whole) return std::nullopt;
    return static_cast<int>(*whole);
}

// A finite number that fits a float.
inline std::optional<float> JsonFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

}  // namespace engine
