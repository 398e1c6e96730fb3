#pragma once
// The one reader of JSON that comes from outside the game: host answers, the pipe host's
// lines, input scripts, host configs, the data files. A value nested deeper than kMaxJsonDepth
// or a text above the size cap is refused before it is parsed, so nothing later (a dump into a
// log line, a walk over it) can run out of stack. Refused or odd values go into log lines
// through JsonShort / TextShort, cut to a few dozen characters, never whole.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonBytes = 1u << 20;  // a host answer or a data file
inline constexpr std::size_t kMaxJsonFileBytes = 16u << 20;  // a long recorded script
inline constexpr std::string_view kNotJson = "is not JSON";  // the `why` of a text that does not parse

// The value, or nothing with `why` saying what is wrong ("is not JSON", "is nested deeper
// than 64 levels", "is larger than ... bytes").
std::optional<nlohmann::json> ReadJson(std::string_view text, std::string& why, std::size_t maxBytes = kMaxJsonBytes);
// The same from a file, through ReadFileBytes (so "is a folder" and the like come back too).
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& why,
                                           std::size_t maxBytes = kMaxJsonFileBytes);

// How deep the text's brackets go, reading no further than `limit` + 1 (strings skipped).
std::size_t JsonDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);

// The value written out for a log line, at most `maxChars` characters ("..." when cut). It
// stops writing once the room is spent, however large or deep the value is.
std::string JsonShort(const nlohmann::json& value, std::size_t maxChars = 80);
// Outside text for a log line, at most `maxChars` bytes ("..." when cut).
std::string TextShort(std::string_view text, std::size_t maxChars = 80);

}  // namespace engine
