/*
 * Checks one JSON line from an outside host step by step and turns it into a message for the
 * receiver, or into the reason for refusing it.
 */
#include "HostAnswer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/json/OutsideJson.h"

namespace game {

ParsedAnswer ParseHostAnswer(std::string_view line, const std::string& receiver, const std::vector<std::string>& methods,
                             std::size_t maxBytes) {
    using nlohmann::json;
    std::string why;
    auto read = engine::ReadJson(line, why, maxBytes);
    if (!read || !read->is_object()) {
        // The peer reads these words: a text that does not parse is "not a JSON object" as ever.
        return {std::nullopt, read || why == engine::kNotJson ? "not a JSON object" : "refused: it " + why};
    }
    const json& message = *read;
    auto answer = message.find("answer");
    auto arg = message.find("arg");
    if (answer == message.end() || !answer->is_string()) return {std::nullopt, "no \"answer\" text"};
    if (arg != message.end() && !arg->is_string()) return {std::nullopt, "\"arg\" is not a text"};
    const std::string method = answer->get<std::string>();
    if (std::find(methods.begin(), methods.end(), method) == methods.end()) {
        // The name comes from the other program, so it is cut to 60 bytes to keep the reason
        // short.
        return {std::nullopt, "unknown answer method " + method.substr(0, 60)};
    }
    return {engine::HostMessage{receiver, method, arg == message.end() ? "" : arg->get<std::string>()}, ""};
}

}  // namespace game
