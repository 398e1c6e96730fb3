#pragma once
// The stand-in for the phone host on the desktop: answers the channel request from a config
// file, lets every rewarded video succeed, answers picture requests with no picture (the game
// then uses its own) and writes every other request to the log.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/host/Host.h"

namespace game {

class DesktopHost final : public engine::Host {
public:
    // Answers go to the scene object of that name (the host bridge's receiver).
    explicit DesktopHost(std::string receiver);

    // Reads the config (`--host-config FILE`): {"channel": {the channel record}}. A file that
    // is missing, does not parse or holds no channel object keeps the built-in record, with a
    // log line. True when the file's record was taken.
    bool LoadConfig(const std::string& path);

    void Call(const std::string& method, const std::string& argument) override;

    // The channel record a desktop run gets without a config file.
    static nlohmann::json DefaultChannel();
    const nlohmann::json& Channel() const { return channel_; }

private:
    void Answer(const std::string& method, const std::string& text) const;

    std::string receiver_;
    nlohmann::json channel_;
};

}  // namespace game
