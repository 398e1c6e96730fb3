#pragma once
// The named advert placements and the small host helpers the panels call.
#include <chrono>
#include <functional>
#include <string>

namespace game {

class AdShow {
public:
    static void AdCom();
    static void AdLoad();
    static void AdWin();
    static void AdLost();
    static void AdLevelChoose();
    static void AdHome();
    static void AdOther();
    static void AdInGame();
    static void AdInGamePause();
    static void AdStartToGame();
    static void AdLoadEnd();
    static void AdPause();
    static void AdQuit();
    static void AdLogout();
    static void AdYscl();
    static void AdMore();
    static void AdSideBar();
    static void AdVibShort();
    static void AdVibLong();
    static void AdAlert(const std::string& ch, const std::string& en);
    static std::string AdFanYi(const std::string& ch, const std::string& en);
    static void AdQuitFrom(std::function<void()> a, std::function<void()> b);
    static void AdIsOppo(std::function<void()> a);
    static void AdDesktop(std::function<void()> ok, std::function<void()> fail);
    // Whole local calendar days from start to today (negative when start lies ahead).
    static int AdDayDiff(std::chrono::system_clock::time_point today, std::chrono::system_clock::time_point start);
};

}  // namespace game
