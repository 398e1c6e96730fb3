#include "ClientIdeMessage.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "ClientIde.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/ui/SpriteDecode.h"

namespace game {

namespace {

using nlohmann::json;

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
    return it->dump();
}

int ReadInt(const json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_number_integer()) {
        return static_cast<int>(std::clamp<long long>(it->get<long long>(), INT32_MIN, INT32_MAX));
    }
    if (it->is_number()) return static_cast<int>(it->get<double>());
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size()) return v;
    }
    engine::Log::Error(std::string("channel record: ") + key + " is not a whole number");
    return 0;
}

}  // namespace

void ClientIdeMessage::OnCreate() {
    engine::Log::Info("赋值自身instance");
    Instance = this;
    engine::World::Get().KeepAcrossScenes(sceneObject());
    ResetChannel();
    engine::HostMessages::AddReceiver(*this, [this](const std::string& method, const std::string& text) {
        Receive(method, text);
    });
    ClientIdeSystem::Request(ClientIde::Ready);
}

void ClientIdeMessage::OnDestroy() {
    engine::HostMessages::RemoveReceiver(*this);
    if (Instance.Get() == this) Instance.Reset();
}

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

void ClientIdeMessage::Receive(const std::string& method, const std::string& text) {
    if (method == "callMsg") {
        callMsg(text);
    } else if (method == "callFail") {
        callFail(text);
    } else if (method == "callChannel") {
        callChannel(text);
    } else if (method == "callImgArr") {
        callImgArr(text);
    } else if (method == "callBool") {
        callBool(text);
    } else if (method == "callYSVal") {
        callYSVal(text);
    } else if (method == "callAcceptOperate") {
        callAcceptOperate(text);
    } else {
        engine::Log::Warning("host answer " + method + " is not handled");
    }
}

void ClientIdeMessage::callMsg(const std::string& info) {
    engine::Log::Info("接收成功");
    if (info.empty() || !Action) return;
    BoolListener listener = std::move(Action);
    Action = nullptr;
    listener(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    engine::Log::Info("err：" + info);
    if (!Action) return;
    BoolListener listener = std::move(Action);
    Action = nullptr;
    listener(false);
}

void ClientIdeMessage::callChannel(const std::string& info) {
    if (info.empty()) {
        engine::Log::Info("使用默认参数");
    } else {
        json record = json::parse(info, nullptr, false);
        if (record.is_discarded() || !record.is_object()) {
            // The host's fault; keep what we had and leave the listeners waiting for a good answer.
            engine::Log::Error("channel record does not parse: " + info);
            return;
        }
        auto channelName = record.find("channelName");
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
    ActionCh.pop_front();
    if (listener) listener(CurrentChannel());
}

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

void ClientIdeMessage::callImgArr(const std::string& imgStr) {
    const std::string separator = "_QVD_";
    size_t at = imgStr.find(separator);
    std::string indexText = imgStr.substr(0, at);
    std::string data = at == std::string::npos ? "" : imgStr.substr(at + separator.size());
    if (ActionIMG.empty()) {
        engine::Log::Error("picture answer with no picture request waiting: " + indexText);
        return;
    }
    PictureListener listener = std::move(ActionIMG.front());
    ActionIMG.pop_front();

    std::shared_ptr<engine::Sprite> picture;
    if (!data.empty()) {
        picture = engine::SpriteFromBase64(data);
        if (!picture) engine::Log::Error("picture answer " + indexText + " does not decode");
    } else {
        engine::Log::Info("没有自定义图片使用默认参数");
        int index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        bool parsed = ec == std::errc() && end == indexText.data() + indexText.size();
        if (parsed && index >= 1 && index <= static_cast<int>(customizeImgArr.size())) {
            picture = customizeImgArr[static_cast<size_t>(index - 1)];
        } else {
            engine::Log::Error("picture answer names no default picture: " + indexText);
        }
    }
    if (listener) listener(picture);
}

void ClientIdeMessage::callBool(const std::string& info) {
    if (ActionBool.empty()) {
        engine::Log::Error("shortcut answer with no shortcut request waiting: " + info);
        return;
    }
    BoolListener listener = std::move(ActionBool.front());
    ActionBool.pop_front();
    if (listener) listener(info == "true");
}

void ClientIdeMessage::callYSVal(const std::string& text) {
    if (text.empty()) engine::Log::Info("没有接收到参数");
    if (!ActionString) return;
    TextListener listener = std::move(ActionString);
    ActionString = nullptr;
    listener(text);
}

}  // namespace game
