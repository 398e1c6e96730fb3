/*
 * Turns the host's text messages into stored channel state, listener calls and actions on scene
 * views. Receive looks the method up in AnswerTable and runs the matching member. Request answers
 * complete the listener waiting in Action or ActionString, or the front one of ActionCh, ActionIMG
 * or ActionBool, so queued requests are matched by order alone. Advert and privacy messages go to
 * views found in the world or load a scene. The object outlives scene changes, keeps the channel
 * fields between answers, and refits the camera and canvases after a scene load or a change of
 * screen size.
 */
#include "ClientIdeMessage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "ADCanvasIconInfo.h"
#include "ADCanvasInfo.h"
#include "ClientIde.h"
#include "JADMask.h"
#include "JPrivacyPolicy.h"
#include "QVDNaviteAdData.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/json/JsonNumbers.h"
#include "platform/json/OutsideJson.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteDecode.h"
#include "platform/ui/UserInterface.h"
#include "platform/core/Scenes.h"

namespace game {

namespace {

using nlohmann::json;

// A missing key is false without a log line. Text counts as true only when it is exactly "true",
// so "True" and "1" read false, while the number 1 reads true.
bool ReadBool(const json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_string()) return it->get<std::string>() == "true";
    if (it->is_number()) return it->get<double>() != 0;
    engine::Log::Error(std::string("channel record: ") + key + " is not a boolean");
    return false;
}

std::string ReadString(const json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    engine::Log::Error(std::string("channel record: ") + key + " is not a text");
    // The value is still used, as its JSON form: after the error line the number 5 becomes the
    // text "5".
    return it->dump();
}

// Accepts a number or a text made wholly of one: "44" gives 44, while "44px" stops at the p and
// gives 0 with an error line. A missing key gives 0 silently.
int ReadInt(const json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_number()) {
        if (auto v = engine::JsonInt(*it)) return *v;
        engine::Log::Error(std::string("channel record: ") + key + " = " + engine::JsonShort(*it) + " is out of range, using 0");
        return 0;
    }
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size()) return v;
    }
    engine::Log::Error(std::string("channel record: ") + key + " is not a whole number, using 0");
    return 0;
}

}  // namespace

void ClientIdeMessage::OnCreate() {
    engine::Log::Info("赋值自身instance");
    Instance.Set(world(), this);
    world().KeepAcrossScenes(sceneObject());
    // Reset comes before the receiver is registered, so it cannot wipe a record the host has
    // already delivered.
    ResetChannel();
    world().Part<engine::HostMessages>().AddReceiver(*this, [this](const std::string& method, const std::string& text) {
        Receive(method, text);
    });
    // Sent last, so an answer that comes at once already finds the receiver in place.
    ClientIdeSystem::Request(world(), ClientIde::Ready);
}

void ClientIdeMessage::OnStart() {
    sceneListener_ = world().Part<engine::Scenes>().AddLoadedListener([this](const engine::SceneInfo& scene) { loadedEve(scene); });
    // The first scene was loaded before this first frame: it is fitted to the screen as every
    // later one is.
    loadedEve(world().Part<engine::Scenes>().Active());
}

void ClientIdeMessage::Update() {
    const glm::vec2 screen = world().Part<engine::UserInterface>().ScreenSize();
    // AdjustCanvasScalers records the size it handled, so this runs once per change and not every
    // frame. A screen with an empty side is left alone until it has a real size.
    if (screen != adaptedScreen_ && screen.x > 0 && screen.y > 0) AdjustCanvasScalers("");
}

void ClientIdeMessage::OnDestroy() {
    world().Part<engine::Scenes>().RemoveLoadedListener(sceneListener_);
    world().Part<engine::HostMessages>().RemoveReceiver(*this);
    // Cleared only while it still points here, so another object that has taken the place is kept.
    if (Instance.In(world()) == this) Instance.Set(world(), nullptr);
}

// Restores the same values a fresh ChannelObj starts with; keep the two in step when adding a
// field.
void ClientIdeMessage::ResetChannel() {
    initChannel = Channel::Null;
    mail.clear();
    moreGames = ysclBtn = showMail = showAdIcon = showLogout = showExit = showSideCard = false;
    platform = Platform::Null;
    entranceArr.clear();
    SCIauthor.clear();
    SCInumber.clear();
    AGE = 0;
    safeSize = 0;
}

