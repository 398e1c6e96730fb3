/*
 * Puts together the world for one play of a level in code, from the numbers in LevelData.
 * BuildGameplayScene is the way in, and the helpers before it make the parts: ground, walls, level
 * groups, HUD and zone. What they make is wired into LevelMangere and GameMangere by pointer, so
 * the HUD and the level groups have to exist before those fields are filled in, and the button
 * callbacks are added after the manager they call. The groups of all levels are built hidden,
 * while the zone and the digging depth come from the current level alone. Everything is placed
 * around the world's origin, and the finished site is shifted as the last step.
 */
#include "GameplayScene.h"

#include <cmath>

#include "content/machines/Forklift.h"
#include "content/machines/Worker.h"
#include "UiKit.h"
#include "content/bridge/ChannelEntries.h"
#include "Vehicles.h"
#include "machines/BucketView.h"
#include "gameplay/ForkView.h"
#include "machines/DriveControls.h"
#include "machines/Excavator.h"
#include "machines/ExcavatorControls.h"
#include "site/SiteFence.h"
#include "site/SiteLook.h"
#include "site/TaskGuide.h"
#include "terrain/DiggingGround.h"
#include "gameplay/CameraOrbitLock.h"
#include "gameplay/ControlsHelp.h"
#include "gameplay/BestRun.h"
#include "gameplay/GameMangere.h"
#include "gameplay/GameScene.h"
#include "gameplay/LevelMangere.h"
#include "gameplay/MachineRecovery.h"
#include "gameplay/TaskComplete.h"
#include "gameplay/Timer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/vehicle/FollowCamera.h"
#include "progress/PlayLevel.h"
#include "terrain/DWGColliderEnabler.h"
#include "terrain/DWGCreateBrick.h"
#include "terrain/DWGPhysicsCheck.h"
#include "terrain/DebrisEffects.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Transform;

// The new object goes into the parent's own world, so parent must not be null, and position is
// local to that parent.
SceneObject& Node(const std::string& name, Transform* parent, glm::vec3 position = glm::vec3(0.0f)) {
    SceneObject& o = parent->sceneObject().world().CreateObject(name, parent);
    o.transform().SetLocalPosition(position);
    return o;
}

// The object itself stays unscaled and only its "Look" child is stretched to size. The collider
// gets its measurements directly, and anything hung under the object later is not stretched along
// with the picture.
SceneObject& Solid(const std::string& name, Transform* parent, glm::vec3 position, glm::vec3 size, glm::vec4 color,
                   int layer = 0) {
    SceneObject& o = Node(name, parent, position);
    o.layer = layer;
    o.AddComponent<engine::BoxCollider>(size);
    SceneObject& look = Node("Look", &o.transform());
    look.transform().SetLocalScale(size);
    look.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), color);
    return o;
}

// Heights are fractions of size.y, so the flat start at groundHeight leaves soil below the surface
// to dig into. The object is then sunk by the same amount, which puts the surface at y = 0: with
// size.y 20 and groundHeight 0.25 it sits at y = -5, and the ground is 5 above that. Minus half
// the size in x and z centres the square on the origin.
void BuildGround(engine::World& world, const TerrainDef& def, float depthOfDigg) {
    const int weights = kGroundWeightSamples;
    auto data = std::make_shared<engine::TerrainData>(def.resolution, def.resolution, def.size, weights, weights,
                                                      kGroundLayers);
    engine::HeightBlock flat(def.resolution, def.resolution, def.groundHeight);
    data->WriteHeights(0, 0, flat);
    SceneObject& ground = world.CreateObject("Terrain");
    ground.tag = "terrain";
    ground.transform().SetPosition({-def.size.x * 0.5f, -def.groundHeight * def.size.y, -def.size.z * 0.5f});
    ground.AddComponent<engine::Terrain>(data);
    ground.AddComponent<engine::TerrainCollider>();
    AddDigging(ground, depthOfDigg);
    DressGround(ground);
}

