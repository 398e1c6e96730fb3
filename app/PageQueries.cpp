// What the page (and its tests) can ask the running game, as JSON: the state a summary line
// reports, and where a control is drawn and where a finger on it would land. Only reads.
#include "PageQueries.h"

#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "gameplay/Timer.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/ui/Control.h"
#include "platform/ui/Finger.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/TouchButton.h"

namespace {

using nlohmann::json;

// The text handed to the page, kept until its next question: the page reads the C string after
// the call returns, so it belongs to the process (one page, one answer at a time), not to a world.

// The page has no way to name a world: it asks about the one the frames run in.
engine::World* pageWorld = nullptr;

const char* Hand(const json& j) {
    static std::string text;
    text = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.c_str();
}

// Screen pixels from the bottom-left (the UI's) to pixels from the top-left (the page's).
json TopLeft(glm::vec2 screen, glm::vec2 p) { return {{"x", p.x}, {"y", screen.y - p.y}}; }

}  // namespace

namespace app {

void AnswerPageAbout(engine::World& world) { pageWorld = &world; }

}  // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE const char* yellowIronState() {
    if (!pageWorld) return Hand(json::object());
    engine::World& world = *pageWorld;
    game::BrawnManager& progress = world.Part<game::BrawnManager>();
    json panels = json::array();
    for (const auto& [name, panel] : world.Part<game::UIManager>().panelDic) {
        if (panel && panel->sceneObject().ActiveInHierarchy()) panels.push_back(name);
    }
    game::Timer* timer = game::Timer::instance.In(world);
    glm::vec2 screen = world.Part<engine::UserInterface>().ScreenSize();
    return Hand({
        {"scene", world.Part<engine::Scenes>().Active().name},
        {"panels", panels},
        {"level", game::PlayLevel(world)},
        {"energy", progress.Brawns()},
        {"levels", progress.Levels()},
        {"coins", progress.Coins()},
        {"clock", timer ? json(timer->TimeNum) : json(nullptr)},
        {"real_seconds", world.time().RealTime()},
        {"pose_hash", std::to_string(app::PoseHash(world))},
        {"screen", {screen.x, screen.y}},
    });
}

// Every active object of that name on the screen (one with a UI rectangle): its drawn box,
// for a control the spot a finger would touch (null, with why, when a touch cannot reach it),
// whether a held button is down and where a stick is pushed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* yellowIronControls(const char* name) {
    json out = json::array();
    const std::string wanted = name ? name : "";
    if (!pageWorld) return Hand(out);
    engine::World& world = *pageWorld;
    const glm::vec2 screen = world.Part<engine::UserInterface>().ScreenSize();
    const auto& finger = world.Part<engine::Finger>();
    for (auto& object : world.Objects()) {
        if (object->IsDestroyed() || object->name != wanted || !object->ActiveInHierarchy() ||
            !object->GetComponent<engine::UiRect>()) {
            continue;
        }
        auto corners = engine::UiRect::SpaceOf(*object).Corners();
        glm::vec2 min = corners[0];
        glm::vec2 max = corners[0];
        for (glm::vec2 c : corners) {
            min = glm::min(min, c);
            max = glm::max(max, c);
        }
        std::string why = "not a control";
        const bool control = object->GetComponent<engine::Control>() != nullptr;
        auto spot = control ? finger.Spot(*object, &why) : std::nullopt;
        json top = TopLeft(screen, {min.x, max.y});
        json entry = {{"left", top["x"]}, {"top", top["y"]}, {"width", max.x - min.x}, {"height", max.y - min.y},
                      {"spot", spot ? TopLeft(screen, *spot) : json(nullptr)}, {"why", spot ? "" : why}};
        if (auto* hold = object->GetComponent<engine::HoldButton>()) entry["held"] = hold->IsHeld();
        if (auto* touch = object->GetComponent<game::TouchButton>()) entry["held"] = touch->IsPressed();
        if (auto* stick = object->GetComponent<engine::OnScreenJoystick>()) entry["stick"] = {stick->Value().x, stick->Value().y};
        out.push_back(entry);
    }
    return Hand(out);
}
