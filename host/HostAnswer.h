#pragma once
// One answer of a host in another program, the JSON object {"answer": METHOD, "arg": TEXT}
// ("arg" may be left out: the empty text), for the bridge's receiver. Only the receiver's
// answer methods are taken. The pipe host and the page's host read the same shape.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostMessages.h"

namespace game {

// A picture answer fits; more is refused.
inline constexpr std::size_t kMaxAnswerBytes = 16u << 20;

struct ParsedAnswer {
    std::optional<engine::HostMessage> message;
    std::string error;  // why it was refused, when there is no message
};

// Texts over maxBytes are refused before they are parsed.
ParsedAnswer ParseHostAnswer(std::string_view line, const std::string& receiver, const std::vector<std::string>& methods,
                             std::size_t maxBytes);

}  // namespace game
