/*
 * Writes floats as short text and reads whole texts as doubles, by charconv where it handles
 * floating point, else by printf and strtod.
 */
#include "NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::string ShortestText(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

bool ReadDouble(std::string_view text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "1.5x" out already holds 1.5 though the result is false, so test the result first.
    return ec == std::errc() && end == text.data() + text.size();
}

#else

// The fewest significant digits that give the float back (at most 9 are needed).
std::string ShortestText(float v) {
    char buffer[32];
    // 0.1f stops at one digit. NaN never equals itself, so it runs all nine rounds and is still
    // written.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buffer, nullptr) == v) break;
    }
    return buffer;
}

bool ReadDouble(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n') {
        return false;
    }
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = v;
    return true;
}

#endif

}  // namespace engine
