/*
 * Serves the game's host requests by method name: Call logs each one, then draws on the world's
 * HostOverlay, quits the application or posts an answer that carries the receiver's name. What it
 * answers with comes from built-in records, a policy text and a video length, which a config may
 * replace. Both load functions put the built-in values back before they take anything, so values
 * of two configs do not mix. The language is looked up when a request comes, so a change of it
 * needs no reload.
 */
#include "DesktopHost.h"

#include <tuple>

#include "HostOverlay.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/json/OutsideJson.h"

namespace game {

namespace {

constexpr float kMaxVideoSeconds = 60.0f;

const char* kPolicyZh =
    "黄铁工地隐私政策（桌面示例）\n\n"
    "一、我们收集的信息\n本游戏在设备上保存您的游戏进度：体力、金币、已解锁的关卡、皮肤和音量设置。"
    "这些数据只保存在您的设备上，不会上传。\n\n"
    "二、广告\n游戏中的广告由应用的宿主程序提供。观看激励视频可以获得体力或金币。"
    "宿主程序可能按其自身的隐私政策处理广告数据。\n\n"
    "三、权限\n游戏不需要定位、通讯录或相机权限。振动仅用于游戏反馈。\n\n"
    "四、未成年人保护\n请合理安排游戏时间，注意休息。\n\n"
    "五、联系我们\n如有疑问，请通过渠道提供的客服邮箱联系我们。\n\n"
    "六、政策更新\n本政策更新时，游戏会再次请您阅读并同意。";

// Holds the same six sections as the Chinese text, so an edit to one belongs in the other too.
const char* kPolicyEn =
    "Yellow Iron privacy policy (desktop sample)\n\n"
    "1. What we keep\nThe game keeps your progress on this device: energy, coins, unlocked levels, skins "
    "and volume settings. Nothing of it leaves the device.\n\n"
    "2. Adverts\nAdverts are shown by the application that hosts the game. Watching a rewarded video "
    "grants energy or coins. The host may handle advert data under its own privacy policy.\n\n"
    "3. Permissions\nThe game needs no location, contacts or camera. Vibration is only used as game "
    "feedback.\n\n"
    "4. Young players\nPlease plan your playing time and take breaks.\n\n"
    "5. Contact\nWrite to the customer-service address your channel gives.\n\n"
    "6. Changes\nWhen this policy changes, the game asks you to read and accept it again.";

}  // namespace

// The two advert records made here are in English. They are not what the game gets at first: while
// nativeBuiltIn_ and iconBuiltIn_ are true, Call makes a fresh record in the current language.
DesktopHost::DesktopHost(engine::World& world, std::string receiver)
    : world_(world), receiver_(std::move(receiver)), channel_(DefaultChannel()), native_(DefaultNative()),
      iconNative_(DefaultIconNative()) {}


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

// A card with a title, a line of source and a button; no picture URL, since the desktop has
// no advert server (a config can name one).
nlohmann::json DesktopHost::DefaultNative(bool chinese) {
    // The extra pair of braces around the advert makes "adList" an array with one object in it,
    // which DefaultIconNative relies on when it edits entry 0. The empty lists are written as
    // json::array() because empty braces would give null.
    return {
        {"code", 200},
        {"adList",
         {{{"adId", "desktop-sample"},
           {"title", chinese ? "黄铁工地：新机器进场" : "Yellow Iron: new machines on site"},
           {"desc", "A sample advert of the desktop host"},
           {"source", chinese ? "桌面主机" : "Desktop host"},
           {"icon", ""},
           {"imgUrlList", {""}},
           {"videoUrlList", nlohmann::json::array()},
           {"videoRatio", nlohmann::json::array()},
           {"logoUrl", ""},
           {"clickBtnTxt", chinese ? "查看" : "Open"},
           {"creativeType", 7},
           {"interactionType", 1}}}},
        {"config",
         {{"closeBgBtn", false},
          {"isTest", false},
          {"isTextBtn", true},
          {"closeBtnWidth", 60},
          {"closeBtnHeight", 60},
          {"closePosX", 0},
          {"closePosY", 0}}},
        {"icon", {{"type", 0}, {"horizontal", "right"}, {"vertical", "middle"}, {"horizontal_num", 20}, {"vertical_num", 0}}},
    };
}

// Starts from the full advert record and changes only the id, the title and the icon placement, so
// a change to the other fields of DefaultNative shows up here as well.
nlohmann::json DesktopHost::DefaultIconNative(bool chinese) {
    nlohmann::json record = DefaultNative(chinese);
    record["adList"][0]["adId"] = "desktop-icon";
    record["adList"][0]["title"] = chinese ? "黄铁工地" : "Yellow Iron";
    // The mini icon, at the left between the main menu's side entries and its Play button.
    record["icon"] = {{"type", 2}, {"horizontal", "left"}, {"vertical", "middle"}, {"horizontal_num", 185}, {"vertical_num", 0}};
    return record;
}

// Both texts are made once and live until the program ends, so the returned reference stays valid
// whichever language is asked for next.
const std::string& DesktopHost::DefaultPolicy(bool chinese) {
    static const std::string zh = kPolicyZh;
    static const std::string en = kPolicyEn;
    return chinese ? zh : en;
}

// Returns false both when the file cannot be read and when LoadConfigText refuses its content. The
// size limit is handed to the read itself, so it applies before any parsing.
bool DesktopHost::LoadConfig(const std::string& path) {
    std::string why;
    auto text = engine::ReadFileBytes(path, why, engine::kMaxJsonBytes);
    if (!text) {
        // LoadConfigText is not reached on this path, so the reset has to happen here; otherwise
        // values of an earlier config would stay in use.
        ResetConfig();
        engine::Log::Warning("desktop host: cannot read host config " + path + ": it " + why +
                             "; using the built-in channel record");
        return false;
    }
    return LoadConfigText(*text, path);
}

// Puts back what a config can change. The language, the native advert switch and the shortcut flag
// are set by other calls and keep their values.
void DesktopHost::ResetConfig() {
    channel_ = DefaultChannel();
    native_ = DefaultNative();
    iconNative_ = DefaultIconNative();
    // These flags decide which record Call sends, so they must go back together with the records:
    // a flag left false would send the English default even to a Chinese run.
    nativeBuiltIn_ = iconBuiltIn_ = true;
    policy_.clear();
    videoSeconds_ = kVideoSeconds;
}

bool DesktopHost::LoadConfigText(std::string_view text, const std::string& path) {
    // Comes before any check, so every early return below leaves a complete built-in set.
    ResetConfig();
    std::string why;
    auto read = engine::ReadJson(text, why);
    if (!read) {
        engine::Log::Warning("desktop host: host config " + path + " " + why + ", using the built-in channel record");
        return false;
    }
    const nlohmann::json& config = *read;
    // The order matters: at() throws on a missing key or on a value that is not an object, so the
    // first two tests have to pass before it runs.
    if (!config.is_object() || !config.contains("channel") || !config.at("channel").is_object()) {
        engine::Log::Warning("desktop host: host config " + path +
                             " has no \"channel\" object, using the built-in channel record");
        return false;
    }
    // Taken as written, so a config can also try out records a real host gets wrong.
    channel_ = config.at("channel");
    engine::Log::Info("desktop host: channel record from " + path);
    // The tuples hold pointers to the members, so writing through the copied bindings still
    // changes the host. A missing key keeps the built-in record without a log line.
    for (auto [key, record, builtIn] : {std::tuple{"native", &native_, &nativeBuiltIn_},
                                        std::tuple{"iconNative", &iconNative_, &iconBuiltIn_}}) {
        auto it = config.find(key);
        if (it == config.end()) continue;
        // Null is a valid choice that means no advert. With "iconNative": null the member becomes
        // null and its flag false, so Call hands null to Native, which logs the request and sends
        // nothing.
        if (it->is_object() || it->is_null()) {
            *record = *it;
            *builtIn = false;
        } else {
            engine::Log::Warning(std::string("desktop host: \"") + key + "\" in " + path +
                                 " is neither a record nor null, using the built-in one");
        }
    }
    if (auto it = config.find("policy"); it != config.end()) {
        if (it->is_string()) {
            policy_ = it->get<std::string>();
        } else {
            engine::Log::Warning("desktop host: \"policy\" in " + path + " is not a text, using the built-in one");
        }
    }
    if (auto it = config.find("videoSeconds"); it != config.end()) {
        // The type test comes first because get throws on a value that is not a number. Zero is
        // allowed: the overlay then ends the video as watched on its next update.
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= kMaxVideoSeconds) {
            videoSeconds_ = it->get<float>();
        } else {
            // The 3 at the end of this message is written out by hand and has to follow
            // kVideoSeconds if that changes.
            engine::Log::Warning("desktop host: \"videoSeconds\" in " + path + " is not a number of seconds from 0 to " +
                                 std::to_string(static_cast<int>(kMaxVideoSeconds)) + ", using 3");
        }
    }
    return true;
}

