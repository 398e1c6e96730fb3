/*
 * Assembles a small scene for trying two machines side by side: a patch of ground, a sun, a fixed
 * camera, one excavator worked by screen buttons and another with a trailer driven by the keys.
 * Both are copies of templates, placed after the ground and sky are built. The buttons do not
 * touch the machine's parts; each forwards its press to a method of the first excavator's
 * ExcavatorScript. DriveControls is created last, when both machines are already there.
 */
#include "ShowcaseScene.h"

#include <memory>

#include "UiKit.h"
#include "content/machines/Excavator.h"
#include "content/machines/ExcavatorTrailer.h"
#include "content/machines/ShowcaseExcavator.h"
#include "content/site/SiteLook.h"
#include "content/terrain/DiggingGround.h"
#include "machines/DriveControls.h"
#include "machines/ExcavatorScript.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/ui/Canvas.h"

namespace content {

namespace {

using engine::SceneObject;

void Ground(engine::World& world) {
    // 129 samples a side span 128 steps, so over 80 units the heights lie 0.625 apart.
    const int samples = 129;
    const glm::vec3 size{80.0f, 10.0f, 80.0f};
    auto data = std::make_shared<engine::TerrainData>(samples, samples, size, kGroundWeightSamples, kGroundWeightSamples,
                                                      kGroundLayers);
    SceneObject& ground = world.CreateObject("Terrain");
    ground.tag = "terrain";
    // A terrain extends from its corner, so moving it back by half its size, to -40 in x and z,
    // centres the patch on the world origin.
    ground.transform().SetPosition({-size.x * 0.5f, 0.0f, -size.z * 0.5f});
    ground.AddComponent<engine::Terrain>(data);
    ground.AddComponent<engine::TerrainCollider>();
    DressGround(ground);
}

// Hold buttons in the corners a thumb reaches: turns on the left, speed and reverse on the
// right; the drive switch in the top corner.
void Buttons(engine::World& world, game::ExcavatorScript& excavator) {
    SceneObject& canvas = world.CreateObject("ShowcaseCanvas");
    canvas.AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    engine::UiRect::Of(canvas);
    engine::Transform* root = &canvas.transform();
    // The listeners outlive this function, so they hold a copy of this Ref and ask it for the
    // excavator at each press; when Get() gives null the press does nothing.
    engine::Ref<game::ExcavatorScript> e = &excavator;
    // Ties one button to one bool method of the script: the held state is passed straight on, so
    // the same method hears both the press and the release. The outer lambda may capture by
    // reference as it runs only in this function, whereas the inner one copies what it uses.
    auto hold = [&](const char* name, glm::vec2 anchor, glm::vec2 at, const char* zh, const char* en, void (game::ExcavatorScript::*fn)(bool)) {
        MakeHoldButton(name, root, anchor, at, {150, 110}, zh, en).onHold.AddListener([e, fn](bool held) {
            if (game::ExcavatorScript* s = e.Get()) (s->*fn)(held);
        });
    };
    // Offsets run from the anchored corner, hence the negative x on the right-hand side. The turn
    // buttons are 170 apart and 150 wide, leaving 20 between them; Throttle and Reverse are 120
    // apart and 110 high, leaving 10.
    hold("LeftTurnButton", {0, 0}, {110, 90}, "左转", "Left", &game::ExcavatorScript::LeftTurn);
    hold("RightTurnButton", {0, 0}, {280, 90}, "右转", "Right", &game::ExcavatorScript::RightTurn);
    hold("ThrottleButton", {1, 0}, {-110, 210}, "油门", "Throttle", &game::ExcavatorScript::DriveForward);
    hold("ReverseButton", {1, 0}, {-110, 90}, "倒车", "Reverse", &game::ExcavatorScript::DriveReverse);
    // A click and not a hold: each press flips the drive state once.
    MakeButton("DriveToggleButton", root, {1, 1}, {-120, -60}, {200, 80}, "行驶开关", "Drive on/off")
        .onClick.AddListener([e] {
            if (game::ExcavatorScript* s = e.Get()) s->DriveTogle();
        });
    // The gauge the game's excavator reads its tank into.
    MakeSlider("FuelGauge", root, {0, 1}, {230, -40}, {260, 24}, 0, 50, 50).sceneObject().tag = "Slider";
    AddText(UiObject("FuelLabel", root, {0, 1}, {55, -40}, {90, 30}), "油量", "Fuel", 22);
    // Placed 190 up so that the 72-unit box clears the bottom 150 units, where the host's banner
    // may appear.
    CaptionedBox("ShowcaseHint", root, {0.5f, 0}, {0, 190}, {600, 72}, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f),
                 "油门加速，倒车、左转、右转移动 · F 车门 · Tab 行驶开关 · 方向键驾驶拖车挖掘机",
                 "Throttle builds speed; Reverse, Left, Right move; F door, Tab drive. Arrow keys drive the one with the trailer", 20);
}

}  // namespace

void BuildShowcaseScene(engine::World& world) {
    SceneObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<engine::Light>();
    SceneObject& camera = world.CreateObject("Main Camera");
    camera.transform().SetPosition({8.0f, 9.0f, 16.0f});
    // Must follow SetPosition, because the direction is worked out from where the camera stands.
    // The target's x of -3.5 lies between the two machines, so both are in view.
    camera.transform().LookAt({-3.5f, 1.2f, 0.0f});
    camera.AddComponent<engine::Camera>()->farClip = 300.0f;
    Ground(world);
    BuildSky(world);
    SceneObject& excavator = engine::Copy(world, ShowcaseExcavatorTemplate());
    AddContactShadow(excavator, {2.8f, 3.8f});
    // The pointer is dereferenced unchecked: the showcase template has to carry an
    // ExcavatorScript.
    Buttons(world, *excavator.GetComponent<game::ExcavatorScript>());
    // Beside it the game's own excavator with a trailer on its hitch, driven by the keys.
    SceneObject& tractor = engine::Copy(world, ExcavatorTemplate());
    tractor.transform().SetPosition({-8.0f, 0.3f, 2.0f});
    AddContactShadow(tractor, {2.8f, 3.8f});
    // The trailer is attached to the tractor passed in, at a point 2 units towards negative z and
    // 0.62 up, after the tractor has been put in its place.
    BuildExcavatorTrailer(tractor, {0.0f, 0.62f, -2.0f});
    world.CreateObject("DriveControls").AddComponent<game::DriveControls>();
}

}  // namespace content