// A wall of separate bricks held in place. Loose bricks stay solid where they land; the
// catcher plate (layer 8) that retires bricks lies under the ground and takes only what falls
// out of the site.
void BuildWall(Transform* group, const WallDef& def, int index) {
    // The wall's place and yaw sit on this parent, so the bricks below are laid out along local x
    // as if the wall stood unturned at the origin.
    SceneObject& wall = Node("Wall" + std::to_string(index), group, def.origin);
    wall.transform().SetLocalEulerAngles({0, def.yaw, 0});
    float width = def.brick.x * static_cast<float>(def.columns);
    // The plate reaches 20 past the wall at each end and 20 to the front and back, 4 below the
    // wall's origin.
    Solid("BrickCatcher", &wall.transform(), {0, -4.0f, 0}, {width + 40.0f, 0.04f, 40.0f},
          glm::vec4(0.62f, 0.55f, 0.45f, 1), game::DWGColliderEnabler::kCatcherLayer);
    // Each brick is made smaller than its cell by this much in width and height, and each course
    // is lifted by one more gap, so neighbours never start out touching. With brick.y 0.25 the
    // first course spans 0.025 to 0.265 and the second starts at 0.285.
    const float gap = 0.01f;
    for (int row = 0; row < def.rows; ++row) {
        // Every other course is shifted by half a brick, as a builder lays them.
        float shift = (row % 2 == 1) ? def.brick.x * 0.25f : -def.brick.x * 0.25f;
        for (int column = 0; column < def.columns; ++column) {
            // Columns are centred on the wall's origin before the shift. Four bricks of width 1
            // put the first centre at -1.5, which becomes -1.75 in even rows and -1.25 in odd
            // ones: a quarter each way makes the half-brick offset.
            glm::vec3 at{-width * 0.5f + def.brick.x * (static_cast<float>(column) + 0.5f) + shift,
                         0.02f + def.brick.y * (static_cast<float>(row) + 0.5f) + gap * static_cast<float>(row), 0.0f};
            SceneObject& brick = Node("Brick", &wall.transform(), at);
            brick.tag = "Destructible";
            brick.layer = kDebrisLayer;
            // Has to come before the colour is set: the MeshRenderer is fetched two lines on and
            // used without a null check, so CreateBrick must have put one on the brick.
            game::DWGCreateBrick::CreateBrick(brick, def.brick.x - gap, def.brick.y - gap, def.brick.z);
            // Gives three shades in turn, 0.85, 0.90 and 0.95, running diagonally so that bricks
            // side by side or in the same column of the next course differ.
            float shade = 0.85f + 0.1f * static_cast<float>((row + column) % 3) / 2.0f;
            brick.GetComponent<engine::MeshRenderer>()->material().color = glm::vec4(0.70f * shade, 0.28f * shade, 0.20f * shade, 1);
            brick.AddComponent<engine::BoxCollider>(glm::vec3(def.brick.x - gap, def.brick.y - gap, def.brick.z));
            auto* body = brick.AddComponent<engine::RigidBody>();
            // A kinematic body is not moved by gravity or by hits, so the wall stands until
            // something makes its bricks dynamic. Without this it would start to settle as soon as
            // physics runs.
            body->SetKinematic(true);
            // The enabler is handed the very body made above, so the body must be added first.
            brick.AddComponent<game::DWGColliderEnabler>()->Rbody = body;
            brick.AddComponent<game::DWGPhysicsCheck>();
            brick.AddComponent<game::DebrisImpact>();
        }
    }
}

// A worker standing by, facing the way the machine comes from.
SceneObject& Worker(Transform* parent, glm::vec3 at, glm::vec3 facing) {
    SceneObject& man = Node("Worker", parent, at);
    // Taking x before z in atan2 gives a heading about the y axis measured from +z: a target
    // straight along +z gives 0 degrees and one along +x gives 90. Height plays no part. Both
    // points must be in the parent's space, because the angle is set locally.
    man.transform().SetLocalEulerAngles({0, glm::degrees(std::atan2(facing.x - at.x, facing.z - at.z)), 0});
    man.tag = "walkingman";
    DressWorker(man);
    return man;
}