// A policy from the config is used for both languages; only the built-in text follows chinese_.
std::string DesktopHost::Policy() const { return policy_.empty() ? DefaultPolicy(chinese_) : policy_; }

// With adverts off or a null record the game gets no answer at all, not even a failure, so only
// the log shows that the request arrived. The placement is used for that log line alone.
void DesktopHost::Native(const std::string& answerMethod, const nlohmann::json& record, const std::string& placement) {
    if (!nativeAdverts_ || record.is_null()) {
        engine::Log::Info("desktop host: no native advert for placement \"" + placement + "\"");
        return;
    }
    Answer(answerMethod, record.dump());
}

// Names are compared exactly, and one that matches no branch is only logged. The overlay is
// fetched before the branches, so the first request of any kind creates it.
void DesktopHost::Call(const std::string& method, const std::string& argument) {
    engine::Log::Info("desktop host: " + method + " \"" + argument + "\"");
    HostOverlay& overlay = HostOverlay::Get(world_);
    if (method == "onChannelInfo") {
        Answer("callChannel", channel_.dump());
    } else if (method == "ADShowVideo" || method == "TestADShowVideo") {
        // The overlay may outlive this host: the answer carries its own receiver name.
        overlay.ShowVideo(videoSeconds_, chinese_, [&world = world_, receiver = receiver_](bool watched) {
            // Posts directly instead of through Answer, which would need this host to be alive
            // when the video ends. A full countdown gives callMsg with "success", a skip gives
            // callFail with "skipped".
            world.Part<engine::HostMessages>().Post({receiver, watched ? "callMsg" : "callFail", watched ? "success" : "skipped"});
        });
    } else if (method == "TestADInterstitial") {
        overlay.ShowInterstitial(kInterstitialSeconds, chinese_);
    } else if (method == "ADShowNative" || method == "TestADShowNative") {
        // The built-in record is made at the time of the request, so it follows the latest
        // SetChinese; a record from the config is sent in whatever language it was written.
        Native("callNaviteData", nativeBuiltIn_ ? DefaultNative(chinese_) : native_, argument);
    } else if (method == "showIconNavtive") {
        Native("callIconNaviteData", iconBuiltIn_ ? DefaultIconNative(chinese_) : iconNative_, argument);
    } else if (method == "CustomizeImg") {
        // No pictures of its own: the game shows its default picture for that index.
        Answer("callImgArr", argument + "_QVD_");
    } else if (method == "ADShowAlert") {
        overlay.ShowToast(argument, kToastSeconds);
    } else if (method == "ADShowMoreExciting") {
        overlay.ShowToast(chinese_ ? "更多游戏：桌面上没有" : "More games: none on the desktop", kToastSeconds);
    } else if (method == "onShowSideCardView") {
        overlay.ShowToast(chinese_ ? "渠道侧边栏：桌面上没有" : "Channel side card: none on the desktop", kToastSeconds);
    } else if (method == "YinSiZhengCe") {
        overlay.ShowPolicy(Policy(), chinese_);
    } else if (method == "YinSiZhengCeVal") {
        Answer("callYSVal", Policy());
    } else if (method == "onVibrateShort" || method == "onVibrateLong") {
        engine::Log::Info(std::string("desktop host: *vibrates ") + (method == "onVibrateShort" ? "briefly*" : "long*"));
    } else if (method == "ADShowQuit") {
        engine::Log::Info("desktop host: quitting");
        world_.application().Quit();
    } else if (method == "onLogout") {
        // A phone host drops the account and goes back to its login; the desktop has none, so it ends the run.
        engine::Log::Info("desktop host: logged out, quitting");
        world_.application().Quit();
    } else if (method == "onHasShortcutInstalled") {
        // Truth values travel as the words "true" and "false", since an answer carries only text.
        Answer("callBool", shortcutInstalled_ ? "true" : "false");
    } else if (method == "onInstallShortcut") {
        // Remembered in this object only. Later onHasShortcutInstalled requests answer "true", but
        // a new host starts again with "false".
        shortcutInstalled_ = true;
        Answer("callBool", "true");
    } else if (method == "isStartupByShortcut") {
        Answer("callBool", "false");
    }
}

// The receiver is given by name and the message goes to the world's HostMessages, so the host
// holds no pointer to a scene object.
void DesktopHost::Answer(const std::string& method, const std::string& text) const {
    world_.Part<engine::HostMessages>().Post({receiver_, method, text});
}

}  // namespace game
