#pragma once
// What the panels need from the phone host, put into the world by whoever joins the panels to
// the bridge (content/, when the game's lasting objects are made): the channel's safe area for
// a panel's form, a message box, and an object that lasts as long as the world, for a save to
// be waited on when its caller gave none. Without them a panel keeps its form as laid out, a
// message goes to the log, and such a save is not waited on (it is kept all the same).
#include <functional>
#include <string>

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

struct PanelHost {
    std::function<void(engine::World&, std::function<void(int safeSize)>)> askSafeArea;
    std::function<void(engine::World&, const std::string& zh, const std::string& en)> alert;
    std::function<engine::Component*(engine::World&)> keeper;
};

}  // namespace game