// The level's own objects: walls, the worker of level 3, cones along the way.
void BuildLevelGroup(Transform* groups, int level, const LevelDef& def) {
    // The group's name is a key: BuildGameplayScene finds the current group as "Level" plus its
    // number and the worker of level 2 by a path through it, so renaming it here breaks both
    // lookups.
    SceneObject& group = Node("Level" + std::to_string(level), groups);
    for (size_t i = 0; i < def.walls.size(); ++i) BuildWall(&group.transform(), def.walls[i], static_cast<int>(i));
    if (level == 3) Worker(&group.transform(), def.zone.position + glm::vec3(5, 0, 0), def.spawn.position);
    if (level == 4) BuildForkliftYard(&group.transform(), def.spawn.position, def.spawn.yaw);
    if (level == 2) BuildFuelRun(&group.transform(), def.spawn.position);
    // Cone pairs stand at fifths of the straight line from spawn to zone, leaving both ends clear.
    // For a zone 50 away they come at 10, 20, 30 and 40, and on level 4 from 20 on. Each pair is
    // spread 4.5 to either side along x.
    glm::vec3 path = def.zone.position - def.spawn.position;
    // Level 4's first pair would stand among the forklift's cement boxes.
    for (int i = level == 4 ? 2 : 1; i <= 4; ++i) {
        glm::vec3 along = def.spawn.position + path * (static_cast<float>(i) / 5.0f);
        along.y = 0.0f;  // on the ground, not at the machine's spawn height: a dropped cone wobbles
        PlaceCone(&group.transform(), along + glm::vec3(4.5f, 0, 0));
        PlaceCone(&group.transform(), along + glm::vec3(-4.5f, 0, 0));
    }
    // Hidden only once everything is in it. All the groups share one site, so showing more than
    // one would mix the levels' walls and cones.
    group.SetActive(false);
}

// Carries what BuildHud made to the code that wires it up. The pointers own nothing, since the
// objects belong to the world, and BuildHud fills every one, which is why the caller uses them
// without null checks.
struct Hud {
    SceneObject* root = nullptr;
    SceneObject* minimap = nullptr;
    SceneObject* buttonControl = nullptr;
    SceneObject* bulldozerTool = nullptr;
    SceneObject* excavatorAll = nullptr;
    SceneObject* excavatorDrive = nullptr;
    SceneObject* excavatorTools = nullptr;
    SceneObject* forkLifterTool = nullptr;
    SceneObject* dumperTool = nullptr;
    SceneObject* workerJoyStick = nullptr;
    SceneObject* pausePanel = nullptr;
    SceneObject* rateUsPanel = nullptr;
    engine::TextLabel* levelNumber = nullptr;
    engine::TextLabel* coins = nullptr;
    engine::Slider* blade = nullptr;
    engine::HoldButton* dumpUp = nullptr;
    engine::HoldButton* dumpDown = nullptr;
};

// A full-screen holder for controls that are shown and hidden together. active is only the state
// it starts in.
SceneObject& Group(const std::string& name, Transform* parent, bool active) {
    SceneObject& g = FullScreen(name, parent);
    g.SetActive(active);
    return g;
}

