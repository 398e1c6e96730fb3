/*
 * Fills three groups of screen objects with held drive buttons, two arm joysticks and an undrawn
 * slider. A button's down and up events each carry a member function of GameController, called on
 * the instance found in the button's world at that moment. The joysticks skip that controller and
 * are tied to input by axis names alone.
 */
#include "ExcavatorControls.h"

#include "content/UiKit.h"
#include "machines/GameButton.h"
#include "machines/GameController.h"
#include "platform/core/World.h"
#include "platform/ui/OnScreenJoystick.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Transform;
using Handler = void (game::GameController::*)();

// The button is in `world`, so the world outlives the listener.
void Bind(engine::World& world, engine::Listeners<>& event, Handler handler) {
    // The controller is looked up on each event, not captured, so a button may be built before one
    // exists; while there is none, a press does nothing.
    event.AddListener([&world, handler] {
        if (game::GameController* c = game::GameController::instance.In(world)) (c->*handler)();
    });
}

game::GameButton& DriveButton(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, const std::string& zh, const std::string& en, Handler down, Handler up) {
    SceneObject& box = CaptionedBox(name, parent, anchor, position, size, glm::vec4(1, 1, 1, 0.55f), zh, en, 34);
    auto* button = box.AddComponent<game::GameButton>();
    Bind(box.world(), button->onPointerDown, down);
    Bind(box.world(), button->onPointerUp, up);
    return *button;
}

void Joystick(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position, const char* horizontal,
              const char* vertical, const std::string& zh, const std::string& en) {
    SceneObject& pad = UiObject(name, parent, anchor, position, {230, 230});
    AddPicture(pad, glm::vec4(0.1f, 0.1f, 0.1f, 0.45f));
    SceneObject& knob = UiObject("Knob", &pad.transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
    // The knob lies over the pad's middle, so it must not take the touch: the joystick sits on the
    // pad beneath.
    AddPicture(knob, glm::vec4(colors::kIron.r, colors::kIron.g, colors::kIron.b, 0.9f)).hitTestable = false;
    SceneObject& label = UiObject("Label", &pad.transform(), {0.5f, 1.0f}, {0, 22}, {300, 36});
    AddText(label, zh, en, 22);
    auto* stick = pad.AddComponent<engine::OnScreenJoystick>();
    stick->horizontalAxis = horizontal;
    stick->verticalAxis = vertical;
    stick->handle = &engine::UiRect::Of(knob);
    stick->handleRange = 0.6f;
}

}  // namespace

// All three groups must be set, since each is dereferenced here, and they must belong to the
// manager's world, where the buttons look for the controller.
void BuildExcavatorControls(const ExcavatorControlSets& sets, game::GameMangere& manager) {
    manager.sceneObject().AddComponent<game::GameController>();
    Transform* drive = &sets.drive->transform();
    using G = game::GameController;
    // Both turn buttons share one release handler, which is not told which of them was let go.
    DriveButton("LeftTurnButton", drive, {0, 0}, {110, 110}, {150, 150}, "◀", "◀", &G::LeftTurn, &G::Turnreleased);
    DriveButton("RightTurnButton", drive, {0, 0}, {280, 110}, {150, 150}, "▶", "▶", &G::RightTurn, &G::Turnreleased);
    // Anchored at x = 1, these count leftwards from the right edge: centres at -110 and -280 are
    // 170 apart, which leaves 20 between buttons 150 wide.
    DriveButton("RaceButton", drive, {1, 0}, {-110, 130}, {150, 190}, "▲", "▲", &G::RacePressed, &G::RaceRelease);
    DriveButton("ReverseButton", drive, {1, 0}, {-280, 110}, {150, 150}, "▼", "▼", &G::ReversePressed, &G::ReverseRelease);
    DriveButton("BreakButton", drive, {1, 0}, {-195, 290}, {170, 100}, "刹车", "STOP", &G::BreakPressed, &G::BreakReleased);

    Transform* tools = &sets.tools->transform();
    // Each stick has its own pair of axis names, so both can be held at once without writing over
    // each other.
    Joystick("ArmJoystick1", tools, {0, 0}, {170, 170}, "Horizontal1", "Vertical1", "大臂 / 转台", "Boom / swing");
    Joystick("ArmJoystick2", tools, {1, 0}, {-170, 170}, "Horizontal3", "Vertical3", "小臂 / 铲斗", "Stick / bucket");

    // The excavator writes its tank into the slider tagged "Slider" it finds at its start, before
    // the HUD opens; the HUD's fuel bar is the one the player sees, so this one draws nothing.
    SceneObject& tank = UiObject("FuelRecord", &sets.all->transform(), {0, 1}, {0, 0}, {0, 0});
    tank.tag = "Slider";
    auto* record = tank.AddComponent<engine::Slider>();
    record->maxValue = 50;
    // Only code moves this slider; a player's drag must not alter the recorded fuel.
    record->interactable = false;
}

}  // namespace content
