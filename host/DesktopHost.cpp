#include "DesktopHost.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/host/HostMessages.h"

namespace game {

DesktopHost::DesktopHost(std::string receiver) : receiver_(std::move(receiver)), channel_(DefaultChannel()) {}

nlohmann::json DesktopHost::DefaultChannel() {
    return {
        {"channelName", "other"},
        {"platform", "Pc"},
        {"mail", ""},
        {"moreGames", false},
        {"ysclBtn", true},
        {"showMail", false},
        {"showAdIcon", false},
        {"showExit", true},
        {"showLogout", false},
        {"showSideCard", false},
        {"safeSize", 0},
        {"entrance", "true_true_true_true_true_true"},
        {"SCIauthor", ""},
        {"SCInumber", ""},
        {"AGE", 0},
    };
}

bool DesktopHost::LoadConfig(const std::string& path) {
    channel_ = DefaultChannel();
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("desktop host: cannot open host config " + path + ", using the built-in channel record");
        return false;
    }
    nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    if (config.is_discarded()) {
        engine::Log::Warning("desktop host: host config " + path + " is not JSON, using the built-in channel record");
        return false;
    }
    if (!config.is_object() || !config.contains("channel") || !config["channel"].is_object()) {
        engine::Log::Warning("desktop host: host config " + path +
                             " has no \"channel\" object, using the built-in channel record");
        return false;
    }
    // Taken as written, so a config can also try out records a real host gets wrong.
    channel_ = config["channel"];
    engine::Log::Info("desktop host: channel record from " + path);
    return true;
}

void DesktopHost::Call(const std::string& method, const std::string& argument) {
    if (method == "onChannelInfo") {
        Answer("callChannel", channel_.dump());
    } else if (method == "ADShowVideo" || method == "TestADShowVideo") {
        Answer("callMsg", "success");
    } else if (method == "CustomizeImg") {
        // No pictures of its own: the game shows its default picture for that index.
        Answer("callImgArr", argument + "_QVD_");
    } else {
        engine::Log::Info("desktop host: " + method + " \"" + argument + "\" (no answer)");
    }
}

void DesktopHost::Answer(const std::string& method, const std::string& text) const {
    engine::HostMessages::Post({receiver_, method, text});
}

}  // namespace game