// Builds the look and the starting state of the HUD but connects no actions, because GameMangere
// does not exist yet. The pause and rating buttons are added later by BuildGameplayScene, into the
// panels returned here.
Hud BuildHud(engine::World& world) {
    Hud hud;
    SceneObject& canvas = world.CreateObject("HudCanvas");
    canvas.AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    engine::UiRect::Of(canvas);
    // The controls keep inside the phone's safe area, as the HUD panel's do; the overlays that
    // darken the screen cover all of it.
    SceneObject& safe = FullScreen("SafeArea", &canvas.transform());
    InsetBySafeArea(safe);
    hud.root = &safe;
    Transform* root = &safe.transform();

    // The level and the coins, each with its caption, in a line under the HUD's clock.
    SceneObject& line = UiObject("LevelLine", root, {0.0f, 1.0f}, {150, -98}, {260, 36});
    // Purely decorative pictures and texts are taken out of hit testing, so a touch on them
    // reaches whatever lies beneath.
    AddPicture(line, colors::kDark).hitTestable = false;
    Transform* l = &line.transform();
    // Callers give the left edge, while the object is placed by its centre, hence the half width.
    // The level caption at x 10 with width 60 is centred at 40 and ends at 70, just before its
    // number at 72. The last number ends at 256, inside the line's 260.
    auto label = [l](const char* name, float x, float width) -> SceneObject& {
        return UiObject(name, l, {0.0f, 0.5f}, {x + width * 0.5f, 0}, {width, 34});
    };
    // Numbers the game manager writes, the same in both languages.
    auto number = [&label](const char* name, float x, float width, glm::vec4 color) {
        auto* text = label(name, x, width).AddComponent<engine::TextLabel>();
        text->fontSize = 22;
        text->color = color;
        text->hitTestable = false;
        text->alignment = engine::TextAlignment::MiddleLeft;
        return text;
    };
    // Unlike the numbers, captions go through AddText with a Chinese and an English wording.
    auto caption = [&label](const char* name, float x, const std::string& zh, const std::string& en) {
        engine::TextLabel& text = AddText(label(name, x, 60), zh, en, 22);
        text.alignment = engine::TextAlignment::MiddleLeft;
        text.hitTestable = false;
    };
    caption("LevelCaption", 10, "关卡", "Level");
    hud.levelNumber = number("LevelNumbe", 72, 50, colors::kIron);
    caption("CoinsCaption", 130, "金币", "Coins");
    hud.coins = number("GameCoins", 192, 64, colors::kWhite);

    SceneObject& minimap = UiObject("MiniMap", root, {1.0f, 1.0f}, {-105, -175}, {170, 170});  // under pause and settings
    minimap.tag = "minimap";
    AddPicture(minimap, glm::vec4(0.15f, 0.35f, 0.20f, 0.7f)).hitTestable = false;
    // Starts hidden. LevelMangere is given the pointer to it.
    minimap.SetActive(false);
    hud.minimap = &minimap;

    // The drive buttons themselves are the HUD panel's; it shows them while this set is shown.
    hud.buttonControl = &Group("ButtonControl", root, true);

    // The tool sets start hidden and are handed to GameMangere. A new set needs both its group
    // here and its field filled in below.
    hud.bulldozerTool = &Group("BulldozerTool", root, false);
    // The tools' controls sit over the left thumb's steering buttons, which leaves room for them
    // on a tall screen too.
    SceneObject& bladeLabel = UiObject("BladeLabel", &hud.bulldozerTool->transform(), {0, 0}, {215, 335}, {340, 34});
    AddText(bladeLabel, "推铲", "Blade", 26);
    // Raised to the left, lowered to the right, and at its lowest the blade rests on the ground:
    // any lower and it dug in and held the machine to a crawl, with nothing to say why.
    hud.blade = &MakeSlider("BladeSlider", &hud.bulldozerTool->transform(), {0, 0}, {215, 290}, {340, 36}, -15, 6, 0);
    hud.blade->sceneObject().tag = "Slider";
    // The two marks sit 120 to either side of the slider's centre at 215, hence 95 and 335, and
    // name the direction at each end.
    SceneObject& up = UiObject("BladeUpMark", &hud.bulldozerTool->transform(), {0, 0}, {95, 335}, {110, 34});
    AddText(up, "▲ 升起", "▲ up", 24).hitTestable = false;
    SceneObject& down = UiObject("BladeDownMark", &hud.bulldozerTool->transform(), {0, 0}, {335, 335}, {110, 34});
    AddText(down, "放下 ▼", "down ▼", 24).hitTestable = false;

    hud.excavatorAll = &Group("ExxcavatorAllTools", root, false);
    // Both modes lie under the excavator's common group, so hiding that hides them together. Of
    // the two only drive mode starts active, and it is what appears when the group is first shown.
    hud.excavatorDrive = &Group("ExcavatorInDriveMode", &hud.excavatorAll->transform(), true);
    hud.excavatorTools = &Group("ExxcavatorTools", &hud.excavatorAll->transform(), false);
    hud.forkLifterTool = &Group("ForkLifterTool", root, false);
    BuildForkButtons(&hud.forkLifterTool->transform());
    hud.dumperTool = &Group("DumperTool", root, false);
    // The centres are 170 apart and the buttons 160 wide, which leaves a gap of 10. Their onHold
    // listeners are added once the manager exists.
    hud.dumpUp = &MakeHoldButton("DumpUpButton", &hud.dumperTool->transform(), {0, 0}, {120, 300}, {160, 100}, "卸料", "Tip");
    hud.dumpDown = &MakeHoldButton("DumpDownButton", &hud.dumperTool->transform(), {0, 0}, {290, 300}, {160, 100}, "落斗", "Lower");
    hud.workerJoyStick = &Group("WorkerJoyStick", root, false);
    BuildWorkerJoystick(&hud.workerJoyStick->transform());

    // Hangs from the canvas rather than the safe area, so the dimming reaches the edges of the
    // screen.
    hud.pausePanel = &Group("PausePanel", &canvas.transform(), false);
    AddPicture(*hud.pausePanel, glm::vec4(0, 0, 0, 0.6f));
    SceneObject& pauseTitle = UiObject("Title", &hud.pausePanel->transform(), {0.5f, 0.7f}, {0, 0}, {600, 90});
    AddText(pauseTitle, "暂停", "Paused", 56, colors::kIron);

    // On a canvas of its own above the panels' (it comes up with the win panel), in the empty
    // middle of the win panel: clear of its buttons and of the advert the host shows below.
    SceneObject& rateCanvas = world.CreateObject("RateUsCanvas");
    auto* rateLayer = rateCanvas.AddComponent<engine::Canvas>();
    rateLayer->matchWidthOrHeight = 0.5f;
    rateLayer->sortOrder = 20;
    engine::UiRect::Of(rateCanvas);
    hud.rateUsPanel = &Group("RateUsPanel", &rateCanvas.transform(), false);
    hud.rateUsPanel->AddComponent<engine::TransparencyGroup>();
    // Set 20 left of centre to leave room for the close button: the box ends at 240 and the
    // button, 70 wide around 285, begins at 250.
    SceneObject& rateBox = UiObject("Box", &hud.rateUsPanel->transform(), {0.5f, 0.5f}, {-20, 0}, {520, 80});
    AddPicture(rateBox, colors::kDark);
    SceneObject& rateText = FullScreen("Text", &rateBox.transform());
    AddText(rateText, "喜欢这个游戏吗?给我们评分吧!", "Enjoying the game? Rate us!", 28);

    SceneObject& black = FullScreen("Blackimage", &canvas.transform());
    black.tag = "Blackimage";
    // Covers the whole screen even while clear, so if it took hits it would swallow touches meant
    // for the controls.
    AddPicture(black, colors::kBlackClear).hitTestable = false;
    return hud;
}

