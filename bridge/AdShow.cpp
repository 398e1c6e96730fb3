/*
 * Gives the game short calls for adverts, prompts, vibration and channel questions, each turned
 * into a ClientIdeSystem request on the given world. Questions that need an answer pass a
 * listener, which picks the caller's callback from the reply. No state is kept here; the alert
 * text depends on the language stored in the world. The day difference is the exception, being
 * worked out locally without a request.
 */
#include "AdShow.h"

#include <ctime>

#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "audio/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game {

namespace {

void Native(engine::World& world, const char* placement, bool test = false) {
    ClientIdeSystem::Request(world, ClientIde::Native, placement, test);
}

// Counts days from 1 January 1970 to the local calendar date of t, so 2 January 1970 gives 1 at
// any hour. Only the date goes into the count, so days of 23 or 25 hours at clock changes do not
// shift it. The tm fields need adjusting first: years count from 1900 and months from 0.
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

// These wrappers differ in their placement code, and AdWin and AdLost alone pass true for the test
// argument. The codes do not run on without gaps (AdLoadEnd uses 144), so they cannot be derived
// from the order of the functions.
void AdShow::AdCom(engine::World& world) { Native(world, "101"); }
void AdShow::AdLoad(engine::World& world) { Native(world, "102"); }
void AdShow::AdWin(engine::World& world) { Native(world, "103", true); }
void AdShow::AdLost(engine::World& world) { Native(world, "104", true); }
void AdShow::AdLevelChoose(engine::World& world) { Native(world, "105"); }
void AdShow::AdHome(engine::World& world) { Native(world, "106"); }
void AdShow::AdOther(engine::World& world) { Native(world, "107"); }
void AdShow::AdInGame(engine::World& world) { Native(world, "108"); }
void AdShow::AdInGamePause(engine::World& world) { Native(world, "109"); }
void AdShow::AdStartToGame(engine::World& world) { Native(world, "110"); }
void AdShow::AdLoadEnd(engine::World& world) { Native(world, "144"); }

// Sends two requests in turn: the same native placement as AdCom, then the interstitial.
void AdShow::AdPause(engine::World& world) {
    AdCom(world);
    ClientIdeSystem::Request(world, ClientIde::TestInterstitial, "");
}

void AdShow::AdQuit(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::Quit); }
void AdShow::AdLogout(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::Logout); }
void AdShow::AdYscl(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::Yscl); }
void AdShow::AdMore(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::MoreExciting); }
void AdShow::AdSideBar(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::onSideBar); }
void AdShow::AdVibShort(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::vibShort); }
void AdShow::AdVibLong(engine::World& world) { ClientIdeSystem::Request(world, ClientIde::vibLong); }

void AdShow::AdAlert(engine::World& world, const std::string& ch, const std::string& en) {
    ClientIdeSystem::Request(world, ClientIde::Alert, AdFanYi(world, ch, en));
}

// Every language other than Chinese gets the en text. The choice is read at each call, so a change
// of language applies from the next one.
std::string AdShow::AdFanYi(engine::World& world, const std::string& ch, const std::string& en) {
    return world.Part<LanguageChoice>().mLanguage == Language::Chinese ? ch : en;
}

// Calls a when the channel shows its own exit and b when it does not. The listener keeps copies of
// both, so the caller's originals need not outlive this call. An empty a is skipped without
// falling back to b.
void AdShow::AdQuitFrom(engine::World& world, std::function<void()> a, std::function<void()> b) {
    ClientIdeSystem::Request(world, ClientIde::ChannelInfo, ChannelListener([a, b](const ChannelObj& channel) {
        if (channel.showExit) {
            if (a) a();
        } else if (b) {
            b();
        }
    }));
}

// For any other channel a is not called, and the caller gets no sign of that.
void AdShow::AdIsOppo(engine::World& world, std::function<void()> a) {
    ClientIdeSystem::Request(world, ClientIde::ChannelInfo, ChannelListener([a](const ChannelObj& channel) {
        engine::Log::Info(std::string(ChannelName(channel.initChannel)));
        if (channel.initChannel == Channel::oppo && a) a();
    }));
}

// Exactly one of the two callbacks is chosen per answer, and either may be left empty.
void AdShow::AdDesktop(engine::World& world, std::function<void()> ok, std::function<void()> fail) {
    ClientIdeSystem::Request(world, ClientIde::installShortcut, BoolListener([ok, fail](bool done) {
        if (done) {
            engine::Log::Info("创建桌面图标成功!");
            if (ok) ok();
        } else {
            engine::Log::Info("创建桌面图标失败!");
            if (fail) fail();
        }
    }));
}

// Counts midnights passed in local time, not spans of 24 hours: from 23:50 to 00:10 the next day
// is 1, and from 00:10 to 23:50 on the same day is 0. The result is negative when today lies on an
// earlier date than start.
int AdShow::AdDayDiff(std::chrono::system_clock::time_point today, std::chrono::system_clock::time_point start) {
    return static_cast<int>(LocalDayNumber(today) - LocalDayNumber(start));
}

}  // namespace game
