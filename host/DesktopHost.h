#pragma once
// The stand-in for the phone host on the desktop, usable by a person: rewarded videos and
// interstitials drawn as overlays, alerts as toasts, the privacy policy in a scrollable
// viewer, native adverts sent to the game as records it draws itself, quit and logout
// honoured, and every request written to the log. The config file can change the channel
// record, the advert records, the policy text and the video's length.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/host/Host.h"

namespace engine {
class World;
}

namespace game {

class DesktopHost final : public engine::Host {
public:
    // Answers go to the scene object of that name (the host bridge's receiver) in the world
    // given, which outlives the host; its overlays are drawn there.
    DesktopHost(engine::World& world, std::string receiver);

    // Reads the config (`--host-config FILE`):
    //   {"channel": {the channel record}, "native": {advert record} or null,
    //    "iconNative": {advert record} or null, "policy": "text", "videoSeconds": 3}
    // "channel" is required; the rest keep their built-in values when missing. A file that is
    // missing, does not parse or holds no channel object keeps everything built in, with a log
    // line; a wrong value of the other keys logs and keeps that key's built-in value. True when
    // the file's channel record was taken.
    bool LoadConfig(const std::string& path);
    // The same from the file's text; path only names it in the log lines.
    bool LoadConfigText(std::string_view text, const std::string& path);

    void Call(const std::string& method, const std::string& argument) override;

    // The host's own captions (buttons of its overlays) in Chinese or English.
    void SetChinese(bool chinese) { chinese_ = chinese; }
    // Native advert requests get a record only when on (a run with no window turns them off,
    // so scripts that tap a panel are not covered by an advert).
    void SetNativeAdverts(bool on) { nativeAdverts_ = on; }

    // The records a desktop run gets without a config file.
    static nlohmann::json DefaultChannel();
    // The built-in samples speak the host's language.
    static nlohmann::json DefaultNative(bool chinese = false);
    static nlohmann::json DefaultIconNative(bool chinese = false);
    static const std::string& DefaultPolicy(bool chinese);

    const nlohmann::json& Channel() const { return channel_; }
    float VideoSeconds() const { return videoSeconds_; }
    static constexpr float kVideoSeconds = 3.0f;
    static constexpr float kInterstitialSeconds = 2.0f;
    static constexpr float kToastSeconds = 2.0f;

private:
    void ResetConfig();
    void Answer(const std::string& method, const std::string& text) const;
    std::string Policy() const;
    void Native(const std::string& answerMethod, const nlohmann::json& record, const std::string& placement);

    engine::World& world_;
    std::string receiver_;
    nlohmann::json channel_;
    nlohmann::json native_;
    nlohmann::json iconNative_;
    bool nativeBuiltIn_ = true;
    bool iconBuiltIn_ = true;
    std::string policy_;  // "" = the built-in text in the current language
    float videoSeconds_ = kVideoSeconds;
    bool chinese_ = false;
    bool nativeAdverts_ = true;
    bool shortcutInstalled_ = false;
};

}  // namespace game