// The zone object carries the trigger and TaskComplete, and the visible part is a child of its
// own. That lets the marker be hidden without touching the detection.
SceneObject& BuildZone(engine::World& world, const LevelDef& def) {
    SceneObject& zone = world.CreateObject("TaskZone");
    zone.transform().SetLocalPosition(def.zone.position);
    auto* trigger = zone.AddComponent<engine::BoxCollider>(def.zone.size);
    // The box is centred on its own middle, so raising it by half its height stands it on the
    // zone's position instead of sinking half of it into the ground.
    trigger->SetCenter({0, def.zone.size.y * 0.5f, 0});
    trigger->SetTrigger(true);
    zone.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(0.2f, 0.85f, 0.3f, 0.45f));
    // The marker is a pad on the ground and, over it, the see-through box of what counts: from
    // behind and above, a tall machine short of a flat pad looks as if it stood on it, but it
    // is plainly outside the box until its front crosses the near wall.
    SceneObject& marker = Node("Marker", &zone.transform(), {0, 0.03f, 0});
    marker.transform().SetLocalScale({def.zone.size.x, 0.05f, def.zone.size.z});
    marker.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(0.2f, 0.85f, 0.3f, 1));
    // The child inherits the marker's y scale of 0.05, so its height and offset are divided by
    // that to come out at real size. For a zone 4 high the local scale is 80, which shows as 4,
    // and the offset 40 shows as 2. Change the pad's thickness and both divisors must change with
    // it.
    SceneObject& volume = Node("MarkerVolume", &marker.transform(), {0, def.zone.size.y * 0.5f / 0.05f, 0});
    volume.transform().SetLocalScale({1.0f, def.zone.size.y / 0.05f, 1.0f});
    volume.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(0.2f, 0.85f, 0.3f, 0.22f));
    // The zone's own box is not drawn. What the player sees is the marker and the volume under it.
    zone.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    // A child of the zone, so advance is an offset from the zone's position and not a place in the
    // world.
    SceneObject& next = Node("Next", &zone.transform(), def.zone.advance);
    zone.AddComponent<game::TaskComplete>()->NextPosition = &next;
    // A level whose task is its wall (or, on level 4, the truck) shows no pad that could be
    // mistaken for its goal.
    if (!def.walls.empty() || game::PlayLevel(zone.world()) == 4) marker.SetActive(false);
    return zone;
}

}  // namespace

