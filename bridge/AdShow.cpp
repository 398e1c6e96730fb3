#include "AdShow.h"

#include <ctime>

#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "audio/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game {

namespace {

void Native(const char* placement, bool test = false) {
    ClientIdeSystem::Request(ClientIde::Native, placement, test);
}

long LocalDayNumber(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace

void AdShow::AdCom() { Native("101"); }
void AdShow::AdLoad() { Native("102"); }
void AdShow::AdWin() { Native("103", true); }
void AdShow::AdLost() { Native("104", true); }
void AdShow::AdLevelChoose() { Native("105"); }
void AdShow::AdHome() { Native("106"); }
void AdShow::AdOther() { Native("107"); }
void AdShow::AdInGame() { Native("108"); }
void AdShow::AdInGamePause() { Native("109"); }
void AdShow::AdStartToGame() { Native("110"); }
void AdShow::AdLoadEnd() { Native("144"); }

void AdShow::AdPause() {
    AdCom();
    ClientIdeSystem::Request(ClientIde::TestInterstitial, "");
}

void AdShow::AdQuit() { ClientIdeSystem::Request(ClientIde::Quit); }
void AdShow::AdLogout() { ClientIdeSystem::Request(ClientIde::Logout); }
void AdShow::AdYscl() { ClientIdeSystem::Request(ClientIde::Yscl); }
void AdShow::AdMore() { ClientIdeSystem::Request(ClientIde::MoreExciting); }
void AdShow::AdSideBar() { ClientIdeSystem::Request(ClientIde::onSideBar); }
void AdShow::AdVibShort() { ClientIdeSystem::Request(ClientIde::vibShort); }
void AdShow::AdVibLong() { ClientIdeSystem::Request(ClientIde::vibLong); }

void AdShow::AdAlert(const std::string& ch, const std::string& en) {
    ClientIdeSystem::Request(ClientIde::Alert, AdFanYi(ch, en));
}

std::string AdShow::AdFanYi(const std::string& ch, const std::string& en) {
    return engine::World::Get().Part<LanguageChoice>().mLanguage == Language::Chinese ? ch : en;
}

void AdShow::AdQuitFrom(std::function<void()> a, std::function<void()> b) {
    ClientIdeSystem::Request(ClientIde::ChannelInfo, ChannelListener([a, b](const ChannelObj& channel) {
        if (channel.showExit) {
            if (a) a();
        } else if (b) {
            b();
        }
    }));
}

void AdShow::AdIsOppo(std::function<void()> a) {
    ClientIdeSystem::Request(ClientIde::ChannelInfo, ChannelListener([a](const ChannelObj& channel) {
        engine::Log::Info(std::string(ChannelName(channel.initChannel)));
        if (channel.initChannel == Channel::oppo && a) a();
    }));
}

void AdShow::AdDesktop(std::function<void()> ok, std::function<void()> fail) {
    ClientIdeSystem::Request(ClientIde::installShortcut, BoolListener([ok, fail](bool done) {
        if (done) {
            engine::Log::Info("创建桌面图标成功!");
            if (ok) ok();
        } else {
            engine::Log::Info("创建桌面图标失败!");
            if (fail) fail();
        }
    }));
}

int AdShow::AdDayDiff(std::chrono::system_clock::time_point today, std::chrono::system_clock::time_point start) {
    return static_cast<int>(LocalDayNumber(today) - LocalDayNumber(start));
}

}  // namespace game
