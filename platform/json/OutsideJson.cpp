/*
 * Turns outside text into a JSON value, or a reason for refusing it, and shortens values and text
 * for log lines. ReadJsonFile loads the bytes and passes them to ReadJson, which checks size, then
 * bracket depth, and only then parses. On the way out, JsonShort writes a value through Write,
 * which gives up when its room is spent, and leaves the cutting to TextShort.
 */
#include "OutsideJson.h"

#include "platform/core/FileRead.h"

namespace engine {

namespace {

using nlohmann::json;

// Writes `value` into `out` until `out` holds `room` characters; false once it does. Each
// level writes a bracket before going down, so the recursion is no deeper than the room.
bool Write(const json& value, std::string& out, std::size_t room) {
    if (out.size() >= room) return false;
    if (value.is_array() || value.is_object()) {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ',';
            first = false;
            // The replace handler swaps invalid UTF-8 for a replacement character, where the
            // default one would throw.
            if (object) out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ':';
            if (!Write(*it, out, room)) return false;
        }
        out += object ? '}' : ']';
    } else {
        out += value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return out.size() < room;
}

}  // namespace

std::size_t JsonDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so \" does not end the string and brackets
                // after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket past the limit: with a limit of 2, "[[[[" returns 3.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored, as the unsigned count would wrap; the
            // parser judges whether brackets match.
            --depth;
        }
    }
    return deepest;
}

std::optional<json> ReadJson(std::string_view text, std::string& why, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        why = "is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    if (JsonDepth(text) > kMaxJsonDepth) {
        why = "is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so text that does not parse comes back as a
    // discarded value.
    json value = json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        why = kNotJson;
        return std::nullopt;
    }
    return value;
}

std::optional<json> ReadJsonFile(const std::string& path, std::string& why, std::size_t maxBytes) {
    auto bytes = ReadFileBytes(path, why, maxBytes);
    if (!bytes) return std::nullopt;
    return ReadJson(*bytes, why, maxBytes);
}

std::string JsonShort(const json& value, std::size_t maxChars) {
    std::string out;
    // One more than maxChars, because Write reports false once its room is full: at 80, a text of
    // exactly 80 characters still comes back whole.
    if (Write(value, out, maxChars + 1) && out.size() <= maxChars) return out;
    return TextShort(out, maxChars);
}

std::string TextShort(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return std::string(text);
    // Cut before a character, not inside one of UTF-8's continuation bytes.
    std::size_t cut = maxChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace engine