// Levels count from 1 and the array from 0, so level 1 reads levels[0]. The stored level must lie
// between 1 and the size of the array, as nothing here checks it.
void BuildGameplayScene(engine::World& world, const LevelData& data) {
    int level = game::PlayLevel(world);
    const LevelDef& current = data.levels[static_cast<size_t>(level - 1)];

    SceneObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<engine::Light>();

    SceneObject& camera = world.CreateObject("RccCam");
    // Starts 4 above and 8 behind the spawn along z, so the first view is already near the
    // machine.
    camera.transform().SetPosition(current.spawn.position + glm::vec3(0, 4, -8));
    camera.AddComponent<engine::Camera>()->farClip = 600.0f;
    auto* follow = camera.AddComponent<engine::FollowCamera>();
    camera.AddComponent<game::BucketView>()->follow = follow;
    // Level 4 frames the fork with the box to fetch or the truck's bed.
    if (level == 4) camera.AddComponent<game::ForkView>()->follow = follow;
    SceneObject& workerCam = world.CreateObject("WorkerCam");
    workerCam.AddComponent<engine::Camera>()->depth = 1.0f;
    FollowWorker(workerCam);
    workerCam.SetActive(false);

    BuildGround(world, data.terrain, current.depthOfDigg);
    BuildSiteFence(world, data.terrain);
    BuildSky(world);
    BuildSiteProps(world, data);
    SetUpLayers(world);
    BuildDebrisEffects(world);
    Hud hud = BuildHud(world);

    SceneObject& setup = world.CreateObject("LevelMangere");
    auto* levels = setup.AddComponent<game::LevelMangere>();
    levels->Bulldozer = BulldozerTemplate();
    levels->Exxcavator = ExcavatorTemplate();
    levels->DumperTruck = DumperTruckTemplate();
    levels->CementMixture = CementMixerTemplate();
    SceneObject& spawns = Node("PlayerPostion", &setup.transform());
    SceneObject& groups = Node("LevelNumber", &setup.transform());
    // Goes through every level, not just the current one, and adds the spawns and the groups in
    // level order, with matching numbers in their names.
    for (int i = 0; i < game::kLevelCount; ++i) {
        const LevelDef& def = data.levels[static_cast<size_t>(i)];
        SceneObject& spawn = Node("Spawn" + std::to_string(i + 1), &spawns.transform(), def.spawn.position);
        spawn.transform().SetLocalEulerAngles({0, def.spawn.yaw, 0});
        BuildLevelGroup(&groups.transform(), i + 1, def);
    }
    levels->PlayerPostion = &spawns;
    levels->LevelNumber = &groups;
    levels->MiniMap = hud.minimap;
    // A level's own relay points replace the shared ones entirely; the two sets are never merged.
    if (current.relayPoints.empty()) {
        levels->vehiclPostion.assign(data.relayPoints.begin(), data.relayPoints.end());
    } else {
        levels->vehiclPostion = current.relayPoints;
    }

    SceneObject& zone = BuildZone(world, current);
    // Finds the group made in the loop above by its name. If there is none, the guide is given a
    // null pointer for it.
    Transform* levelGroup = groups.transform().Find("Level" + std::to_string(level));
    BuildTaskGuide(world, {hud.root, hud.minimap, &zone, levelGroup ? &levelGroup->sceneObject() : nullptr}, current,
                   TaskTexts::LoadDefault(world).levels[static_cast<size_t>(level - 1)]);

    SceneObject& scripts = world.CreateObject("scriptsMangere");
    auto* click = scripts.AddComponent<engine::SoundSource>();
    click->clip = engine::AudioClip::Load(click->world(), "Sounds/Button");
    SceneObject& music = Node("GamePlayMusic", &scripts.transform());
    auto* track = music.AddComponent<engine::SoundSource>();
    track->clip = engine::AudioClip::Load(track->world(), "Sounds/Music");
    track->loop = true;
    track->volume = 0.5f;
    auto* manager = scripts.AddComponent<game::GameMangere>();
    manager->ExxcavatorAllTools = hud.excavatorAll;
    manager->BulldozerTool = hud.bulldozerTool;
    manager->ButtonControl = hud.buttonControl;
    manager->ForkLifterTool = hud.forkLifterTool;
    manager->DumperTool = hud.dumperTool;
    manager->ExcavatorInDriveMode = hud.excavatorDrive;
    manager->ExxcavatorTools = hud.excavatorTools;
    manager->WorkerJoyStick = hud.workerJoyStick;
    manager->RccCam = &camera;
    manager->WorkerCam = &workerCam;
    // The worker comes from the fuel run of level 2, whose group is built whichever level is
    // played, so the lookup does not depend on the current level. If the path does not match, the
    // manager's Worker is left as it was and no joystick is wired.
    if (Transform* worker = groups.transform().Find("Level2/FuelWorker")) {
        manager->Worker = &worker->sceneObject();
        WireWorker(worker->sceneObject(), *hud.workerJoyStick, workerCam);
    }
    manager->PausePanel = hud.pausePanel;
    manager->RateUsPanel = hud.rateUsPanel;
    manager->LevelNumbe = hud.levelNumber;
    manager->GameCoins = hud.coins;
    manager->GamePlaySoung = track;
    scripts.AddComponent<game::MachineRecovery>();
    scripts.AddComponent<game::BestRun>();
    auto* timer = scripts.AddComponent<game::Timer>();
    // No clock label of its own: the HUD panel shows the clock text.
    for (const LevelDef& def : data.levels) timer->LevelTime.push_back(def.minutes);
    // Takes the manager by reference, so it has to come after the manager is created.
    BuildExcavatorControls({hud.excavatorAll, hud.excavatorDrive, hud.excavatorTools}, *manager);
    hud.excavatorTools->AddComponent<game::CameraOrbitLock>()->camera = follow;
    auto* controls = scripts.AddComponent<game::DriveControls>();
    controls->blade = hud.blade;
    scripts.AddComponent<game::ControlsHelp>()->blade = hud.blade;

    // The listeners hold this reference rather than the raw pointer. If the manager is gone when a
    // button fires, Get gives null and the press does nothing.
    engine::Ref<game::GameMangere> managerRef(manager);
    // Both the press and the release are passed on through held, so the manager can tell when to
    // stop.
    hud.dumpUp->onHold.AddListener([managerRef](bool held) {
        if (game::GameMangere* m = managerRef.Get()) m->DumperControlUp(held);
    });
    hud.dumpDown->onHold.AddListener([managerRef](bool held) {
        if (game::GameMangere* m = managerRef.Get()) m->DumperControldwon(held);
    });
    Transform* pause = &hud.pausePanel->transform();
    // Lets one listener serve any manager method without arguments. managerRef and action are
    // captured by value, because the click comes long after this function has returned and its
    // locals are gone.
    auto bind = [managerRef](engine::Button& button, void (game::GameMangere::*action)()) {
        button.onClick.AddListener([managerRef, action] {
            if (game::GameMangere* m = managerRef.Get()) (m->*action)();
        });
    };
    // Three buttons 200 wide, 230 apart, leave gaps of 30 between them.
    engine::Button& resume = MakeButton("Resume", pause, {0.5f, 0.45f}, {-230, 0}, {200, 90}, "继续", "Resume");
    resume.backKey = resume.startKey = true;
    bind(resume, &game::GameMangere::Resume_function);
    bind(MakeButton("Replay", pause, {0.5f, 0.45f}, {0, 0}, {200, 90}, "重玩", "Replay"), &game::GameMangere::RePlay_function);
    bind(MakeButton("Menu", pause, {0.5f, 0.45f}, {230, 0}, {200, 90}, "主菜单", "Menu"), &game::GameMangere::MainMenu_function);
    Transform* rate = &hud.rateUsPanel->transform();
    engine::Button& close = MakeButton("RateClose", rate, {0.5f, 0.5f}, {285, 0}, {70, 70}, "×", "×");
    close.backKey = true;
    engine::Ref<SceneObject> rateRef(hud.rateUsPanel);
    // Closing only hides the panel. The object stays in the world, and the manager's RateUsPanel
    // still points to it.
    close.onClick.AddListener([rateRef] {
        if (SceneObject* r = rateRef.Get()) r->SetActive(false);
    });

    world.CreateObject("GameScene").AddComponent<game::GameScene>();
    // Must stay last, so that all of the site is there to be moved. Until now the terrain's corner
    // lay at minus half its size, and SiteOrigin is exactly that half: a terrain 200 wide goes
    // from -100..100 to 0..200.
    MoveSite(world, SiteOrigin(data.terrain));
}

}  // namespace content
