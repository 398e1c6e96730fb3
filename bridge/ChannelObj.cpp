/*
 * Converts the host's channel and platform names to enum values and back, and splits its flag text
 * into booleans. Both directions share two tables indexed by enum number: parsing searches them in
 * order, naming indexes them directly. Bad input never stops the caller; it is logged and read as
 * Null or false.
 */
#include "ChannelObj.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Log.h"

namespace game {

namespace {

// Entry i must name the Channel whose value is i, so a new channel takes the same place here and
// in the enum: "vivo" sits at 1, as Channel::vivo does.
constexpr std::array<std::string_view, 27> kChannels = {
    "Null", "vivo", "huawei", "huawei_o", "huawei_blank", "test", "xiaomi", "oppo", "honor",
    "honor_o", "douyin", "douyin_rpk", "vivo_rpk", "vivo_o_rpk", "oppo_rpk", "oppo_o_rpk",
    "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk", "huawei_o_rpk", "honor_rpk", "honor_o_rpk",
    "google", "g233", "wx", "ohmo", "other"};

constexpr std::array<std::string_view, 8> kPlatforms = {"Android", "Ios", "WebGL", "Ohmo", "Rpk", "Ohter", "Pc", "Null"};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

Channel ParseChannel(std::string_view name) {
    for (size_t i = 0; i < kChannels.size(); ++i) {
        if (kChannels[i] == name) return static_cast<Channel>(i);
    }
    engine::Log::Error("unknown channel name '" + std::string(name) + "', using Null");
    return Channel::Null;
}

Platform ParsePlatform(std::string_view name) {
    for (size_t i = 0; i < kPlatforms.size(); ++i) {
        if (kPlatforms[i] == name) return static_cast<Platform>(i);
    }
    engine::Log::Error("unknown platform name '" + std::string(name) + "', using Null");
    return Platform::Null;
}

std::string_view ChannelName(Channel c) { return kChannels[static_cast<size_t>(c)]; }
std::string_view PlatformName(Platform p) { return kPlatforms[static_cast<size_t>(p)]; }

std::vector<bool> ParseEntrance(std::string_view text) {
    std::vector<bool> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string lower = Lower(piece);
        if (lower == "true") {
            out.push_back(true);
        } else if (lower == "false") {
            out.push_back(false);
        } else {
            engine::Log::Error("无法将字符串 '" + std::string(piece) + "' 转换为布尔值");
            // The bad piece still takes its slot, so later flags keep their index: "true__false"
            // gives {true, false, false}.
            out.push_back(false);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace game
