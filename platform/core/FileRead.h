#pragma once
// The one way the game reads a whole file it did not write itself (data files, scripts, host
// configs, sounds, models). Every failure comes back as words for a log line ("is a folder",
// "does not exist", ...) instead of an exception from a stream, and a file above the cap is
// refused rather than read into memory.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::size_t kMaxFileBytes = 64u << 20;

// The file's bytes, or nothing with `why` saying what is wrong ("is a folder").
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& why, std::size_t maxBytes = kMaxFileBytes);

}  // namespace engine