namespace {

using Answer = void (ClientIdeMessage::*)(const std::string&);

// Names are compared exactly, case included. Adding a host message takes a member with this
// signature and a row here; AnswerMethods then lists it by itself.
const std::vector<std::pair<std::string, Answer>>& AnswerTable() {
    static const std::vector<std::pair<std::string, Answer>> table = {
        {"callMsg", &ClientIdeMessage::callMsg},
        {"callFail", &ClientIdeMessage::callFail},
        {"callChannel", &ClientIdeMessage::callChannel},
        {"callImgArr", &ClientIdeMessage::callImgArr},
        {"callBool", &ClientIdeMessage::callBool},
        {"callYSVal", &ClientIdeMessage::callYSVal},
        {"callAcceptOperate", &ClientIdeMessage::callAcceptOperate},
        {"abMask", &ClientIdeMessage::abMask},
        {"callNaviteData", &ClientIdeMessage::callNaviteData},
        {"hideNavite", &ClientIdeMessage::hideNavite},
        {"callIconNaviteData", &ClientIdeMessage::callIconNaviteData},
        {"hideIconNavite", &ClientIdeMessage::hideIconNavite},
        {"IconSetActive", &ClientIdeMessage::IconSetActive},
        {"callSHowPP", &ClientIdeMessage::callSHowPP},
        {"OpenPrivacyPolicy", &ClientIdeMessage::OpenPrivacyPolicy},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& ClientIdeMessage::AnswerMethods() {
    // Built once from the table, so the published names cannot drift from what Receive handles.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : AnswerTable()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

void ClientIdeMessage::Receive(const std::string& method, const std::string& text) {
    for (const auto& [name, answer] : AnswerTable()) {
        if (name == method) {
            (this->*answer)(text);
            return;
        }
    }
    engine::Log::Warning("host answer " + method + " is not handled");
}

void ClientIdeMessage::callMsg(const std::string& info) {
    engine::Log::Info("接收成功");
    // An empty text completes nothing: the listener stays in Action for a later callMsg or
    // callFail.
    if (info.empty() || !Action) return;
    // Moved out and cleared before the call, so a listener that sets a new Action does not lose it
    // afterwards.
    BoolListener listener = std::move(Action);
    Action = nullptr;
    listener(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    engine::Log::Info("err：" + engine::TextShort(info));
    // Unlike callMsg, an empty text still completes the listener, with false.
    if (!Action) return;
    BoolListener listener = std::move(Action);
    Action = nullptr;
    listener(false);
}

// Each accepted answer, empty or parsed, releases just one waiting listener, so three requests
// need three answers. An empty text leaves the fields as they are and hands out the current
// record.
void ClientIdeMessage::callChannel(const std::string& info) {
    if (info.empty()) {
        engine::Log::Info("使用默认参数");
    } else {
        std::string why;
        auto read = engine::ReadJson(info, why);
        if (!read || !read->is_object()) {
            // The host's fault; keep what we had and leave the listeners waiting for a good answer.
            engine::Log::Error("channel record does not parse (it " + (read ? "is not a JSON object" : why) + "): " +
                               engine::TextShort(info));
            return;
        }
        const json& record = *read;
        auto channelName = record.find("channelName");
        // Presence is tested first, so an absent name becomes Null without the error line
        // ParseChannel logs for an unknown one. A parsed record rewrites all the fields: a key it
        // lacks falls back to its default and does not keep the earlier answer's value.
        initChannel = channelName == record.end() ? Channel::Null : ParseChannel(ReadString(record, "channelName"));
        mail = ReadString(record, "mail");
        moreGames = ReadBool(record, "moreGames");
        ysclBtn = ReadBool(record, "ysclBtn");
        showMail = ReadBool(record, "showMail");
        showAdIcon = ReadBool(record, "showAdIcon");
        showExit = ReadBool(record, "showExit");
        showLogout = ReadBool(record, "showLogout");
        showSideCard = ReadBool(record, "showSideCard");
        auto platformName = record.find("platform");
        platform = platformName == record.end() ? Platform::Null : ParsePlatform(ReadString(record, "platform"));
        safeSize = ReadInt(record, "safeSize");
        entranceArr = ParseEntrance(ReadString(record, "entrance"));
        SCIauthor = ReadString(record, "SCIauthor");
        SCInumber = ReadString(record, "SCInumber");
        AGE = ReadInt(record, "AGE");
    }
    if (ActionCh.empty()) return;
    ChannelListener listener = std::move(ActionCh.front());
    // Removed before the call, so the queue is already in order if the listener makes another
    // request.
    ActionCh.pop_front();
    if (listener) listener(CurrentChannel());
}

// Returns a copy, so a later answer does not alter what a listener holds. A new channel field must
// be copied here as well as read in callChannel and cleared in ResetChannel.
ChannelObj ClientIdeMessage::CurrentChannel() const {
    ChannelObj c;
    c.initChannel = initChannel;
    c.mail = mail;
    c.moreGames = moreGames;
    c.ysclBtn = ysclBtn;
    c.showMail = showMail;
    c.showAdIcon = showAdIcon;
    c.showLogout = showLogout;
    c.showExit = showExit;
    c.showSideCard = showSideCard;
    c.platform = platform;
    c.entranceArr = entranceArr;
    c.SCIauthor = SCIauthor;
    c.SCInumber = SCInumber;
    c.AGE = AGE;
    c.safeSize = safeSize;
    return c;
}

// The text is an index, the separator and base64 picture data. With data, the picture is decoded
// from it; "3_QVD_" has none and selects the third default picture.
void ClientIdeMessage::callImgArr(const std::string& imgStr) {
    const std::string separator = "_QVD_";
    size_t at = imgStr.find(separator);
    // Without a separator, at is npos, the largest size_t, so the cap of 40 applies and keeps the
    // log line short.
    std::string indexText = imgStr.substr(0, std::min<size_t>(at, 40));
    std::string data = at == std::string::npos ? "" : imgStr.substr(at + separator.size());
    if (ActionIMG.empty()) {
        engine::Log::Error("picture answer with no picture request waiting: " + indexText);
        return;
    }
    PictureListener listener = std::move(ActionIMG.front());
    ActionIMG.pop_front();

    std::shared_ptr<engine::Sprite> picture;
    if (at == std::string::npos) {
        // Not the answer format at all: the waiting listener gets no picture, not a default one.
        engine::Log::Error("picture answer without \"" + separator + "\": " + engine::TextShort(imgStr, 40));
    } else if (!data.empty()) {
        std::string why;
        picture = engine::SpriteFromBase64(data, &why);
        if (!picture) engine::Log::Error("picture answer " + indexText + " does not decode: " + why);
    } else {
        engine::Log::Info("没有自定义图片使用默认参数");
        int index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        bool parsed = ec == std::errc() && end == indexText.data() + indexText.size();
        // The host counts from 1: index 1 takes element 0, and with four pictures 0 and 5 are
        // refused.
        if (parsed && index >= 1 && index <= static_cast<int>(customizeImgArr.size())) {
            picture = customizeImgArr[static_cast<size_t>(index - 1)];
        } else {
            engine::Log::Error("picture answer names no default picture: " + indexText);
        }
    }
    // Runs after a failure too, with a null picture, so the requester is not left waiting and must
    // handle null.
    if (listener) listener(picture);
}

void ClientIdeMessage::callBool(const std::string& info) {
    if (ActionBool.empty()) {
        engine::Log::Error("shortcut answer with no shortcut request waiting: " + engine::TextShort(info));
        return;
    }
    BoolListener listener = std::move(ActionBool.front());
    ActionBool.pop_front();
    // Any text but exactly "true" answers false, the empty one included.
    if (listener) listener(info == "true");
}

void ClientIdeMessage::callYSVal(const std::string& text) {
    // Logged only: the listener still runs and receives the empty text.
    if (text.empty()) engine::Log::Info("没有接收到参数");
    if (!ActionString) return;
    TextListener listener = std::move(ActionString);
    ActionString = nullptr;
    listener(text);
}

void ClientIdeMessage::abMask(const std::string&) {
    for (JADMask* mask : world().FindAllComponents<JADMask>(true)) mask->Hide();
}

namespace {

// Passing true includes inactive objects, so a view that is hidden until its advert arrives can
// still be found.
template <class View>
View* FindView(const engine::World& world) {
    return world.FindComponent<View>(true);
}

}  // namespace

void ClientIdeMessage::callNaviteData(const std::string& json) {
    engine::Log::Info("接受到调用命令================>");
    // Parsed before the view is looked up, so a bad record ends here with a log line and leaves a
    // showing advert untouched.
    auto record = ParseNaviteAdData(json);
    if (!record) {
        engine::Log::Info("原生加载失败");
        return;
    }
    ADCanvasInfo* view = FindView<ADCanvasInfo>(world());
    if (!view) {
        engine::Log::Info("请添加广告预制体");
        return;
    }
    view->showNativeAD(*record);
}

void ClientIdeMessage::callIconNaviteData(const std::string& json) {
    engine::Log::Info("接受到调用命令================>");
    auto record = ParseNaviteAdData(json);
    if (!record) {
        engine::Log::Info("原生ICON加载失败");
        return;
    }
    ADCanvasIconInfo* view = FindView<ADCanvasIconInfo>(world());
    if (!view) {
        engine::Log::Info("请添加ICON广告预制体");
        return;
    }
    view->showNativeAD(*record);
}

void ClientIdeMessage::hideNavite(const std::string&) {
    if (ADCanvasInfo* view = FindView<ADCanvasInfo>(world())) {
        view->onCallNativeClose();
    } else {
        engine::Log::Info("请添加广告预制体");
    }
}

void ClientIdeMessage::hideIconNavite(const std::string&) {
    if (ADCanvasIconInfo* view = FindView<ADCanvasIconInfo>(world())) {
        view->onCallNativeClose();
    } else {
        engine::Log::Info("请添加ICON广告预制体");
    }
}

void ClientIdeMessage::IconSetActive(const std::string& type) {
    if (ADCanvasIconInfo* view = FindView<ADCanvasIconInfo>(world())) {
        view->setIconShow(type == "true");
    } else {
        engine::Log::Info("请添加ICON广告预制体");
    }
}

// "jump" leads on to the game; any other text, the empty one included, leads to the privacy page.
void ClientIdeMessage::callSHowPP(const std::string& j) {
    JPrivacyPolicy* scene = world().FindComponent<JPrivacyPolicy>(true);
    if (!scene) {
        // Outside the privacy scene the same loads still make sense.
        engine::Log::Warning("callSHowPP outside the privacy scene");
        if (j == "jump") {
            JPrivacyPolicy::LoadStartScene(world());
        } else {
            JPrivacyPolicy::LoadPrivacyScene(world());
        }
        return;
    }
    if (j == "jump") {
        scene->openGame();
    } else {
        scene->showPPScene();
    }
}

void ClientIdeMessage::OpenPrivacyPolicy(const std::string&) { JPrivacyPolicy::LoadPrivacyScene(world()); }

void ClientIdeMessage::loadedEve(const engine::SceneInfo&) {
    engine::Camera* camera = engine::Camera::Active(world());
    // Remembers the scene's size before AdjustCanvasScalers overwrites it. Later passes scale from
    // this value, so repeated screen changes do not build on each other.
    if (camera && camera->orthographic) OldorthographicSize = camera->orthographicSize;
    AdjustCanvasScalers("");
}

// Takes the size from info when it reads as WIDTH_HEIGHT, such as "1080_1920", and otherwise from
// the screen. The reference size is width by height, both members.
void ClientIdeMessage::AdjustCanvasScalers(const std::string& info) {
    glm::vec2 screen = world().Part<engine::UserInterface>().ScreenSize();
    adaptedScreen_ = screen;
    float w = screen.x, h = screen.y;
    if (!info.empty()) {
        size_t cut = info.find('_');
        int iw = 0, ih = 0;
        bool parsed = cut != std::string::npos;
        if (parsed) {
            auto a = std::from_chars(info.data(), info.data() + cut, iw);
            auto b = std::from_chars(info.data() + cut + 1, info.data() + info.size(), ih);
            // Both numbers must use up their whole part, so "1080_1920px" and "_1920" fall back to
            // the screen's size.
            parsed = a.ec == std::errc() && a.ptr == info.data() + cut && b.ec == std::errc() &&
                     b.ptr == info.data() + info.size();
        }
        if (parsed) {
            w = static_cast<float>(iw);
            h = static_cast<float>(ih);
        } else {
            engine::Log::Error("screen size \"" + engine::TextShort(info) + "\" is not WIDTH_HEIGHT, using the screen's");
        }
    }
    // Keeps the divisions below from a zero divisor. The screen was already recorded above, so
    // Update does not repeat this error every frame.
    if (w <= 0 || h <= 0 || height <= 0 || width <= 0) {
        engine::Log::Error("no canvas adaptation for an empty screen or reference size");
        return;
    }
    float a = w / h;
    float r = static_cast<float>(width) / static_cast<float>(height);
    // With a reference of 1080 by 1920, r is 0.5625. A 1080 by 2400 screen gives 0.45, narrower,
    // so 0 matches the width; 1536 by 2048 gives 0.75, so 1 matches the height.
    float m = a < r ? 0.0f : 1.0f;
    engine::Camera* camera = engine::Camera::Active(world());
    if (camera && camera->orthographic) {
        // Visible width is size times aspect, so a narrower screen needs a larger size to keep the
        // reference width. With an old size of 5 and r at 0.5625, aspect 0.45 gives 6.25; aspect
        // 0.75 would give 3.75, so 5 stays.
        float s = r * OldorthographicSize / a;
        camera->orthographicSize = s > OldorthographicSize ? s : OldorthographicSize;
    }
    // Inactive canvases are included, so a panel opened later already has the right match.
    for (engine::Canvas* canvas : world().FindAllComponents<engine::Canvas>(true)) {
        canvas->matchWidthOrHeight = m;
        char line[96];
        std::snprintf(line, sizeof line, "Canvas ReferenceResolution:(%.1f, %.1f)", canvas->referenceResolution.x,
                      canvas->referenceResolution.y);
        engine::Log::Info(line);
    }
}

}  // namespace game
