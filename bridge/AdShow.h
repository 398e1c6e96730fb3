#pragma once
// The named advert placements and the small host helpers the panels call, each a request to
// the host of the world given.
#include <chrono>
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace game {

class AdShow {
public:
    static void AdCom(engine::World& world);
    static void AdLoad(engine::World& world);
    static void AdWin(engine::World& world);
    static void AdLost(engine::World& world);
    static void AdLevelChoose(engine::World& world);
    static void AdHome(engine::World& world);
    static void AdOther(engine::World& world);
    static void AdInGame(engine::World& world);
    static void AdInGamePause(engine::World& world);
    static void AdStartToGame(engine::World& world);
    static void AdLoadEnd(engine::World& world);
    static void AdPause(engine::World& world);
    static void AdQuit(engine::World& world);
    static void AdLogout(engine::World& world);
    static void AdYscl(engine::World& world);
    static void AdMore(engine::World& world);
    static void AdSideBar(engine::World& world);
    static void AdVibShort(engine::World& world);
    static void AdVibLong(engine::World& world);
    static void AdAlert(engine::World& world, const std::string& ch, const std::string& en);
    static std::string AdFanYi(engine::World& world, const std::string& ch, const std::string& en);
    static void AdQuitFrom(engine::World& world, std::function<void()> a, std::function<void()> b);
    static void AdIsOppo(engine::World& world, std::function<void()> a);
    static void AdDesktop(engine::World& world, std::function<void()> ok, std::function<void()> fail);
    // Whole local calendar days from start to today (negative when start lies ahead).
    static int AdDayDiff(std::chrono::system_clock::time_point today, std::chrono::system_clock::time_point start);
};

}  // namespace game
