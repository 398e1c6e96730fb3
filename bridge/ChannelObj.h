#pragma once
// The channel record the host sends in answer to "onChannelInfo".
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class Channel {
    Null = 0, vivo, huawei, huawei_o, huawei_blank, test, xiaomi, oppo, honor, honor_o, douyin,
    douyin_rpk, vivo_rpk, vivo_o_rpk, oppo_rpk, oppo_o_rpk, xiaomi_rpk, xiaomi_o_rpk, huawei_rpk,
    huawei_o_rpk, honor_rpk, honor_o_rpk, google, g233, wx, ohmo, other
};

enum class Platform { Android = 0, Ios, WebGL, Ohmo, Rpk, Ohter, Pc, Null };

// Names that name no value are the host's error: they log an error line and read as Null.
Channel ParseChannel(std::string_view name);
Platform ParsePlatform(std::string_view name);
std::string_view ChannelName(Channel c);
std::string_view PlatformName(Platform p);

struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    std::vector<bool> entranceArr;
    std::string SCIauthor;
    std::string SCInumber;
    int AGE = 0;
    int safeSize = 0;
};

// "true_false_x" → {true, false, false}; a piece that is not a boolean logs an error, counts false.
std::vector<bool> ParseEntrance(std::string_view text);

}  // namespace game
